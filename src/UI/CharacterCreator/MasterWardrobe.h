#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Core/Catalogue.h"
#include "Presentation/ShopStyle.h"
#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// One option for each part of the shop manager's look.
struct MasterDraft {
    std::array<int, Core::Catalogue::MasterPartCount> options{};

    int& operator[](Core::MasterPart part) { return options[static_cast<int>(part)]; }
    int operator[](Core::MasterPart part) const { return options[static_cast<int>(part)]; }
    Presentation::MasterLooks Looks() const;
};

/// "MasterHairStyle3Button".
std::string MasterOptionButtonName(Core::MasterPart part, int option);

/// Paints the portrait into the image's texture, which is made on first use.
void ShowPortrait(TextureImage& image, const MasterDraft& draft, float time = 0);

/// The character creator's three tabs of options.
class MasterWardrobe {
public:
    static constexpr int TabCount = 3;
    using Chosen = std::function<void(Core::MasterPart part, int option)>;

    MasterWardrobe(const HudHost& hud, Chosen chosen) : hud_(hud), chosen_(std::move(chosen)) {}

    void Bind(ScreenBinder& ui, UiRect& panel);
    void SelectTab(int tab) { tab_ = tab; }
    void RefreshTabs() const;
    /// Marks the draft's options and repaints every thumbnail, so call it only when the draft has changed.
    void ShowDraft(const MasterDraft& draft) const;

private:
    struct CreatorChoice {
        Core::MasterPart part;
        int option;
        UiRect* selected;
        TextureImage* image;  ///< Null for a colour.
    };

    void BindAppearance(ScreenBinder& ui, UiRect& page);
    void BindOutfit(ScreenBinder& ui, UiRect& page);
    void BindPets(ScreenBinder& ui, UiRect& page);
    void BindChoices(ScreenBinder& ui, UiRect& page, Core::MasterPart part);
    void BuildCreatorChoice(ScreenBinder& ui, UiRect& page, Core::MasterPart part, int option);

    const HudHost& hud_;
    Chosen chosen_;
    std::array<LabelledButton, TabCount> tabs_;
    std::array<UiRect*, TabCount> pages_{};
    std::vector<CreatorChoice> choices_;
    int tab_ = 0;
};

}  // namespace Quorvel::UI
