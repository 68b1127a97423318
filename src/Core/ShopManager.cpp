/*
 * Reads, changes and repairs the name, title and look options of the arcane master in the saved
 * state. The setters check their input first and return true only when something changed, so a
 * refused call leaves the state as it was. Names go through the same normalizer when they are set
 * and when the state is initialized, so both paths accept the same names.
 */
#include <algorithm>
#include <array>

#include "Base/Utf8.h"
#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

/// The field of each `MasterPart`.
constexpr std::array<int ArcaneMasterState::*, Catalogue::MasterPartCount> PartFields{
    &ArcaneMasterState::skin, &ArcaneMasterState::hair,     &ArcaneMasterState::robe,
    &ArcaneMasterState::hat,  &ArcaneMasterState::familiar, &ArcaneMasterState::hairstyle};

bool ValidMasterTitle(std::string_view title) {
    return std::ranges::count(Catalogue::MasterTitles, title) > 0;
}

bool IsNameCharacter(char32_t character) {
    return Utf8::IsLetterOrDigit(character) || character == U'\'' || character == U'-' || character == U'.';
}

}  // namespace

int Economy::GetMasterOption(MasterPart part) const {
    return ValidMasterPart(part) ? state_->arcaneMaster.*PartFields[static_cast<int>(part)] : 0;
}

bool Economy::SetMasterOption(MasterPart part, int option) {
    if (!ValidMasterPart(part) || option == GetMasterOption(part)) return false;
    const int index = static_cast<int>(part);
    if (option < 0 || option >= std::ssize(MasterOptionNames[index])) return false;
    state_->arcaneMaster.*PartFields[index] = option;
    return true;
}

bool Economy::SetMasterIdentity(std::string_view name, std::string_view title) {
    ArcaneMasterState& master = state_->arcaneMaster;
    const std::string cleaned = NormalizeMasterName(name);
    if (cleaned.empty() || !ValidMasterTitle(title)) return false;
    // The cleaned name is compared, so entering "  Ada  " over "Ada" with the same title is no
    // change.
    if (master.name == cleaned && master.title == title) return false;
    master.name = cleaned;
    master.title = title;
    return true;
}

std::string Economy::NormalizeMasterName(std::string_view name) {
    std::u32string cleaned;
    bool inTag = false;
    bool spacePending = false;
    for (const char32_t character : Utf8::Decode(name)) {
        // The closing bracket ends the tag and is then dropped below as no name character:
        // "Ann<b>Lee" gives "AnnLee". A bracket that is never closed drops the rest of the name.
        if (character == U'<' || character == U'>') inTag = character == U'<';
        // Tabs and line breaks are control characters, so they do not part words.
        if (inTag || Utf8::IsControl(character)) continue;
        // A space is only noted here and written before the next kept character, so runs collapse
        // to one and none leads or trails.
        if (Utf8::IsWhiteSpace(character)) spacePending = !cleaned.empty();
        if (!IsNameCharacter(character)) continue;
        // Counts the pending space together with its character, in code points rather than bytes.
        if (std::ssize(cleaned) + (spacePending ? 2 : 1) > MaxMasterNameLength) break;
        if (spacePending) cleaned += U' ';
        spacePending = false;
        cleaned += character;
    }
    return Utf8::Encode(cleaned);
}

void Economy::InitializeShopManager() {
    const ArcaneMasterState fresh;
    ArcaneMasterState& master = state_->arcaneMaster;
    master.name = NormalizeMasterName(master.name);
    // Runs after the cleaning, since a name made only of dropped characters ends up empty too.
    if (master.name.empty()) master.name = fresh.name;
    if (!ValidMasterTitle(master.title)) master.title = fresh.title;
    for (int part = 0; part < MasterPartCount; ++part) {
        int& option = master.*PartFields[part];
        option = ClampInt(option, 0, static_cast<int>(MasterOptionNames[part].size()) - 1);
    }
}

}  // namespace Quorvel::Core
