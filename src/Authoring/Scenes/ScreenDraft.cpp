/*
 * Finds a page's root object by the name that UI::PageRootName gives it, and throws when there is
 * none.
 */
#include "Authoring/Scenes/ScreenDraft.h"

#include "Base/Errors.h"
#include "UI/Pages/PopupFrame.h"

namespace Quorvel::Authoring {

UiRect& ScreenDraft::PageRoot(UI::Page page) const {
    const std::string name = UI::PageRootName(page);
    UiRect* found = root.Find<UiRect>(name);
    if (!found) throw InvalidOperationException("This screen has no " + name + ".");
    return *found;
}

}  // namespace Quorvel::Authoring
