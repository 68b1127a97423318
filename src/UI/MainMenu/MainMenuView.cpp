/*
 * Keeps the title menu up to date and passes its clicks to the HUD host. Initialize takes the
 * host, wires the buttons and records the authored look; each RefreshView then updates texts,
 * stars and the library picture, but only while there is a session with a shared game and the view
 * is active. Scene time drives the twinkle, the redraw rate and the turns of a long status.
 * DisposeView undoes the wiring and restores the look, and RefreshView then does nothing until
 * Initialize runs again.
 */
#include "UI/MainMenu/MainMenuView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/Kit/ShopUiIcons.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {

using Core::Economy;
using Presentation::PixelWorkshop;

namespace {

/// How long each part of a status too long for the whole foot shows before the next.
constexpr double StatusPartSeconds = 6;

/// A sentence ends at a full stop followed by a space and a capital.
std::vector<std::string_view> Sentences(std::string_view text) {
    // The results are views into `text`, so they hold only as long as its storage does.
    std::vector<std::string_view> sentences;
    std::size_t begin = 0;
    for (std::size_t stop = text.find(". "); stop != std::string_view::npos; stop = text.find(". ", stop + 1)) {
        const std::size_t next = stop + 2;
        // Any other stop leaves `begin` alone, so the text runs on in the same sentence: "Saved.
        // Cloud is off. retry later" gives "Saved." and "Cloud is off. retry later".
        if (next >= text.size() || text[next] < 'A' || text[next] > 'Z') continue;
        sentences.push_back(text.substr(begin, stop + 1 - begin));
        begin = next;
    }
    // The tail has no later break to close it. An empty text gives no sentences.
    if (begin < text.size()) sentences.push_back(text.substr(begin));
    return sentences;
}

}  // namespace

// Defined here because the header only forward-declares PixelWorkshop, and destroying `artwork_`
// needs the complete type.
MainMenuView::MainMenuView() = default;
MainMenuView::~MainMenuView() = default;

bool MainMenuView::HasRequiredBindings() const {
    return root && playButton && settingsButton && masterButton && worldMapButton && teamButton && boutiqueButton &&
           helpButton && playLabel && greeting && progress && saveStatus && libraryImage;
}

void MainMenuView::Initialize(HudHost* host) {
    if (!host) throw ArgumentException("The title menu needs a host.", "host");
    if (!HasRequiredBindings()) {
        throw InvalidOperationException(
            "MainMenuView is missing authored references. Repair its screen template before playing.");
    }
    // Set before the wiring, since each click handler copies this handle.
    owner_ = host;
    WireButtons();
    soundOnIcon_ = ShopUiIcons::Load(Scene().Assets(), "volume-2");
    soundOffIcon_ = ShopUiIcons::Load(Scene().Assets(), "volume-x");
    // Captured once: a repeated Initialize would otherwise read colours that TwinkleStars has
    // already dimmed. An empty slot still gets an entry, so indices match `stars`.
    if (authoredStarColors_.empty()) {
        for (const Image* star : stars) authoredStarColors_.push_back(star ? star->GetColor() : Color::Clear());
    }
    // Once `artwork_` exists the image may be showing the generated picture, which must not be
    // recorded as the authored one.
    if (!artwork_) authoredLibraryTexture_ = libraryImage->GetTexture();
    nextDraw_ = 0;
    shownStatus_.clear();
    statusParts_.clear();
    RefreshView();
}

void MainMenuView::WireButtons() {
    using Route = std::function<void(HudHost&)>;
    const auto page = [](Page shown) -> Route { return [shown](HudHost& host) { host.OpenPage(shown); }; };
    // The settings button and the sound shortcut are one way in.
    const Route settings = page(Page::Settings);
    const std::pair<Button*, Route> routes[] = {
        {playButton, &HudHost::EnterShop},       {settingsButton, settings},
        {masterButton, &HudHost::OpenMaster},    {worldMapButton, &HudHost::OpenWorldMap},
        {teamButton, page(Page::Managers)},      {boutiqueButton, page(Page::Boutique)},
        {helpButton, page(Page::Journal)},       {newShopButton, &HudHost::OpenNewShopConfirmation},
        {saveSettingsButton, page(Page::Cloud)}, {soundShortcutButton, settings},
    };
    clicks_.clear();
    for (const auto& [button, route] : routes) {
        // The optional buttons may be empty.
        if (!button) continue;
        // The handler holds its own copies of host handle and route, and tests the handle at the
        // click, since the host may be gone by then.
        clicks_.push_back(button->Subscribe([owner = owner_, route] {
            if (owner) route(*owner.Get());
        }));
    }
}

