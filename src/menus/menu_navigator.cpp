/*
 * Shows one of the menu's pages at a time by setting all three again on each change, tab colours
 * included.
 */
#include "menus/menu_navigator.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace hf {

void MenuNavigator::ShowPage(Page page) {
    current = page;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (GameObject* p = pages[i].Get()) p->SetActive(int(i) == page);
        if (Image* tab = tabs[i].Get()) tab->color = int(i) == page ? activeTab : idleTab;
    }
}

}  // namespace hf
