// Pausing the run from the HUD: the pause control, the pause screen with its stats panel and the
// continue control; pauses do not nest.
#include "platform/input/keyboard.h"
#include "platform/ui/button.h"
#include "run_end/pause_menu_controller.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

// Hud searches the active scene, so it needs Start first. Shown takes a missing object as not
// shown, which is why the hidden pause button is also checked as shown after the resume.
class PauseTest : public test::LevelTest {
protected:
    GameObject* Hud(const char* path) { return engine.ActiveScene().Find(std::string("HUD/") + path); }
    bool Shown(GameObject* o) { return o && o->ActiveInHierarchy(); }
};

// If pauses were counted, the second PauseGame would need a second ResumeGame and timeScale would
// still be 0 at the end.
TEST_F(PauseTest, TwoPausesAndOneResumeLeaveTheRunGoing) {
    Start(1);
    PauseMenuController& pause = *PauseMenuController::Instance;
    GameObject* button = Hud("PauseButton");
    pause.PauseGame();
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_FALSE(Shown(button));
    GameObject* menu = pause.pauseMenu.Get();
    EXPECT_TRUE(Shown(menu));
    EXPECT_TRUE(Shown(pause.continueButton.Get()));
    EXPECT_TRUE(Shown(menu->Find("Panel/StatsPanel"))) << "the stats panel is on the pause screen";
    pause.PauseGame();
    pause.ResumeGame();
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(Shown(button));
}

TEST_F(PauseTest, EscapePressesThePauseControlAndContinueResumes) {
    Start(1);
    PauseMenuController& pause = *PauseMenuController::Instance;
    float clock = 0;
    Step(5);
    engine.keyboard.Press(Key::Escape);
    // The key press takes effect during a step, so the pause is looked for only after this one.
    Step();
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_TRUE(Shown(pause.pauseMenu.Get()));
    // Read once the pause holds: twenty more steps must add nothing to the scaled clock. The click
    // then resumes at once, with no step in between.
    clock = float(engine.time.time);
    Step(20);
    EXPECT_EQ(float(engine.time.time), clock) << "the run stands still";
    pause.continueButton->Get<Button>()->Click();
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_FALSE(Shown(pause.pauseMenu.Get()));
}

}  // namespace
}  // namespace hf
