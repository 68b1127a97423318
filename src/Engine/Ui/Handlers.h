#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Input.h"

// A component takes part in pointer and keyboard input by also deriving, publicly, from these.
// Only active, enabled components are asked.

namespace Quorvel {

/// Told when the pointer comes over its object or anything under it, and when it goes.
class HoverHandler {
public:
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;

protected:
    ~HoverHandler() = default;
};

/// A press goes to the nearest object with such a handler, from the hit upwards, and the release
/// goes to that same object wherever it happens.
class PressHandler {
public:
    virtual void OnPointerDown(Vec2 screenPoint) = 0;
    virtual void OnPointerUp(Vec2 /*screenPoint*/) {}

protected:
    ~PressHandler() = default;
};

/// A click goes to the nearest object with such a handler, when both press and release were on it.
class ClickHandler {
public:
    virtual void OnClick(Vec2 screenPoint) = 0;

protected:
    ~ClickHandler() = default;
};

enum class SelectCause { Code, Pointer, Navigation };

class SelectionHandler {
public:
    virtual void OnSelect(SelectCause cause) = 0;
    virtual void OnDeselect() = 0;

protected:
    ~SelectionHandler() = default;
};

/// Gets the keyboard while its object is selected.
class KeyHandler {
public:
    /// Asked first. True takes the key, so that it neither navigates, submits nor cancels.
    virtual bool OnKey(const KeyInput& /*input*/) { return false; }
    virtual void OnTyped(const std::string& /*text*/) {}
    /// Enter or Space.
    virtual void OnSubmit() {}
    /// Escape.
    virtual void OnCancel() {}

protected:
    ~KeyHandler() = default;
};

/// Whether the keyboard can reach a control and move on from it.
enum class Navigation { None, Automatic };

/// Lets the arrow keys and Tab select its object. Only an object's first one counts.
class Navigable {
public:
    virtual Navigation GetNavigation() const = 0;
    /// Whether the keyboard may move to it now.
    virtual bool IsUsable() const = 0;
    /// False for one that only repeats another control for the pointer, which the keyboard passes over.
    virtual bool IsKeyboardStop() const = 0;
    /// 0 to keep to the reading order. Controls of one parent that have a rank take the places that they have in the
    /// reading order among themselves by rank, so that Tab can follow a path that the reading order would cut.
    virtual int TabRank() const = 0;

protected:
    ~Navigable() = default;
};

/// May refuse a point that lies in the hit area of its own object's graphic.
class HitFilter {
public:
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

}  // namespace Quorvel
