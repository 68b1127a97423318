/*
 * Wraps a save in a JSON record for the cloud and unwraps it again under strict checks. Seal
 * cleans the label and stamps the time and digest; Open parses a stored value and demands the
 * version, game, player, label form and digest that Seal would have written. Open also runs
 * ValidatePayload, while Seal leaves that to its caller.
 */
#include "Cloud/CloudEnvelope.h"

#include "Base/Digest.h"
#include "Base/Json.h"
#include "Base/Utf8.h"
#include "Cloud/CloudErrors.h"

namespace Quorvel::Cloud {
namespace {

constexpr int FormatVersion = 1;
constexpr std::string_view GameTag = "quorvel";
constexpr std::string_view DefaultLabel = "My quorvel";
constexpr std::size_t MaximumLabelLength = 64;
constexpr int MaximumRecordLength = 917'504;

void Expect(bool holds) {
    if (!holds) throw InvalidDataException("The value is not an envelope of this game and player.");
}

}  // namespace

CloudEnvelope CloudEnvelope::Seal(std::string playerId, std::string_view label, std::string json) {
    // Taken while `json` still holds the text: the initializer below moves it away before it
    // reaches `sha256`.
    std::string digest = Sha256Hex(json);
    return {.formatVersion = FormatVersion,
            .game = std::string(GameTag),
            .playerId = std::move(playerId),
            .label = CleanLabel(label),
            .savedUtcTicks = SystemUtcNow(),
            .json = std::move(json),
            .sha256 = std::move(digest)};
}

CloudEnvelope CloudEnvelope::Open(std::string_view value, std::string_view playerId) {
    Expect(!value.empty() && Utf8::Length(value) <= MaximumRecordLength);
    auto envelope = FromJson<CloudEnvelope>(value);
    Expect(envelope.formatVersion == FormatVersion && envelope.game == GameTag && envelope.playerId == playerId);
    Expect(envelope.savedUtcTicks > 0 && envelope.savedUtcTicks <= MaxUtcTicks);
    // A label that cleaning would change is refused here, not repaired.
    Expect(envelope.label == CleanLabel(envelope.label));
    ValidatePayload(envelope.json);
    Expect(envelope.sha256 == Sha256Hex(envelope.json));
    return envelope;
}

std::string CloudEnvelope::Text() const {
    return ToJson(*this);
}

std::string CleanLabel(std::string_view label) {
    std::u32string kept = Utf8::Decode(Utf8::Trim(label));
    // The brackets go but the text between them stays, so "a<b>c" becomes "abc". The cut below
    // counts characters, not bytes: 64 accented letters all fit.
    std::erase_if(kept, [](char32_t c) { return Utf8::IsControl(c) || c == U'<' || c == U'>'; });
    // Filtering and cutting can bare a blank at either end, and Open would refuse that label ever after.
    const std::string clean = Utf8::Trim(Utf8::Encode(kept.substr(0, MaximumLabelLength)));
    return clean.empty() ? std::string(DefaultLabel) : clean;
}

void ValidatePayload(std::string_view json) {
    if (json.size() > MaximumPayloadBytes || Utf8::IsBlank(json)) {
        throw CloudSaveClientException(
            "This save is empty or too large for cloud transfer. Your local save is unchanged.");
    }
    // Only the ends are looked at, past any white space; what lies between the braces is not
    // parsed here.
    const std::string trimmed = Utf8::Trim(json);
    if (!trimmed.starts_with('{') || !trimmed.ends_with('}')) {
        throw CloudSaveClientException("This is not a supported shop save. Your local save is unchanged.");
    }
}

}  // namespace Quorvel::Cloud
