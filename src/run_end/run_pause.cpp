/*
 * Stops or restarts the run through the live pause menu, or else sets the time scale to 0 or 1
 * itself.
 */
#include "run_end/run_pause.h"

#include "platform/core/engine.h"

#if __has_include("run_end/pause_menu_controller.h")
#include "run_end/pause_menu_controller.h"
// Without that header only the time scale fallback is compiled.
#define HF_HAVE_PAUSE_MENU 1
#endif

namespace hf {

void PauseRun() {
#ifdef HF_HAVE_PAUSE_MENU
    if (PauseMenuController::Instance) return PauseMenuController::Instance->PauseGame();
#endif
    Time().timeScale = 0;
}

void ResumeRun() {
#ifdef HF_HAVE_PAUSE_MENU
    if (PauseMenuController::Instance) return PauseMenuController::Instance->ResumeGame();
#endif
    Time().timeScale = 1;
}

}  // namespace hf
