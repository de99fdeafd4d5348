// The run's screens on keys and a gamepad, and what shows while the hero is down: Esc and the
// pad toggle the pause screen, the offers take 1 to 3 and Enter, the chest takes Enter, "Leave
// run" ends the run through the defeat tally, and an offer or chest screen open at a death comes
// back after the revive. Nothing resumes the run while the hero is down.
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/input/keyboard.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "progression/run_fixture.h"
#include "run_end/end_game_controller.h"
#include "run_end/pause_menu_controller.h"

namespace hf {
namespace {

class RunKeysTest : public test::RunTest {
protected:
    void StartLevel(int heroNumber) {
        engine.RegisterScene(0, "Menu", [](Scene&) {});
        Start(1, heroNumber);
        Step();
        end = EndGameController::Instance;
        pause = PauseMenuController::Instance;
        record = LevelUpUpgradeScript::Instance;
        FocusGroup::ShowMark(false);
    }
    void Press(Key k) {
        engine.keyboard.Press(k);
        Step();
    }
    void Pad(PadButton b) {
        InputSystem::Get()->PressPadButton(b);
        Step();
    }
    static bool Shown(const Handle<GameObject>& o) { return o && o->ActiveInHierarchy(); }
    bool PauseScreenShown() const { return Shown(pause->pauseMenu); }

