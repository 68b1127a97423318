/*
 * Ties each page to its two layout functions and runs them. ClassicPages goes through the page
 * numbers and places the pages that the given panel contains; LayOutPages goes through
 * UI::PageRows and restyles those that belong to the requested kind of screen. Both reach the
 * functions through one table, which is checked at compile time. A new page needs its two
 * declarations, its definitions and a row in that table.
 */
#include <algorithm>
#include <array>

#include "Authoring/Scenes/Layouts.h"
#include "UI/Pages/PopupFrame.h"

namespace Quorvel::Authoring {

// Each page's two looks, in the source file named for the page's layout.
void ClassicStationPage(const ClassicLook& look, Element page);
void ClassicManagersPage(const ClassicLook& look, Element page);
void ClassicGoalsPage(const ClassicLook& look, Element page);
void ClassicFlowPage(const ClassicLook& look, Element page);
void ClassicJournalPage(const ClassicLook& look, Element page);
void ClassicOrdersPage(const ClassicLook& look, Element page);
void ClassicWorkshopPage(const ClassicLook& look, Element page);
void ClassicRecipesPage(const ClassicLook& look, Element page);
void ClassicBoutiquePage(const ClassicLook& look, Element page);
void ClassicSettingsPage(const ClassicLook& look, Element page);
void ClassicCloudPage(const ClassicLook& look, Element page);
void ClassicDecoratePage(const ClassicLook& look, Element page);
void LayOutStationPage(const ScreenDraft& draft);
void LayOutManagersPage(const ScreenDraft& draft);
void LayOutGoalsPage(const ScreenDraft& draft);
void LayOutFlowPage(const ScreenDraft& draft);
void LayOutJournalPage(const ScreenDraft& draft);
void LayOutOrdersPage(const ScreenDraft& draft);
void LayOutWorkshopPage(const ScreenDraft& draft);
void LayOutRecipesPage(const ScreenDraft& draft);
void LayOutBoutiquePage(const ScreenDraft& draft);
void LayOutSettingsPage(const ScreenDraft& draft);
void LayOutCloudPage(const ScreenDraft& draft);
void LayOutDecoratePage(const ScreenDraft& draft);

namespace {

using UI::Page;

// One page and its pair of builders. The classic one is given the page element to fill, while the
// glass one is given the draft and finds the page's root itself.
struct PageLayout {
    Page page;
    void (*classic)(const ClassicLook& look, Element page);
    void (*glass)(const ScreenDraft& draft);
};

constexpr std::array PageLayouts{
    PageLayout{Page::Station, ClassicStationPage, LayOutStationPage},
    PageLayout{Page::Managers, ClassicManagersPage, LayOutManagersPage},
    PageLayout{Page::Goals, ClassicGoalsPage, LayOutGoalsPage},
    PageLayout{Page::Flow, ClassicFlowPage, LayOutFlowPage},
    PageLayout{Page::Journal, ClassicJournalPage, LayOutJournalPage},
    PageLayout{Page::Orders, ClassicOrdersPage, LayOutOrdersPage},
    PageLayout{Page::Workshop, ClassicWorkshopPage, LayOutWorkshopPage},
    PageLayout{Page::Recipes, ClassicRecipesPage, LayOutRecipesPage},
    PageLayout{Page::Boutique, ClassicBoutiquePage, LayOutBoutiquePage},
    PageLayout{Page::Settings, ClassicSettingsPage, LayOutSettingsPage},
    PageLayout{Page::Cloud, ClassicCloudPage, LayOutCloudPage},
    PageLayout{Page::Decorate, ClassicDecoratePage, LayOutDecoratePage},
};

// The right number of rows is not enough, as one page could stand twice and another be left out.
// Counting exactly one row for each number from 0 to PageCount - 1 rules out both.
constexpr bool LayoutsCoverEveryPage() {
    if (std::ssize(PageLayouts) != UI::PageCount) return false;
    for (int index = 0; index < UI::PageCount; ++index) {
        if (std::ranges::count(PageLayouts, static_cast<Page>(index), &PageLayout::page) != 1) return false;
    }
    return true;
}
static_assert(LayoutsCoverEveryPage(), "Give each page one row in PageLayouts.");

const PageLayout& LayoutOf(Page page) {
    // The result of the search is dereferenced without a test for the end. The assertion above
    // guarantees a row for the numbered pages, so a value outside them must not be passed.
    return *std::ranges::find(PageLayouts, page, &PageLayout::page);
}

}  // namespace

void ClassicPages(const ClassicLook& look, Element panel) {
    for (int index = 0; index < UI::PageCount; ++index) {
        const auto page = static_cast<Page>(index);
        // A panel need not hold all the pages, so those whose root is absent are passed over.
        if (!panel.Object().Child(UI::PageRootName(page))) continue;
        // The page functions count their coordinates from this rectangle's corner, and their
        // full-width parts use its width of 584.
        LayoutOf(page).classic(look, look.Rect(panel, UI::PageRootName(page), {28, 120, 584, 546}));
    }
}

void LayOutPages(const ScreenDraft& draft, bool titleScreenPages) {
    for (const UI::PageRow& row : UI::PageRows) {
        // One call handles one group, so true and false together cover all the rows. There is no
        // test for an absent page here, so the flag has to suit the draft's screen.
        if (row.onTitleScreen == titleScreenPages) LayoutOf(row.page).glass(draft);
    }
}

}  // namespace Quorvel::Authoring
