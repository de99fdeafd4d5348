#pragma once
// Every screen that interrupts the run (offers, chests, the end of the run) pauses and resumes
// through these two operations. The level's pause menu takes them over while it lives, so one
// resume ends every pause whoever started it; a scene without one (a test's) pauses by the time
// scale alone.
//
//     PauseRun();            // the offer screen opens (the pause screen stays shut)
//     ResumeRun();           // an offer was taken
namespace hf {

// What the pause menu does on a pause and a resume (it shows and hides its controls too).
// PauseGame is the player's pause and shows the pause screen; InterruptGame is a screen's and
// only stops the run and takes the pause control away, so nothing shows behind that screen.
class RunPauser {
public:
    virtual void PauseGame() = 0;
    virtual void InterruptGame() = 0;
    virtual void ResumeGame() = 0;

protected:
    ~RunPauser() = default;
};

void PauseRun();
void ResumeRun();

// The pause menu registers itself while it lives; nullptr goes back to the time scale alone.
void SetRunPauser(RunPauser* pauser);
RunPauser* CurrentRunPauser();

}  // namespace hf
