#pragma once

// The vocabulary that screens are laid out in. An `Element` finds or adds an object and places it; a style function
// gives it a role and hands it back, so that a page reads as its design:
//
//     Heading(page["Goal title"].At(0, 0, 592, 32));
//     const Element card = Card(page.Add("Reward card").At(0, 48, 592, 96).ToBack());
//     Picture(card.Add("Coin").At(24, 32, 32, 32), "gold");
//     Figure(page["Goal reward"].MoveInto(card).At(72, 0, 320, 96)).Colour(Palette.gold);
//     RewardButton(page["ClaimButton"].At(0, 160, 592, 56), "gift");
//
// Place first, then style. Keep to the 8-unit grid: 24 inside a panel, 16 inside a card and between groups, 8 between
// the members of a group. Buttons are 56 or 48 high, and 64 square when they float over the shop.

#include "Authoring/Look/Buttons.h"
#include "Authoring/Look/Element.h"
#include "Authoring/Look/PageSizes.h"
#include "Authoring/Look/Surfaces.h"
#include "Authoring/Look/Theme.h"
#include "Authoring/Look/Typography.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiCanvas.h"
