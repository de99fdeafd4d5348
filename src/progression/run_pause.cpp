/*
 * Forwards a pause or resume to the registered pauser, or sets the time scale to 0 or 1 when there
 * is none.
 */
#include "progression/run_pause.h"

#include "platform/core/engine.h"

namespace hf {

namespace {
RunPauser* current = nullptr;
}

void SetRunPauser(RunPauser* pauser) {
    current = pauser;
}

RunPauser* CurrentRunPauser() {
    return current;
}

void PauseRun() {
    if (current) return current->InterruptGame();
    Time().timeScale = 0;
}

void ResumeRun() {
    if (current) return current->ResumeGame();
    Time().timeScale = 1;
}

}  // namespace hf
