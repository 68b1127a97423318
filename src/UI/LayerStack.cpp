/*
 * Decides which HUD layers lie in front and which of them answers for the keyboard, the Back key
 * and hints. One table lists the layers from front to back with the functions that speak for each.
 * Focus, hints and the active popup come from the first showing row that has the function in
 * question, while Back follows an order of its own, derived from the table. Arrange and Raise move
 * the showing objects to the front, rearmost first, so that the screen agrees with the table.
 */
#include "UI/LayerStack.h"

#include <array>
#include <optional>
#include <vector>

#include "Core/Economy.h"
#include "Core/TutorialProgress.h"
#include "UI/HudParts.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/ShopHud.h"

namespace Quorvel::UI {
namespace {

// The rows hold plain function pointers, which can capture nothing, so whatever they read must
// come through here.
struct Site {
    ShopHud& hud;
    HudParts& parts;

    int TourStep() const { return hud.Game().State().tutorialStep; }
};

/// Where the keyboard may go while a layer is in front, and what it lands on when its selection is elsewhere.
struct Focus {
    // An unused place stays null and is handed to Confine that way.
    std::array<const UiRect*, 2> scopes{};
    /// Null: the first control that the keyboard can reach.
    Control* fallback = nullptr;
};

struct Row {
    Layer layer;
    /// Of `Arrangement`; none leaves the layer where it was authored.
    unsigned arrangements;
    // Must be true before any other function of the row is called, since those rely on it: the
    // tooltip's front, for one, reads the presenter without a check of its own.
    bool (*shows)(const Site&);
    /// What moves to the front.
    UiRect* (*front)(const Site&) = nullptr;
    /// Null: the keyboard passes on to the layers behind. Returning none, the layer leaves the keyboard as it is.
    std::optional<Focus> (*focus)(const Site&) = nullptr;
    /// Null: the key passes on to the layers behind.
    void (*back)(const Site&) = nullptr;
    /// Null: hints pass on to the layers behind. Else the area that a hint must lie in; null for none at all.
    const UiRect* (*hint)(const Site&) = nullptr;
    /// The modal panel of a popup layer.
    UiRect* (*panel)(const Site&) = nullptr;
    /// Back reaches it only after that layer, though it ranks in front of it otherwise.
    std::optional<Layer> backAfter;
};

// Turns an arrangement into a mask, so that a row can join several with |, as the toast does. A
// mask of 0, as the shop has, matches none.
constexpr unsigned On(Arrangement arrangement) {
    return static_cast<unsigned>(arrangement);
}

constexpr unsigned EachRefresh = On(Arrangement::Refresh);

bool Active(const UiRect* rect) {
    return rect && rect->IsActive();
}

const ShopTutorial* Tour(const Site& site) {
    return site.parts.tutorial.Get();
}

// Null without a gameplay screen, so a row must test it in its shows before it reads the card, the
// dock or the header.
GameplayScreen* Floor(const Site& site) {
    return site.parts.gameplay ? &*site.parts.gameplay : nullptr;
}

// Null in a gameplay scene even if a menu view exists, which keeps the menu's row from showing
// there.
UiRect* MenuRoot(const Site& site) {
    const MainMenuView* view = site.hud.MenuView();
    return site.hud.SceneKind() == ShopScreenKind::MainMenu && view ? view->Root() : nullptr;
}

/// Back stops at it.
void Stay(const Site& /*site*/) {}

/// From the front.
constexpr std::array Rows{
    Row{.layer = Layer::Tooltip,
        .arrangements = On(Arrangement::Frame),
        .shows = [](const Site& s) { return s.parts.tooltips && Active(s.parts.tooltips->panel); },
        .front = [](const Site& s) -> UiRect* { return s.parts.tooltips->panel; }},
    Row{.layer = Layer::TourHighlight,
        .arrangements = On(Arrangement::Tour),
        .shows = [](const Site& s) { return Tour(s) && Active(Tour(s)->FocusRect()); },
        .front = [](const Site& s) { return Tour(s)->FocusRect(); }},
    Row{.layer = Layer::TourGuide,
        .arrangements = On(Arrangement::Tour),
        .shows = [](const Site& s) { return Tour(s) && Active(Tour(s)->Guide()); },
        .front = [](const Site& s) { return Tour(s)->Guide(); }},
    Row{.layer = Layer::TourWelcome,
        .arrangements = On(Arrangement::Tour),
        .shows = [](const Site& s) { return Tour(s) && Active(Tour(s)->Welcome()); },
        .front = [](const Site& s) { return Tour(s)->Welcome(); }},
    Row{.layer = Layer::Feedback,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.feedback && s.parts.feedback->IsPlaying(); },
        .front = [](const Site& s) -> UiRect* { return s.parts.feedback->root; }},
    Row{.layer = Layer::StationCard,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return Floor(s) && Floor(s)->card.IsOpen(); },
        .front = [](const Site& s) { return Floor(s)->card.Panel(); },
        .back = [](const Site& s) { s.hud.DismissStationSelection(); },
        .backAfter = Layer::RoomPicker},
    // The glass layout's toast passes over its drawers, and over the keyboard's ring too.
    Row{.layer = Layer::Toast,
        .arrangements = EachRefresh | On(Arrangement::Frame),
        .shows =
            [](const Site& s) {
                return Floor(s) && s.hud.UsesVuruvovGlassLayout() && Floor(s)->header.IsNoticeShown();
            },
        .front = [](const Site& s) { return &Floor(s)->header.Notice(); }},
    // Moved after the frame, and so in front of all but the toast.
    Row{.layer = Layer::FocusRing,
        .arrangements = On(Arrangement::Frame),
        .shows = [](const Site& s) { return s.parts.focusRing && s.parts.focusRing->IsShown(); },
        .front = [](const Site& s) { return &s.parts.focusRing->Object(); }},
    Row{.layer = Layer::OfflineReceipt,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.experience && s.parts.experience->ModalOpen(); },
        .front = [](const Site& s) -> UiRect* { return s.parts.experience->offlineOverlay; },
        .focus = [](const Site& s) -> std::optional<Focus> {
            const ShopExperienceHud& receipt = *s.parts.experience;
            // Back stops at this layer without closing it, so the keyboard lands on the button
            // that collects.
            return Focus{{receipt.offlineOverlay}, receipt.collectOfflineButton};
        },
        .back = Stay,
        .hint = [](const Site& /*s*/) -> const UiRect* { return nullptr; },
        .panel = [](const Site& s) -> UiRect* { return s.parts.experience->offlinePanel; }},
    Row{.layer = Layer::Confirmation,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.dialog.IsOpen(); },
        .front = [](const Site& s) { return &s.parts.dialog.Overlay(); },
        .focus = [](const Site& s) -> std::optional<Focus> {
            // Landing on Cancel means that a confirm key pressed at once turns the dialog down
            // instead of accepting it.
            return Focus{{&s.parts.dialog.Overlay()}, &s.parts.dialog.CancelButton()};
        },
        .back = [](const Site& s) { s.hud.ClosePopup(); },
        .hint = [](const Site& s) -> const UiRect* { return &s.parts.dialog.Overlay(); },
        .panel = [](const Site& s) { return &s.parts.dialog.Panel(); }},
    Row{.layer = Layer::Creator,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.creator && s.parts.creator->IsOpen(); },
        .front = [](const Site& s) { return s.parts.creator->Root(); },
        .focus = [](const Site& s) -> std::optional<Focus> {
            return Focus{{s.parts.creator->Root()}, s.parts.creator->BackButton()};
        },
        .back = [](const Site& s) { s.parts.creator->CloseCharacterCreator(); },
        .hint = [](const Site& s) -> const UiRect* { return s.parts.creator->Root(); }},
    Row{.layer = Layer::Map,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.map.IsOpen(); },
        .front = [](const Site& s) { return s.parts.map.Root(); },
        .focus = [](const Site& s) -> std::optional<Focus> {
            return Focus{{s.parts.map.Root()}, s.parts.map.BackButton()};
        },
        .back = [](const Site& s) { s.parts.map.CloseWorldMap(); },
        .hint = [](const Site& s) -> const UiRect* { return s.parts.map.Root(); }},
    Row{.layer = Layer::RoomPicker,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return Floor(s) && Floor(s)->dock.IsRoomPickerOpen(); },
        .front = [](const Site& s) { return Floor(s)->dock.RoomDrawer(); },
        .focus = [](const Site& s) -> std::optional<Focus> {
            return Focus{{Floor(s)->dock.RoomDrawer()}, Floor(s)->dock.CloseRoomsButton()};
        },
        .back = [](const Site& s) { s.hud.CloseRoomPicker(); },
        .backAfter = Layer::Popup},
    Row{.layer = Layer::Popup,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.popup.IsOpen(); },
        .front = [](const Site& s) { return &s.parts.popup.Backdrop().Object(); },
        .focus = [](const Site& s) -> std::optional<Focus> {
            // The tour's callout stays beside the Station page, and the keyboard may go there too, though it lands
            // in the page, which is named first.
            const bool station = s.parts.popup.CurrentPage() == Page::Station;
            const UiRect* guide = station && Tour(s) ? Tour(s)->ActiveGuide() : nullptr;
            // No fallback is named, so the keyboard lands on the first control that it can reach.
            // On other pages the guide is null and the panel is the only scope.
            return Focus{{&s.parts.popup.Panel(), guide}};
        },
        .back = [](const Site& s) { s.hud.ClosePopup(); },
        .hint = [](const Site& s) -> const UiRect* { return &s.parts.popup.Panel(); },
        .panel = [](const Site& s) { return &s.parts.popup.Panel(); }},
    Row{.layer = Layer::NoticeCard,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return s.parts.notices && s.parts.notices->IsShowing(); },
        .front = [](const Site& s) -> UiRect* { return s.parts.notices->card; }},
    Row{.layer = Layer::MainMenu,
        .arrangements = EachRefresh,
        .shows = [](const Site& s) { return MenuRoot(s) != nullptr; },
        .front = MenuRoot,
        .focus = [](const Site& s) -> std::optional<Focus> {
            // The view cannot be null here, because the row shows only when MenuRoot has found
            // one.
            return Focus{{MenuRoot(s)}, s.hud.MenuView()->PlayButton()};
        },
        .back = Stay,
        .hint = [](const Site& s) -> const UiRect* { return MenuRoot(s); }},
    Row{.layer = Layer::Shop,
        .arrangements = 0,
        .shows = [](const Site& /*s*/) { return true; },
        .focus = [](const Site& s) -> std::optional<Focus> {
            // Before the tour, its welcome card holds the focus itself.
            if (s.TourStep() == 0) return std::nullopt;
            return Focus{{s.hud.Root()}};
        },
        .back =
            [](const Site& s) {
                // At step 0 the key is used up without effect, so the settings cannot open over
                // the tour's welcome.
                if (s.TourStep() != 0) s.hud.OpenPage(Page::Settings);
            },
        .hint = [](const Site& s) -> const UiRect* {
            // Until the tour is complete, null refuses every hint that gets as far as the shop.
            // Layers in front, such as a popup, still answer for their own.
            return s.TourStep() >= Core::TutorialProgress::CompleteStep ? s.hud.Root() : nullptr;
        }},
};

