/*
 * Lights the marks in list order; an empty handle still uses up its turn.
 */
#include "menus/gem_controller_main_menu.h"

#include "platform/core/game_object.h"

namespace hf {

void GemControllerMainMenu::OpenGem() {
    if (nextGemToOpen >= 0 && size_t(nextGemToOpen) < gems.size())
        if (GameObject* gem = gems[size_t(nextGemToOpen)].Get()) gem->SetActive(true);
    ++nextGemToOpen;
}

}  // namespace hf