    EndGameController* end = nullptr;
    PauseMenuController* pause = nullptr;
};

TEST_F(RunKeysTest, EscAndThePadTogglePauseAndAScreenStopsTheRunWithoutIt) {
    StartLevel(1);
    struct Case {
        Key key;
        PadButton pad;
    } toggles[] = {{Key::Escape, PadButton::Count}, {Key::Unknown, PadButton::Start}};
    for (const Case& c : toggles) {
        c.key != Key::Unknown ? Press(c.key) : Pad(c.pad);
        EXPECT_TRUE(PauseScreenShown());
        EXPECT_EQ(engine.time.timeScale, 0);
        Step(3);
        c.key != Key::Unknown ? Press(c.key) : Pad(c.pad);
        EXPECT_FALSE(PauseScreenShown());
        EXPECT_EQ(engine.time.timeScale, 1);
        Step(3);
    }
    Pad(PadButton::Start);
    Pad(PadButton::B);
    EXPECT_FALSE(PauseScreenShown()) << "B closes the pause screen too";

    // The offers stop the run on their own: no pause screen (nor its stats panel) behind them,
    // and no pause control that Esc could press.
    record->LevelUpUpgrade();
    Step(3);
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_FALSE(Shown(pause->pauseButton));
    Press(Key::Escape);
    EXPECT_TRUE(record->OfferScreenOpen());
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_EQ(engine.time.timeScale, 0);
}

TEST_F(RunKeysTest, TheOffersTakeANumberOrArrowsAndEnter) {
    StartWith(1, {1, 2, 3});
    end = EndGameController::Instance;
    pause = PauseMenuController::Instance;
    FocusGroup::ShowMark(false);
    record->LevelUpUpgrade();
    Step(3);
    Press(Key::Num2);
    EXPECT_EQ(record->lastSelectedButton, 2);
    EXPECT_TRUE(record->lastSelectButton->interactable);
    FocusGroup* focus = record->upgradeMenu->Get<FocusGroup>();
    ASSERT_NE(focus->Focused(), nullptr);
    EXPECT_EQ(focus->Focused()->Object().name, "Confirm") << "the choice hands the focus to Confirm";
    Press(Key::Up);
    Press(Key::Right);
    Press(Key::Enter);  // the card right of the middle one, chosen instead
    const int chosen = record->lastSelectedButton;
    EXPECT_EQ(chosen, 3);
    const int id = record->ButtonId(chosen);
    const int before = record->GetLevelOfItem(id);
    Press(Key::Enter);  // the focus went to Confirm with the choice
    EXPECT_FALSE(record->OfferScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_EQ(record->GetLevelOfItem(id), before + 1);
}

TEST_F(RunKeysTest, TheChestIsAcceptedWithEnterOnceItsRewardShows) {
    StartLevel(1);
    record->OpenChest();
    Step();
    EXPECT_FALSE(PauseScreenShown()) << "no stats panel behind the chest";
    Press(Key::Enter);
    EXPECT_TRUE(record->ChestScreenOpen()) << "nothing to press while it opens";
    Wait(3.1f);
    Press(Key::Enter);
    EXPECT_FALSE(record->ChestScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(RunKeysTest, LeavingTheRunShowsTheDefeatTallyAndSavesItsGold) {
    StartLevel(1);
    engine.Settings().SetInt("Gold", 40);
    health->currentGold = 30;
    end->completeLevelGoldAmountData = 500;
    Press(Key::Escape);
    Press(Key::Down);  // shows the focus on the continue control
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_TRUE(Shown(end->finishScreen));
    EXPECT_FALSE(Shown(end->reviveScreen));
    EXPECT_EQ(LineOf(end->levelCompletedText), "14") << "a defeat's title";
    EXPECT_EQ(end->completeLevelGoldAmount, 0) << "no level reward for a run left";
    EXPECT_EQ(engine.report.Get("outcome"), "\"defeat\"");
    EXPECT_EQ(engine.time.timeScale, 0);
    const int earned = end->totalGainedGoldAfterMultiplier;
    EXPECT_GE(earned, 30);
    Press(Key::Enter);  // the tally's Main menu
    Step(3);
    EXPECT_EQ(engine.Settings().GetInt("Gold"), 40 + earned);
}

TEST_F(RunKeysTest, TheOffersOpenAtADeathComeBackPausedAfterTheAdvertRevive) {
    StartLevel(1);
    ScriptAdverts();
    record->LevelUpUpgrade();
    Step(3);
    const std::array<int, 3> offered = record->buttonIds;
    health->Die();
    Step();
    EXPECT_FALSE(record->OfferScreenOpen()) << "not over the fade and the revive";
    Wait(3.05f);
    ASSERT_TRUE(Shown(end->reviveScreen));
    Press(Key::Enter);  // Revive, the advert having loaded
    bool pauseSeen = false;
    for (int frame = 0; frame < 220; ++frame) {
        if (frame % 20 == 0) engine.keyboard.Press(Key::Escape);
        Step();
        pauseSeen = pauseSeen || PauseScreenShown();
    }
    EXPECT_FALSE(pauseSeen) << "no pause screen, and no continue, while the hero stands up";
    EXPECT_FALSE(health->dead);
    EXPECT_TRUE(record->OfferScreenOpen());
    EXPECT_EQ(record->buttonIds, offered) << "the same offers";
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_FALSE(PauseScreenShown());
}

TEST_F(RunKeysTest, AChestOpeningAtADeathComesBackAndStillGivesItsReward) {
    StartLevel(3);  // Artaz: the free revive
    record->OpenChest();
    Wait(1);  // half open
    health->Die();
    Step();
    EXPECT_FALSE(record->ChestScreenOpen());
    Wait(7.2f);
    ASSERT_FALSE(health->dead);
    EXPECT_TRUE(record->ChestScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_TRUE(record->acceptButton->interactable) << "its draw went on meanwhile";
    Press(Key::Enter);
    EXPECT_FALSE(record->ChestScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(RunKeysTest, ArtazsFreeReviveShowsNoPauseScreenAndNothingResumesItEarly) {
    StartLevel(3);
    health->Die();
    Step();
    record->LevelUpUpgrade();  // a gem taken as the hero fell
    bool pauseSeen = false, ranWhileDown = false;
    for (int frame = 0; frame < 360 && health->dead; ++frame) {
        if (frame % 20 == 0) engine.keyboard.Press(Key::Escape);
        if (frame % 20 == 10) InputSystem::Get()->PressPadButton(PadButton::Start);
        Step();
        pauseSeen = pauseSeen || PauseScreenShown();
        ranWhileDown = ranWhileDown || (frame > 160 && health->dead && engine.time.timeScale != 0);
        EXPECT_FALSE(record->OfferScreenOpen()) << "frame " << frame;
    }
    EXPECT_FALSE(pauseSeen);
    EXPECT_FALSE(ranWhileDown);
    EXPECT_FALSE(health->dead);
    Wait(4.2f);
    EXPECT_TRUE(record->OfferScreenOpen()) << "the level-up waited for the hero";
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_FALSE(PauseScreenShown());
}

}  // namespace
}  // namespace hf