void MainMenuView::DisposeView() {
    clicks_.clear();
    // A texture that something else has put there since is left alone. The test needs `artwork_`,
    // so it comes before the reset.
    if (artwork_ && libraryImage && libraryImage->GetTexture() == artwork_->Texture()) {
        libraryImage->SetTexture(authoredLibraryTexture_);
    }
    artwork_.reset();
    for (int star = 0; star < std::ssize(authoredStarColors_); ++star) {
        if (stars[star]) stars[star]->SetColor(authoredStarColors_[star]);
    }
    // Empty again means that the next Initialize captures afresh.
    authoredStarColors_.clear();
    // A long status may have left the promise hidden.
    if (progressPromise) progressPromise->Object().SetActive(true);
    shownStatus_.clear();
    statusParts_.clear();
    owner_ = nullptr;
}

void MainMenuView::RefreshView() {
    if (!owner_ || !owner_->HasSession() || !owner_->App().SharedGame() || !IsActiveAndEnabled()) return;
    if (soundShortcutIcon) soundShortcutIcon->SetSprite(owner_->App().SoundOn() ? soundOnIcon_ : soundOffIcon_);
    RefreshTexts(owner_->Game());
    if (animateStars) TwinkleStars();
    if (generatedLibrary && libraryImage) RefreshLibrary();
}

void MainMenuView::RefreshTexts(const Economy& game) {
    const Core::SaveState& state = game.State();
    if (game.IsShopOpen()) {
        playLabel->SetText(continueText);
        progress->SetText(fmt::format("{}  ·  {} / {} products\n{} gold  ·  Your shop is still working.",
                                      game.ActiveLocationName(), game.CountUnlocked(), Economy::RecipeCount,
                                      Number(state.gold)));
    } else {
        // Step 0 or below offers the opening tour; step 3, say, offers to continue it.
        playLabel->SetText(state.tutorialStep <= 0 ? openingTourText : continueTourText);
        progress->SetText(closedShopProgress);
    }
    greeting->SetText((game.IsShopOpen() ? returningGreetingPrefix : greetingPrefix) + state.arcaneMaster.name + ".");

    // This screen has no notice line, and the news of a lost or recovered save must not go unread.
    const std::string_view toast = owner_->Toast();
    // A toast takes the line while there is one; the save status returns when it is empty.
    ShowSaveStatus(toast.empty() ? std::string_view(owner_->App().SaveStatus()) : toast);
}

void MainMenuView::ShowSaveStatus(std::string_view status) {
    const double now = Scene().Time();
    // Splitting lays text out again and again, so it is done only for a new status, which also
    // starts with its first part.
    if (status != shownStatus_) {
        shownStatus_ = status;
        statusParts_ = PartsInFull(status);
        statusSince_ = now;
    }
    const bool inFull = !statusParts_.empty();
    // With three parts, 20 seconds in gives 20 / 6 = 3 whole turns, and 3 % 3 = 0 shows the first
    // part again.
    const auto part = inFull ? static_cast<std::size_t>((now - statusSince_) / StatusPartSeconds) : 0;
    // Both labels are always written here, because PartsInFull leaves its trial texts in them.
    saveStatus->SetText(inFull ? std::string_view() : status);
    if (longSaveStatus) longSaveStatus->SetText(inFull ? statusParts_[part % statusParts_.size()] : std::string());
    if (progressPromise) progressPromise->Object().SetActive(!inFull);
}

std::vector<std::string> MainMenuView::PartsInFull(std::string_view status) const {
    // Only what its line would cut moves to the foot, so a status that fits looks as it always has.
    saveStatus->SetText(status);
    if (!longSaveStatus || !saveStatus->Layout().truncated) return {};
    const auto fits = [this](const std::string& text) {
        // The label itself does the measuring, so the trial text has to be set first.
        longSaveStatus->SetText(text);
        return !longSaveStatus->Layout().truncated;
    };
    // Starting with one empty part keeps `back()` valid and the result non-empty, which is how
    // ShowSaveStatus knows to use the foot.
    std::vector<std::string> parts{std::string()};
    for (const std::string_view sentence : Sentences(status)) {
        std::string longer =
            parts.back().empty() ? std::string(sentence) : fmt::format("{} {}", parts.back(), sentence);
        // Sentences are packed greedily: if A and B fit together but C does not, the parts are "A
        // B" and "C". An empty part takes its sentence unmeasured, so one too long even for the
        // foot still gets a part of its own.
        if (parts.back().empty() || fits(longer)) {
            parts.back() = std::move(longer);
        } else {
            parts.emplace_back(sentence);
        }
    }
    return parts;
}

