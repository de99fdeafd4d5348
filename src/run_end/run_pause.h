#pragma once
// Every screen that interrupts the run (offers, chests, the end of the run) pauses and resumes
// through the pause menu, so one resume ends every pause whoever started it. A scene without a
// pause menu (a test's) pauses by the time scale alone.
namespace hf {

void PauseRun();
void ResumeRun();

}  // namespace hf
