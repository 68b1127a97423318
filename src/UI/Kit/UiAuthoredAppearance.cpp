/*
 * Records a tree's look as a list of actions, each with a copied value and a handle to its target,
 * and runs them in the order of recording to put the look back.
 */
#include "UI/Kit/UiAuthoredAppearance.h"

#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

UiAuthoredAppearance::UiAuthoredAppearance(const SceneObject& root) {
    const auto keep = [this]<class T>(T* target, auto putBack) {
        restore_.push_back([handle = Handle<T>(target), putBack = std::move(putBack)] {
            // The target may have been destroyed since the snapshot; its handle is then empty and
            // the action does nothing.
            if (handle) putBack(*handle);
        });
    };

    for (UiRect* rect : root.FindAll<UiRect>()) {
        keep(rect, [geometry = rect->Geometry()](UiRect& target) { target.SetGeometry(geometry); });
    }
    for (Graphic* graphic : root.FindAll<Graphic>()) {
        keep(graphic, [color = graphic->GetColor()](Graphic& target) { target.SetColor(color); });
    }
    for (Text* text : root.FindAll<Text>()) {
        keep(text, [content = text->GetText(), style = text->Style()](Text& target) {
            target.SetText(content);
            target.Style() = style;
        });
    }
    for (Control* control : root.FindAll<Control>()) {
        keep(control, [colors = control->Colors(), transition = control->GetTransition()](Control& target) {
            target.SetColors(colors);
            target.SetTransition(transition);
        });
    }
}

void UiAuthoredAppearance::Restore() {
    for (const auto& action : restore_) action();
    // A snapshot serves once: with the list empty, a second call changes nothing.
    restore_.clear();
}

}  // namespace Quorvel::UI
