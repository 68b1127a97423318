#pragma once

#include <nlohmann/json_fwd.hpp>

// The JSON value's name, for a header that only passes one along. The codec is in "Base/Json.h".

namespace Quorvel {

using Json = nlohmann::ordered_json;

}  // namespace Quorvel
