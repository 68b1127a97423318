/*
 * Hands out the layers shared by the gameplay layouts and records in ShopVuruvovGlassLayout the
 * chrome's group and the elements hidden.
 */
#include "Authoring/Scenes/Gameplay/GameplayLayers.h"

#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::Authoring {

Element ShopView(const ScreenDraft& draft) {
    return Element(draft.root).Ensure("Shop view").ToBack();
}

Element Chrome(const ScreenDraft& draft) {
    const Element chrome = ShopView(draft).Ensure("Chrome");
    // A missing group marks the first call, so later calls do not list the chrome twice in
    // gameplayChrome.
    if (!chrome.Object().GetGroup()) {
        draft.Holder<UI::ShopVuruvovGlassLayout>().gameplayChrome.push_back(chrome.With<UiGroup>());
    }
    return chrome;
}

void Retire(const ScreenDraft& draft, std::string_view name) {
    draft.Holder<UI::ShopVuruvovGlassLayout>().hiddenHudElements.push_back(Element(draft.root)[name].Hide().Object());
}

}  // namespace Quorvel::Authoring
