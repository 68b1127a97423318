#pragma once

#include <array>

#include "Core/Catalogue.h"
#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The rates along the chain, and the link that holds the shop back.
class FlowPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

private:
    struct Row {
        Graphic* frame = nullptr;
        Text* rate = nullptr;
        LabelledButton view;
    };

    Row BindRow(ScreenBinder& ui, UiRect& root, int index) const;
    void Show(const Row& row, std::string_view rate, bool limited) const;

    Text* advice_ = nullptr;
    std::array<Row, Core::Catalogue::RoomCount + 1> rows_;  // The crafting rooms, then the counter.
};

}  // namespace Quorvel::UI
