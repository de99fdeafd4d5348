/*
 * Switches the time scale between 0 and 1 and sets the pause screen and its controls to match. The
 * controller registers as the run's pauser on creation and withdraws on destruction if still
 * registered.
 */
#include "run_end/pause_menu_controller.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hf {

namespace {
void Show(Handle<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void PauseMenuController::OnCreate() {
    Instance = this;
    SetRunPauser(this);
}

void PauseMenuController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (CurrentRunPauser() == this) SetRunPauser(nullptr);
}

void PauseMenuController::PauseGame() {
    Time().timeScale = 0;
    paused_ = true;
    Show(pauseMenu, true);
    Show(pauseButton, false);
    Show(continueButton, true);
}

void PauseMenuController::InterruptGame() {
    Time().timeScale = 0;
    // Time stops here too, yet Paused() stays false because the pause screen is shut.
    paused_ = false;
    Show(pauseMenu, false);
    Show(pauseButton, false);
}

void PauseMenuController::ResumeGame() {
    Time().timeScale = 1;
    paused_ = false;
    Show(pauseMenu, false);
    Show(pauseButton, true);
    Show(continueButton, false);
}

}  // namespace hf
