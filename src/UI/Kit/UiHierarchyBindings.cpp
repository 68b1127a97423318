/*
 * Gives each object that screen code names a path as its key, and either builds the table of keys
 * or looks objects up in it. Begin picks the mode and clears the last pass, each Resolve works out
 * the next key, and Finish checks that a finding pass used the whole table. Namesakes under one
 * parent are told apart by call order, so both passes must ask for them in the same order.
 */
#include "UI/Kit/UiHierarchyBindings.h"

#include <fmt/format.h>

#include "Base/Errors.h"

namespace Quorvel::UI {

namespace {

// A slash in a name would read as a step in the path, so "A/B" becomes "A%2FB".
std::string EscapeSlashes(std::string_view name) {
    std::string escaped;
    for (const char character : name) {
        if (character == '/') {
            escaped += "%2F";
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace

void UiHierarchyBindings::Begin(bool create) {
    authoring_ = create;
    lookup_.clear();
    keys_.clear();
    occurrences_.clear();
    resolved_.clear();
    // The root needs a key before anything can be resolved under it, or NextKey would throw.
    keys_[Object().Id()] = "$";
    if (create) {
        elements.clear();
        return;
    }
    ValidateReferences();
    for (const Entry& entry : elements) lookup_[entry.key] = entry.target;
}

UiRect& UiHierarchyBindings::Resolve(SceneObject& parent, std::string_view name, float x, float y, float width,
                                     float height) {
    UiRect& rect = Resolve(parent, name);
    if (authoring_) rect.PlaceTopLeft(x, y, width, height);
    return rect;
}

UiRect& UiHierarchyBindings::Resolve(SceneObject& parent, std::string_view name) {
    std::string key = NextKey(parent, name);
    UiRect& rect = authoring_ ? UiRect::Create(parent, std::string(name)) : Find(key);
    if (authoring_) elements.push_back({key, rect});
    // Lets this object be the parent in later calls.
    keys_[rect.Id()] = key;
    resolved_.insert(std::move(key));
    return rect;
}

void UiHierarchyBindings::Finish() const {
    // Find throws on an unknown key and NextKey never repeats one in a pass, so equal counts mean
    // that every entry was used.
    if (authoring_ || resolved_.size() == elements.size()) return;
    throw InvalidOperationException(fmt::format("The authored UI binding table does not match its controller ({}/{}).",
                                                resolved_.size(), elements.size()));
}

void UiHierarchyBindings::ValidateReferences() const {
    if (elements.empty()) {
        throw InvalidOperationException(
            "This screen has no authored UI references. Run the explicit UI migration first.");
    }
    std::unordered_set<std::string_view> seenKeys;
    std::unordered_set<const UiRect*> seenTargets;
    for (const auto& [key, target] : elements) {
        if (key.empty() || !target || !seenKeys.insert(key).second || !seenTargets.insert(target).second) {
            throw InvalidOperationException("This screen contains a missing or duplicate authored UI reference.");
        }
        if (!target->IsInside(Object())) {
            throw InvalidOperationException("Authored UI references must belong to their screen template: " + key);
        }
    }
}

std::string UiHierarchyBindings::NextKey(const SceneObject& parent, std::string_view name) {
    const auto parentKey = keys_.find(parent.Id());
    if (parentKey == keys_.end()) {
        throw InvalidOperationException("UI parent is not in the authored binding table: " + parent.Name());
    }
    const std::string prefix = fmt::format("{}/{}#", parentKey->second, EscapeSlashes(name));
    // The count starts at zero for each parent and name: two calls for "Row" under the root give
    // "$/Row#0" and "$/Row#1".
    return prefix + std::to_string(occurrences_[prefix]++);
}

UiRect& UiHierarchyBindings::Find(const std::string& key) const {
    const auto found = lookup_.find(key);
    if (found != lookup_.end() && found->second) return *found->second;
    throw InvalidOperationException(fmt::format(
        "Missing authored UI reference: {}. Repair the screen template; runtime will not replace your layout.", key));
}

}  // namespace Quorvel::UI
