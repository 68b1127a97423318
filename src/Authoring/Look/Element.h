#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "Base/Color.h"
#include "Engine/Ui/TextLayout.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel::Authoring {

/// The point of its parent that an element holds on to.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// An object of a screen as its layout sees it. Every change hands the element back, so changes chain.
/// Whatever a layout asks for and does not find is an error that stops the build.
class Element {
public:
    Element(UiRect& object) : object_(&object) {}
    Element(const UiComponent& component) : object_(&component.Object()) {}

    UiRect& Object() const { return *object_; }
    /// Its component of that type, such as the `Text` to store in a holder's field.
    template <class T>
    T& As() const {
        if (T* component = object_->Get<T>()) return *component;
        ThrowMissing(typeid(T));
    }
    /// The same, added if need be.
    template <class T>
    T& With() const {
        return object_->GetOrAdd<T>();
    }
    float Width() const { return object_->Size().x; }
    float Height() const { return object_->Size().y; }

    // The tree

    /// The child of that name, else the first such descendant.
    Element operator[](std::string_view name) const;
    /// A new child in front of the others. It fills this element until it is placed, and draws nothing until styled.
    Element Add(std::string name) const;
    /// The child of that name, added if need be.
    Element Ensure(std::string_view name) const;
    /// Bound objects may move too; place it afterwards.
    Element MoveInto(Element parent) const;
    Element ToFront() const;
    Element ToBack() const;
    /// Starts inactive.
    Element Hide() const;
    /// Its own graphic is never drawn or hit, even when a refresh makes the object active.
    Element Blank() const;

    // Placement, in units with y downwards

    /// From the parent's top-left corner.
    Element At(float x, float y, float width, float height) const;
    Element At(const Rect& area) const { return At(area.x, area.y, area.width, area.height); }
    /// `x` and `y` run inwards from the anchor's edges, or rightwards and downwards from a middle.
    Element Pin(Anchor anchor, float x, float y, float width, float height) const;
    Element Centred(float width, float height) const { return Pin(Anchor::Centre, 0, 0, width, height); }
    /// Follows all the parent's edges at these distances inside them.
    Element Fill(float left, float top, float right, float bottom) const;
    Element Fill(float inset = 0) const { return Fill(inset, inset, inset, inset); }
    /// A band that follows the parent's sides.
    Element Across(float left, float y, float right, float height) const;
    /// Flips left and right, in place.
    Element Mirror() const;

    // Adjustments to a style

    Element Colour(Color colour) const;
    /// These three reach a button's label too.
    Element Say(std::string_view text) const;
    /// The largest size; a text shrinks from it when it would not fit.
    Element FontSize(int size) const;
    Element Align(TextAlign alignment) const;

private:
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

    UiRect* object_;
};

/// An area cut into equal cells, counted along the rows: `button.At(grid[index])`.
struct Grid {
    Rect area;
    int columns = 1;
    int rows = 1;
    float gap = 8;

    Rect operator[](int index) const;
};

}  // namespace Quorvel::Authoring