void MainMenuView::TwinkleStars() const {
    const double time = Scene().Time();
    for (int star = 0; star < std::ssize(authoredStarColors_); ++star) {
        if (!stars[star]) continue;
        const Color authored = authoredStarColors_[star];
        const auto wave = static_cast<float>(std::sin(0.8 * time + star));
        // Alpha swings between 0.2 (wave -1) and 0.55 (wave 1) of the authored value. It starts
        // from the recorded colour each time; starting from the current one would fade the star
        // away. The index in the sine keeps neighbours out of step.
        stars[star]->SetColor(authored.WithAlpha(authored.a * (0.2f + 0.175f * (wave + 1))));
    }
}

void MainMenuView::RefreshLibrary() {
    if (!artwork_) {
        artwork_ = CreateRenderer();
        libraryImage->SetTexture(artwork_->Texture());
    }
    const double now = Scene().Time();
    if (now < nextDraw_) return;
    // The default rate gives a draw about every 0.12 seconds. A rate below 1 counts as 1, which
    // also keeps zero out of the division. Counting from `now` means that a long frame is not
    // followed by catch-up draws.
    nextDraw_ = now + 1 / std::max(1.0f, previewFramesPerSecond);
    RenderLibrary(*artwork_, animateLibrary ? static_cast<float>(now) * previewTimeScale : 0);
}

std::shared_ptr<Texture> MainMenuView::CreateLibraryPreviewTexture() const {
    // A renderer of its own leaves `artwork_` and its schedule untouched, so this can be const and
    // needs no Initialize.
    const std::unique_ptr<PixelWorkshop> renderer = CreateRenderer();
    RenderLibrary(*renderer, 0);
    // The still gets its own texture because the renderer ends with this function.
    auto still = std::make_shared<Texture>(PixelWorkshop::Width, PixelWorkshop::Height, TextureFilter::Point,
                                           "Main menu library preview");
    still->SetPixels(renderer->Texture()->Pixels());
    return still;
}

std::unique_ptr<PixelWorkshop> MainMenuView::CreateRenderer() const {
    return std::make_unique<PixelWorkshop>(Scene().Assets().LoadTexture(PixelWorkshop::AtlasResource));
}

void MainMenuView::RenderLibrary(PixelWorkshop& renderer, float time) const {
    static constexpr std::array ProducerProgress{0.4, 0.3, 0.6, 0.2, 0.7, 0.3, 0.4, 0.6};
    std::array<double, Economy::RoomCount> craftProgress{};
    std::array<int, Economy::RoomCount> craftLevels, specializations{}, roomStock{};
    std::array<bool, Economy::RoomCount> rareRecipes{};
    // `craftLevels` has no initialiser, unlike its neighbours, so this must fill every entry
    // before use.
    craftLevels.fill(1);

    // The preview fields are authored by hand, so they are clamped before they serve as an index
    // or reach the renderer.
    const int room = std::clamp(previewRoom, 0, ViewRoomCount - 1);
    // A negative result means that the visual room has no craft room; every craft entry then keeps
    // its default.
    if (const int craftRoom = CraftRoomForVisual(room); craftRoom >= 0) {
        craftLevels[craftRoom] = std::max(1, previewCraftLevel);
        craftProgress[craftRoom] = 0.6;
        roomStock[craftRoom] = 3;
        specializations[craftRoom] = std::clamp(previewSpecialization, 0, 3);
        rareRecipes[craftRoom] = previewRareRecipe;
    }
    renderer.Render({.time = time,
                     .unlocked = static_cast<int>(ProducerProgress.size()),
                     .producerProgress = ProducerProgress,
                     .room = room,
                     .craftingProgress = craftProgress,
                     .roomStock = roomStock,
                     .craftingLevels = craftLevels,
                     .specializations = specializations,
                     .rareRecipes = rareRecipes,
                     .theme = std::clamp(previewTheme, 0, PixelWorkshop::ThemeCount - 1)});
}

}  // namespace Quorvel::UI
