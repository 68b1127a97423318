#pragma once

namespace Quorvel::UI {

/// The layers of a screen, from the front. `LayerStack` says what each one does.
enum class Layer {
    Tooltip,
    TourHighlight,
    TourGuide,
    TourWelcome,
    Feedback,
    StationCard,
    Toast,
    FocusRing,
    OfflineReceipt,
    Confirmation,
    Creator,
    Map,
    RoomPicker,
    Popup,
    NoticeCard,
    MainMenu,
    Shop,
};

}  // namespace Quorvel::UI
