#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/WorldMap/ShopWorldMapExpansion.h"

namespace Quorvel::Authoring {

void LayOutWorldMap(const ScreenDraft& draft) {
    const Element map = Element(draft.root)["WorldMap"];
    auto& expansion = draft.Holder<UI::ShopWorldMapExpansion>();
    const Element last = SecondaryButton(map["Realm map"].Add("Location4Button").At(680, 490, 200, 71));
    const Element badge = RewardButton(map.Add("MapAchievementClaimButton").At(1270, 130, 250, 56));
    expansion.locationButton = last.As<Button>();
    expansion.locationLabel = last["Label"].As<Text>();
    expansion.achievementButton = badge.As<Button>();
    expansion.achievementAction = badge["Label"].As<Text>();
}

}  // namespace Quorvel::Authoring
