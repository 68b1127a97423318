/*
 * Turns SDL events into the game's own input. `TranslateInput` sorts an event by its type, turns
 * pointer positions into pixels counted from the bottom left, and hands key presses to
 * `TranslateKey`. One event may add no entry, one or two.
 */
#include "Engine/Platform/InputEvents.h"

namespace Quorvel::Platform {
namespace {

using Action = PointerInput::Action;

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        default: return Key::Other;
    }
}

void TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& input) {
    input.emplace_back(KeyInput{ToKey(key.keysym.sym), (key.keysym.mod & KMOD_SHIFT) != 0, key.repeat != 0});
    const bool pastes = key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0;
    // The key press is already in the list, so a paste adds the key first and then the text. SDL
    // leaves the clipboard's string for the caller to free, which `SdlPtr` sees to.
    if (pastes && SDL_IsTextInputActive()) input.emplace_back(TypedText{SdlPtr<char>(SDL_GetClipboardText()).get()});
}

}  // namespace

void TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels, std::vector<InputEvent>& input) {
    const auto point = [&](Action action, int x, int y) {
        // Half a point aims at the middle of the one reported. With 800 by 600 points over 1600 by
        // 1200 pixels, (0, 0) becomes (1, 1) from the top left, and (1, 1199) once y is turned
        // upwards.
        const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) * pixels / points;
        input.emplace_back(PointerInput{action, {fromTopLeft.x, pixels.y - fromTopLeft.y}});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: point(Action::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) point(Action::Down, event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) point(Action::Up, event.button.x, event.button.y);
            // A lifted finger hovers nowhere, so the pointer leaves after its release.
            if (event.button.which == SDL_TOUCH_MOUSEID) input.emplace_back(PointerInput{Action::Leave});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.emplace_back(PointerInput{Action::Leave});
            break;
        case SDL_KEYDOWN: TranslateKey(event.key, input); break;
        case SDL_TEXTINPUT: input.emplace_back(TypedText{event.text.text}); break;
        default: break;
    }
}

}  // namespace Quorvel::Platform