constexpr int IndexOf(Layer layer) {
    return static_cast<int>(layer);
}

// IsShowing and Raise use a layer's value as an index into the table, so a row that is missing or
// out of place would answer for the wrong layer. The size check counts on Shop being the last
// layer; one added after it needs a change here.
constexpr bool RowsFollowTheLayers() {
    for (int index = 0; index < std::ssize(Rows); ++index) {
        if (IndexOf(Rows[index].layer) != index) return false;
    }
    return std::ssize(Rows) == IndexOf(Layer::Shop) + 1;
}
static_assert(RowsFollowTheLayers(), "Each layer has its row, in the order of `Layer`.");

/// The rows in the order in which Back reaches them.
const std::vector<const Row*>& BackOrder() {
    // Worked out once, on first use. The pointers stay valid because the table lives as long as
    // the program.
    static const std::vector<const Row*> order = [] {
        std::vector<const Row*> rows;
        // Places a row and, directly after it, those that wait for it, and so on down the chain. A
        // lambda cannot name itself, so it is passed along as self. The table has StationCard,
        // RoomPicker and Popup in that order; here Popup brings in RoomPicker, which brings in
        // StationCard, and the three come out reversed.
        const auto place = [&rows](const Row& row, auto& self) -> void {
            rows.push_back(&row);
            for (const Row& later : Rows) {
                if (later.backAfter == row.layer) self(later, self);
            }
        };
        for (const Row& row : Rows) {
            // A row that waits is left for the row it waits for to place. Two rows that waited for
            // each other would never be placed, and Back would not reach them.
            if (!row.backAfter) place(row, place);
        }
        return rows;
    }();
    return order;
}

}  // namespace

