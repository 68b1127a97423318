/*
 * Supplies the words of the guided tour as plain functions of the step, the shop's state and the
 * layout. Nothing is stored, so the same arguments give the same text. Instruction breaks its
 * lines by hand, with the heading first, and Reflow depends on that form when it joins the lines
 * below the heading.
 */
#include "UI/Gameplay/TourLessons.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvel::UI::TourLessons {

const char* WelcomeIntro(bool shopOpen) {
    return shopOpen
               ? "Take another look around your quorvel.\nYour business keeps working while you explore."
               : "Let's look around before opening the doors.\nYour new shop waits for you to finish this short tour.";
}

const char* WelcomePromise(bool shopOpen) {
    return shopOpen ? "Replay the guide without spending gold or resetting anything.\n"
                      "Your helpers, upgrades and progress stay with you."
                    : "No ingredients, crafting, sales or offline income yet.\n"
                      "You choose OPEN MY SHOP at the end to begin.";
}

std::string StepLabel(int step, bool shopOpen) {
    // The last step is not counted: with LastStep at 6, step 2 reads "STEP 2 / 5" and step 6 reads
    // "READY!".
    const std::string label = step == LastStep ? "READY!" : fmt::format("STEP {} / {}", step, LastStep - 1);
    // While the shop is closed a second line says so, as in "STEP 2 / 5" with "CLOSED" below it.
    return shopOpen ? label : label + "\nCLOSED";
}

// Returns string literals, which live as long as the program, so the caller has nothing to free.
// Only step 1 depends on the layout, and only the closing text on whether the shop is open.
const char* Instruction(int step, bool shopOpen, bool glassLayout) {
    switch (step) {
        case 1:
            return glassLayout ? "GATHER INGREDIENTS\n"
                                 "Tap Moonleaf to open its station details. Compare the next\n"
                                 "production rate, then choose Upgrade when you're ready."
                               : "GATHER INGREDIENTS\n"
                                 "Tap Moonleaf to see its name, level and materials.\n"
                                 "Choose the upgrade icon in its card to improve production.";
        case 2:
            return "CRAFT SOMETHING MAGICAL\n"
                   "Select the brewing bench, then open its workshop options.\n"
                   "Recipes and specialization live here; modes unlock at level 10.";
        case 3:
            return "SEND YOUR GOODS TO THE SHOP\n"
                   "Finished batches wait for a courier. Each workshop handles\n"
                   "its own crafting and delivery, even while you visit elsewhere.";
        case 4:
            return "SELL, EARN AND FILL ORDERS\n"
                   "The counter sells delivered goods. Orders fill as you sell;\n"
                   "collect their rewards for bonus gold, gems and rare recipes.";
        case 5:
            return "GROW YOUR WORLD\n"
                   "Use the left and right arrows to visit each room. Open\n"
                   "more products for scrolls, staffs, charms and crystals.";
        // Takes LastStep and also any number outside 1 to 5, so the result is never null. A lesson
        // added before the end needs its own case and a higher LastStep, or it would show this
        // closing text. The gold in the text is part of the literal and is not read from the game.
        default:
            return shopOpen ? "YOU'RE READY\n"
                              "Keep improving your shop at your own pace. Your business\n"
                              "has continued working during this replay."
                            : "READY TO OPEN?\n"
                              "You still have your full 40 gold. Open the shop to start\n"
                              "gathering, crafting, deliveries and your first sale.";
    }
}

// Takes the string by value and edits that copy. "A\nB\nC" becomes "A\nB C": the first break stays
// and each later one turns into a space.
std::string Reflow(std::string instruction) {
    const auto headingEnd = std::ranges::find(instruction, '\n');
    // Text without a break is left alone, because stepping one past its end would be invalid.
    if (headingEnd != instruction.end()) std::replace(headingEnd + 1, instruction.end(), '\n', ' ');
    return instruction;
}

}  // namespace Quorvel::UI::TourLessons
