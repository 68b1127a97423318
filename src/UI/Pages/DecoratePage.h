#pragma once

#include <array>
#include <optional>

#include "Core/Catalogue.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/Kit/TabPair.h"
#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// A draft of one room's theme and decor, with its preview.
class DecoratePage final : public HudPage {
public:
    /// The themes as their buttons are arranged, two to a row: in the order in which a player comes by them.
    static constexpr std::array<int, Core::Catalogue::ThemeCount> ThemeOrder{0, 2, 1, 3};
    static constexpr int DecorPerPage = 6;
    /// By theme: the strip on its button, and the button's face while it is drafted.
    static constexpr std::array<Color, Core::Catalogue::ThemeCount> ThemeSwatches{
        Color::Hex(0x665176), Color::Hex(0x7772AD), Color::Hex(0x6B956B), Color::Hex(0x77CEDB)};

    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    /// Starts from the view room's present look.
    void BeginDraft(int room);

private:
    void BindThemes(ScreenBinder& ui, UiRect& panel);
    void BindDecor(ScreenBinder& ui, UiRect& panel);
    void Draft(int theme, int decor);
    void ApplyRoomStyle() const;
    void RefreshThemes(const Core::Economy& game) const;
    void RefreshDecor(const Core::Economy& game) const;
    void RefreshVerdict(const Core::Economy& game) const;
    void RenderPreview(const Core::Economy& game);

    int room_ = 0;
    int draftTheme_ = 0;
    int draftDecor_ = 0;
    int decorPage_ = 0;
    bool previewDirty_ = false;
    std::optional<Presentation::PixelWorkshop> preview_;

    Text* previewHeading_ = nullptr;
    TextureImage* previewImage_ = nullptr;
    Text* description_ = nullptr;
    TabPair tabs_;
    std::array<LabelledButton, Core::Catalogue::ThemeCount> themeChoices_;
    std::array<LabelledButton, Core::Catalogue::DecorCount> decorChoices_;
    LabelledButton previous_;
    LabelledButton next_;
    Text* pageLabel_ = nullptr;
    Text* rewardProgress_ = nullptr;
    Text* status_ = nullptr;
    LabelledButton apply_;
};

}  // namespace Quorvel::UI