bool LayerStack::IsShowing(Layer layer) const {
    return Rows[IndexOf(layer)].shows({hud_, parts_});
}

UiRect* LayerStack::ActivePopup() const {
    const Site site{hud_, parts_};
    for (const Row& row : Rows) {
        // Only the receipt, the confirmation and the popup have a panel. With a confirmation open
        // over a page, the confirmation's is returned.
        if (row.panel && row.shows(site)) return row.panel(site);
    }
    return nullptr;
}

void LayerStack::ConfineFocus() const {
    const Site site{hud_, parts_};
    for (const Row& row : Rows) {
        if (!row.focus || !row.shows(site)) continue;
        if (const std::optional<Focus> focus = row.focus(site)) {
            parts_.focus->Confine({focus->scopes[0], focus->scopes[1]}, focus->fallback);
        }
        // Reached even when the layer gave no focus: it has then chosen to leave the keyboard
        // alone, and the rows behind must not be asked instead.
        return;
    }
}

void LayerStack::Back() const {
    const Site site{hud_, parts_};
    for (const Row* row : BackOrder()) {
        // One press reaches one layer. With a page and the room picker both open, the page gets
        // the key, and the picker gets it only once the page is gone. A function that does
        // nothing, such as Stay, still ends the search.
        if (row->back && row->shows(site)) return row->back(site);
    }
}

