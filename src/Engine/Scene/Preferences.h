#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel {

/// Integer settings kept in one small file, which is not touched until one is asked for.
/// A file that cannot be read counts as empty.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file) : file_(std::move(file)) {}

    bool Has(std::string_view key);
    int Get(std::string_view key, int fallback = 0);
    void Set(std::string_view key, int value);
    /// Replaces the file in one step. A failure is logged as a warning and gives false.
    bool Save();

private:
    using Values = std::map<std::string, int, std::less<>>;
    Values& Loaded();

    std::filesystem::path file_;
    std::optional<Values> values_;
};

}  // namespace Quorvel
