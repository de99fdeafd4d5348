#pragma once
// Stops and restarts the run. Bound to the HUD's pause control and the pause screen's continue
// control (Esc and a gamepad's Start open it, Esc and B close it); every screen that interrupts
// the run (offers, chests, the end of the run) stops it through InterruptGame, which leaves the
// pause screen shut. Pauses do not nest: one ResumeGame ends them all.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "progression/run_pause.h"

namespace hf {

class PauseMenuController : public Component, public RunPauser {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    // The level's controller, for the screens that pause the run.
    static inline PauseMenuController* Instance = nullptr;

    Handle<GameObject> pauseMenu;       // the pause screen
    Handle<GameObject> pauseButton;     // the in-run pause control
    Handle<GameObject> continueButton;  // the pause screen's continue control

    void OnCreate() override;
    void OnDestroy() override;

    void PauseGame() override;
    void InterruptGame() override;
    void ResumeGame() override;
    bool Paused() const { return paused_; }  // the pause screen is open

private:
    bool paused_ = false;
};

}  // namespace hf