bool LayerStack::AllowsHint(const SceneObject& target) const {
    const Site site{hud_, parts_};
    for (const Row& row : Rows) {
        if (!row.hint || !row.shows(site)) continue;
        const UiRect* within = row.hint(site);
        // The first showing layer with a say settles the matter, and the rows behind are not
        // asked. While a confirmation is open, an icon on the page behind it is measured against
        // the confirmation's overlay and refused if it lies outside.
        return within && target.IsInside(*within);
    }
    return false;
}

void LayerStack::Arrange(Arrangement arrangement) const {
    const Site site{hud_, parts_};
    // Each move puts an object ahead of those moved before it, so the walk starts at the rearmost
    // row and the frontmost ends on top. The shop has no front function, but its mask of 0 keeps
    // it from being called here.
    for (auto row = Rows.rbegin(); row != Rows.rend(); ++row) {
        if ((row->arrangements & On(arrangement)) && row->shows(site)) row->front(site)->MoveToFront();
    }
}

void LayerStack::Raise(Layer layer) const {
    const Site site{hud_, parts_};
    const Row& raised = Rows[IndexOf(layer)];
    // Walks from the raised row towards the front, so that showing layers which rank ahead of it
    // are moved after it and stay ahead. The tooltip is the first row, so raising it moves nothing
    // else.
    for (int index = IndexOf(layer); index >= 0; --index) {
        const Row& row = Rows[index];
        // Rows ahead that share no arrangement with the raised one are left where they are:
        // raising the popup also moves an open map or confirmation, but not a tooltip, which is
        // arranged with the frame. The raised row itself always counts, even with a mask of 0, so
        // front has to be tested for null below.
        const bool together = &row == &raised || (row.arrangements & raised.arrangements) != 0;
        if (together && row.front && row.shows(site)) row.front(site)->MoveToFront();
    }
}

}  // namespace Quorvel::UI
