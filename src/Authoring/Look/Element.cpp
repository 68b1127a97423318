/*
 * Carries out the chained calls by changing the `UiRect` that the handle points to, which is why
 * const methods can alter the scene. A handle owns nothing and is valid only as long as its
 * object. Placement turns the layout's downward y into the upward y of anchors and positions.
 * Failed lookups throw and name the path searched.
 */
#include "Authoring/Look/Element.h"

#include <fmt/format.h>

#include <algorithm>

#include "Base/Errors.h"
#include "Engine/Scene/TypeName.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::Authoring {

namespace {

Text& TextOf(Element element) {
    // A text of the element's own wins; the "Label" is tried only without one, and throws if it is
    // missing too.
    Text* own = element.Object().Get<Text>();
    return own ? *own : element["Label"].As<Text>();
}

}  // namespace

Element Element::operator[](std::string_view name) const {
    // A direct child wins over a deeper namesake, even one in an earlier branch.
    if (SceneObject* child = object_->Child(name)) return *child->Get<UiRect>();
    for (const auto& child : object_->Children()) {
        if (UiRect* descendant = child->Find<UiRect>(name)) return *descendant;
    }
    throw InvalidOperationException(fmt::format("There is no \"{}\" under {}.", name, object_->Path()));
}

Element Element::Add(std::string name) const {
    return Element(UiRect::Create(*object_, std::move(name))).Fill();
}

Element Element::Ensure(std::string_view name) const {
    // Only a direct child counts, so a namesake deeper down does not prevent a new one.
    return object_->Child(name) ? (*this)[name] : Add(std::string(name));
}

Element Element::MoveInto(Element parent) const {
    object_->SetParent(parent.object_);
    return *this;
}

Element Element::ToFront() const {
    object_->MoveToFront();
    return *this;
}

Element Element::ToBack() const {
    object_->MoveToBack();
    return *this;
}

Element Element::Hide() const {
    object_->SetActive(false);
    return *this;
}

Element Element::Blank() const {
    As<Graphic>().SetEnabled(false);
    return *this;
}

Element Element::At(float x, float y, float width, float height) const {
    object_->PlaceTopLeft(x, y, width, height);
    return *this;
}

Element Element::Pin(Anchor anchor, float x, float y, float width, float height) const {
    // Depends on `Anchor` being listed row by row, three to a row: `Right` is 5, so column 2 and
    // row 1, which gives the point (1, 0.5).
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const Vec2 point = Vec2(column, 2 - row) * 0.5f;
    // Signs flip so that positive offsets run inwards: `BottomRight` with 16 and 8 gives the
    // position (-16, 8).
    object_->SetGeometry({.anchorMin = point,
                          .anchorMax = point,
                          .pivot = point,
                          .position = {column == 2 ? -x : x, row == 2 ? y : -y},
                          .sizeDelta = {width, height}});
    return *this;
}

Element Element::Fill(float left, float top, float right, float bottom) const {
    // The size is relative to the parent's, and the position is how far the centre shifts, which
    // assumes a central pivot. `Fill(8, 0, 8, 4)` gives a size of (-16, -4) and a position of (0,
    // 2).
    object_->SetGeometry({.anchorMin = {0, 0},
                          .anchorMax = {1, 1},
                          .position = {(left - right) / 2, (bottom - top) / 2},
                          .sizeDelta = {-left - right, -top - bottom}});
    return *this;
}

Element Element::Across(float left, float y, float right, float height) const {
    // Stretches in width only: both anchors lie on the parent's top edge, so the height is
    // absolute.
    object_->SetGeometry({.anchorMin = {0, 1},
                          .anchorMax = {1, 1},
                          .pivot = {0, 1},
                          .position = {left, -y},
                          .sizeDelta = {-left - right, height}});
    return *this;
}

Element Element::Mirror() const {
    const Vec2 centre(0.5f, 0.5f);
    // Scaling turns about the pivot, so the pivot goes to the centre first, and the position moves
    // along to keep the element in place. With a width of 40 and a left pivot at x 10, the
    // position becomes 30. `SizeDelta` is the real size only where the anchors coincide, as after
    // `Pin`.
    object_->SetAnchoredPosition(object_->AnchoredPosition() + (centre - object_->Pivot()) * object_->SizeDelta());
    object_->SetPivot(centre);
    object_->SetScale({-1, 1});
    return *this;
}

Element Element::Colour(Color colour) const {
    As<Graphic>().SetColor(colour);
    return *this;
}

Element Element::Say(std::string_view text) const {
    TextOf(*this).SetText(text);
    return *this;
}

Element Element::FontSize(int size) const {
    TextStyle& style = TextOf(*this).Style();
    style.size = style.maxSize = size;
    // Keeps the minimum from exceeding the new size; a larger size leaves it alone.
    style.minSize = std::min(style.minSize, size);
    return *this;
}

Element Element::Align(TextAlign alignment) const {
    TextOf(*this).Style().alignment = alignment;
    return *this;
}

void Element::ThrowMissing(const std::type_info& component) const {
    throw InvalidOperationException(fmt::format("There is no {} on {}.", TypeName(component), object_->Path()));
}

Rect Grid::operator[](int index) const {
    // One extra gap makes every step a cell plus a gap, the last included: 592 units in 3 columns
    // with a gap of 8 give steps of 200 and cells of 192. Index 4 is then column 1 of row 1. An
    // index past the last cell lands below the area.
    const Vec2 step = (area.Size() + gap) / Vec2(columns, rows);
    const Vec2 corner = area.Min() + step * Vec2(index % columns, index / columns);
    return {corner.x, corner.y, step.x - gap, step.y - gap};
}

}  // namespace Quorvel::Authoring
