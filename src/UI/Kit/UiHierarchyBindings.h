#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Scene/Handle.h"
#include "Engine/Ui/UiRect.h"
#include "UI/Kit/UiAuthoredComponents.h"

namespace Quorvel::UI {

/// The table, saved on a screen's root, of every object that the screen's code names.
///
/// One fixed sequence of `Resolve` calls creates the objects while authoring and finds them again at run time. A key
/// is the path of those calls, such as "$/Shop layout#0/Label#1", so a layout may move a bound object anywhere within
/// the screen. Every failure is an InvalidOperationException.
class UiHierarchyBindings final : public UiComponent {
public:
    struct Entry {
        std::string key;
        Handle<UiRect> target;
        BOOST_DESCRIBE_CLASS(Entry, (), (key, target), (), ())
    };

    std::vector<Entry> elements;

    /// Starts a pass that creates the objects and a new table, or one that finds them.
    void Begin(bool create);
    /// The next object of that name under `parent`, which is the root or was resolved earlier in this pass.
    /// The rectangle, from the parent's top-left corner with y downwards, only places a new object.
    UiRect& Resolve(SceneObject& parent, std::string_view name, float x, float y, float width, float height);
    /// The same, leaving a new object where it was made, for a layout to place.
    UiRect& Resolve(SceneObject& parent, std::string_view name);
    /// Ends a pass; one that finds must have used the whole table.
    void Finish() const;

    /// The table must have entries, each with a key and a target of its own inside this screen.
    void ValidateReferences() const;

    int Count() const { return static_cast<int>(elements.size()); }
    bool IsAuthoring() const { return authoring_; }

    /// The `T` of a bound object, as by `UiAuthoredComponents::GetOrAddComponent`.
    template <class T>
    static T& Component(SceneObject& object) {
        return UiAuthoredComponents::GetOrAddComponent<T>(object);
    }

private:
    std::string NextKey(const SceneObject& parent, std::string_view name);
    UiRect& Find(const std::string& key) const;

    std::unordered_map<std::string, Handle<UiRect>> lookup_;
    std::unordered_map<std::int64_t, std::string> keys_;  // By object id.
    std::unordered_map<std::string, int> occurrences_;
    std::unordered_set<std::string> resolved_;
    bool authoring_ = false;

    QUORVEL_AUTHORED(UiHierarchyBindings, UiComponent, elements)
};

}  // namespace Quorvel::UI
