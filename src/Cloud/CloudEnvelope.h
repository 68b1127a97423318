#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "Base/Time.h"

namespace Quorvel::Cloud {

inline constexpr std::size_t MaximumPayloadBytes = 131'072;

/// What is stored under a save key: one save, whose it is, and the digest that shows it arrived whole.
struct CloudEnvelope {
    int formatVersion = 0;
    std::string game;
    std::string playerId;
    std::string label;
    UtcTicks savedUtcTicks = 0;
    std::string json;
    std::string sha256;

    /// Wraps a save, stamped now.
    static CloudEnvelope Seal(std::string playerId, std::string_view label, std::string json);
    /// Reads a stored value. Throws unless it is an intact envelope of this game and that player.
    static CloudEnvelope Open(std::string_view value, std::string_view playerId);

    std::string Text() const;
};
BOOST_DESCRIBE_STRUCT(CloudEnvelope, (), (formatVersion, game, playerId, label, savedUtcTicks, json, sha256))

/// A name fit to store and show: 1 to 64 characters. Cleaning a clean label changes nothing.
std::string CleanLabel(std::string_view label);

/// Throws CloudSaveClientException unless the text looks like a save and is small enough to send.
void ValidatePayload(std::string_view json);

}  // namespace Quorvel::Cloud
