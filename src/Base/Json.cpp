#include "Base/Json.h"

#include <fmt/core.h>

#include <iterator>

namespace Quorvel {
namespace {

/// Builds the tree itself so that it can bound the depth, and so that an object of a million keys takes no
/// million searches: duplicates are kept, and FindMember takes the last. The keys and values of each open container
/// are gathered in buffers kept for that depth, so that the many small objects of a long list cost one allocation each.
class TreeBuilder final : public Json::json_sax_t {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }

    bool key(string_t& name) override {
        open_[depth_ - 1].keys.push_back(std::move(name));
        return true;
    }

    bool end_object() override {
        Container& container = open_[--depth_];
        Json::object_t members;
        members.reserve(container.keys.size());
        for (std::size_t i = 0; i < container.keys.size(); ++i) {
            members.emplace_back(std::move(container.keys[i]), std::move(container.values[i]));
        }
        container.Clear();
        return Add(std::move(members));
    }

    bool end_array() override {
        Container& container = open_[--depth_];
        Json::array_t values(std::make_move_iterator(container.values.begin()),
                             std::make_move_iterator(container.values.end()));
        container.Clear();
        return Add(std::move(values));
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw InvalidDataException(fmt::format("The JSON text is malformed at byte {}.", position));
    }

private:
    struct Container {
        std::vector<std::string> keys;
        Json::array_t values;

        void Clear() {
            keys.clear();
            values.clear();
        }
    };

    bool Add(Json value) {
        if (depth_ == 0) {
            root_ = std::move(value);
        } else {
            open_[depth_ - 1].values.push_back(std::move(value));
        }
        return true;
    }

    bool Open() {
        if (depth_ == MaxJsonDepth) throw InvalidDataException("The JSON text is nested too deeply.");
        if (open_.size() == depth_) open_.emplace_back();
        ++depth_;
        return true;
    }

    Json& root_;
    std::vector<Container> open_;  // Those beyond the depth are empty, kept for their room.
    std::size_t depth_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text) {
    if (text.size() > MaxJsonBytes) throw InvalidDataException("The JSON text is too large.");
    // The parser would take a zero byte for the end of the text and overlook whatever follows it.
    if (text.find('\0') != std::string_view::npos) throw InvalidDataException("The JSON text holds a zero byte.");
    Json root;
    TreeBuilder builder(root);
    Json::sax_parse(text, &builder);
    return root;
}

std::string PrintJson(const Json& json, JsonStyle style) {
    return json.dump(style == JsonStyle::Indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& object, std::string_view name) {
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](const auto& member) { return member.first == name; });
    return found == members.rend() ? nullptr : &found->second;
}

namespace JsonDetail {

void Expect(bool holds, const char* what) {
    if (!holds) throw InvalidDataException(fmt::format("The JSON text has another value where {} belongs.", what));
}

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest) {
    Expect(json.is_number(), "a number");
    if (json.is_number_unsigned()) {
        return static_cast<std::int64_t>(std::min(json.get<std::uint64_t>(), static_cast<std::uint64_t>(highest)));
    }
    if (json.is_number_integer()) return std::clamp(json.get<std::int64_t>(), lowest, highest);
    const double number = json.get<double>();
    if (number >= static_cast<double>(highest)) return highest;
    return number > static_cast<double>(lowest) ? static_cast<std::int64_t>(number) : lowest;
}

double ReadNumber(const Json& json, double largest) {
    Expect(json.is_number(), "a number");
    return std::clamp(json.get<double>(), -largest, largest);
}

}  // namespace JsonDetail
}  // namespace Quorvel
