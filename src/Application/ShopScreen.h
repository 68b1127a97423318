#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Quorvel {

class ShopApp;

/// All that the session knows of a scene's HUD.
class ShopScreen : public Component {
public:
    /// Binds the screen to the session and takes its welcome message. Throws when the authoring is broken.
    virtual void Initialize(ShopApp& owner, bool menuScene) = 0;
    /// Rewrites the screen from the session's present state.
    virtual void Refresh() = 0;
    /// Replaces the toast.
    virtual void Notify(std::string message, float seconds) = 0;

    virtual int SelectedStation() const = 0;
    /// Closes whatever is open and shows the station's room.
    virtual void SelectStation(int station) = 0;
    virtual void ClosePopup() = 0;
    /// The back key.
    virtual void HandleBack() = 0;

    /// Connects the screen's notice card, if it has one, to the session's events. Only an attached screen is asked.
    virtual void StartEventNotices() = 0;
    /// Plays the launch splash among the screen's descendants, inactive ones included; nothing without one.
    virtual void PlaySplashOnce(std::function<void()> finished, bool skipForVerification) = 0;
    /// True while the splash that `PlaySplashOnce` started is showing.
    virtual bool IsSplashShowing() const = 0;

    QUORVEL_AUTHORED(ShopScreen, Component)
};

}  // namespace Quorvel
