/*
 * Takes the player through the opening tour. Core::TutorialProgress changes the state and reports
 * whether anything moved, which decides whether to save, while the methods here close popups and
 * select the station that goes with the step.
 */
#include <array>

#include "Application/ShopApp.h"
#include "Core/TutorialProgress.h"

namespace Quorvel {

namespace ShopStations = Runtime::ShopStations;

namespace Tour = Core::TutorialProgress;

namespace {

/// The station that each lesson points at, from step 1 on.
constexpr std::array LessonStations{0, 6, 6, ShopStations::Counter, 4, ShopStations::Counter};

}  // namespace

void ShopApp::TutorialOpenedStation(int station) {
    if (Tour::OnStationOpened(Game().State(), station)) Save();
}

void ShopApp::StartTutorial() {
    if (Tour::Start(Game().State())) Save();
    screens_.ClosePopup();
    screens_.SelectStation(LessonStations.front());
}

void ShopApp::AdvanceTutorial() {
    if (!Tour::Advance(Game().State())) return;
    screens_.ClosePopup();
    FocusTutorialStep();
    Save();
}

void ShopApp::SkipTutorial() {
    if (Tour::Skip(Game().State())) Save();
}

void ShopApp::FinishTutorial() {
    // Read before Finish, so that finishing a replay in a shop already open doesn't announce the
    // opening again.
    const bool wasOpen = Game().IsShopOpen();
    if (!Tour::Finish(Game().State())) return;
    shop_.RestartClock();
    Save();
    screens_.ClosePopup();
    screens_.SelectStation(ShopStations::Counter);
    if (!wasOpen) Notify("Your shop is open! Ingredients, crafting, deliveries and sales are starting.", 10);
}

void ShopApp::ReplayTutorial() {
    screens_.ClosePopup();
    if (Tour::Replay(Game().State())) Save();
}

void ShopApp::FocusTutorialStep() {
    const int step = Game().State().tutorialStep;
    // Steps count from 1 and the array from 0: step 4 reads entry 3, the counter. Step 0 or 7
    // leaves the selection alone.
    if (step >= 1 && step <= std::ssize(LessonStations)) screens_.SelectStation(LessonStations[step - 1]);
}

}  // namespace Quorvel
