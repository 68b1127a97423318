#pragma once

#include <string>
#include <variant>

#include "Base/Geometry.h"

namespace Quorvel {

/// The keys the game tells apart. Every other key is `Other`; a phone's back key is `Escape`.
enum class Key { Other, Escape, Enter, Space, Tab, Left, Right, Up, Down, Home, End, Backspace, Delete };

/// The mouse's left button or the first finger.
struct PointerInput {
    /// `Leave`: the mouse left the window, or the finger was lifted (sent after its `Up`).
    enum class Action { Move, Down, Up, Leave };

    Action action = Action::Move;
    Vec2 position{};  ///< Screen pixels from the bottom-left corner.
};

/// A key went down, or repeats because it is held.
struct KeyInput {
    Key key = Key::Other;
    bool shift = false;
    bool repeat = false;
};

/// Characters typed or pasted while text entry is on, as UTF-8.
struct TypedText {
    std::string text;
};

using InputEvent = std::variant<PointerInput, KeyInput, TypedText>;

}  // namespace Quorvel
