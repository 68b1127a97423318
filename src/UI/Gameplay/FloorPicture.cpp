/*
 * Copies what the painters need out of the economy once, in the constructor, so later changes in
 * the game do not show in an existing picture. Three passes fill the arrays by recipe, room and
 * manager, and Inputs hands them out for one room. DressWorkshop works apart from this, giving the
 * renderer its looks, location and counter level from the saved state.
 */
#include "UI/Gameplay/FloorPicture.h"

#include "Presentation/PixelWorkshop.h"

namespace Quorvel::UI {

using Core::Economy;

FloorPicture::FloorPicture(const Economy& game)
    : unlocked_(game.CountUnlocked()),
      theme_(game.State().activeTheme),
      selling_(Core::BatchTotal(game.State().counter) > 0) {
    ReadRecipes(game);
    ReadWorkshops(game);
    ReadManagers(game);
}

// Progress, the unlocked flag and ready stock are taken for every recipe, but only unlocked ones
// count towards the two fills. These are weighted by capacity: raw stock of 5 out of 10 and 0 out
// of 30 gives 5 / 40 = 0.125, not the average of 0.25.
void FloorPicture::ReadRecipes(const Economy& game) {
    double raw = 0, rawCapacity = 0, shelved = 0, shelfCapacity = 0;
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        const Core::RecipeState& state = game.State().recipes[recipe];
        progress_[recipe] = game.ProducerProgress(recipe);
        unlockedRecipes_[recipe] = state.unlocked;
        // Added up, because recipes that map to the same room share one stock figure.
        roomStock_[Economy::RoomForRecipe(recipe)] += state.ready;
        if (!state.unlocked) continue;
        raw += state.raw;
        rawCapacity += game.RawCapacity(recipe);
        shelved += state.finished;
        shelfCapacity += game.FinishedCapacity(recipe);
    }
    // Without capacity, as when no recipe is unlocked, a fill keeps its initial 0 instead of
    // dividing by zero.
    if (rawCapacity > 0) rawFill_ = raw / rawCapacity;
    if (shelfCapacity > 0) stockFill_ = shelved / shelfCapacity;
}

void FloorPicture::ReadWorkshops(const Economy& game) {
    for (int room = 0; room < Economy::RoomCount; ++room) {
        craftingProgress_[room] = game.ProcessingProgress(room);
        deliveryProgress_[room] = game.DeliveryProgress(room);
        delivering_[room] = Core::BatchTotal(game.State().deliveries[room]) > 0;
        craftingLevels_[room] = game.State().roomProcessors[room].level;
        specializations_[room] = static_cast<int>(game.GetSpecialization(room));
        rareRecipes_[room] = game.IsRareRecipeSelected(room);
    }
}

void FloorPicture::ReadManagers(const Economy& game) {
    // While the shop is closed no manager counts as hired or boosted: the arrays keep their
    // initial false and 0.
    if (!game.IsShopOpen()) return;
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        managerHired_[manager] = game.State().managers[manager].hired;
        managerBoosts_[manager] = game.State().managers[manager].activeRemaining;
    }
}

Presentation::RenderInputs FloorPicture::Inputs(int room) const {
    return {.unlocked = unlocked_,
            .producerProgress = progress_,
            .selling = selling_,
            .rawFill = rawFill_,
            .stockFill = stockFill_,
            .room = room,
            .craftingProgress = craftingProgress_,
            .deliveryProgress = deliveryProgress_,
            .delivering = delivering_,
            .roomStock = roomStock_,
            .craftingLevels = craftingLevels_,
            .specializations = specializations_,
            .rareRecipes = rareRecipes_,
            .theme = theme_,
            .managerHired = managerHired_,
            .managerBoostRemaining = managerBoosts_,
            .unlockedRecipes = unlockedRecipes_};
}

void DressWorkshop(Presentation::PixelWorkshop& workshop, const Core::SaveState& state, std::span<const int> roomThemes,
                   std::span<const int> roomDecor) {
    const Core::ArcaneMasterState& master = state.arcaneMaster;
    workshop.SetCustomization(roomThemes, roomDecor,
                              {master.skin, master.hair, master.robe, master.hat, master.familiar, master.hairstyle});
    workshop.SetLocation(state.activeLocation);
    workshop.SetCounterLevel(state.counter.level);
}

}  // namespace Quorvel::UI
