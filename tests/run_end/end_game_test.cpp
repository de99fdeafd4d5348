// The end of a run: revives, the defeat and victory screens, the gold tally, the unlocks and
// the way back to the menu.
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/input/dev_keys.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/run_fixture.h"
#include "run_end/end_game_controller.h"
#include "run_end/screen_fade.h"

namespace hf {
namespace {

// Starts a run at a given level and hero, then lets the tests drive its EndGameController
// directly. A test calls StartLevel before anything that uses end or health, and may call it again
// for a fresh run.
class EndTest : public test::RunTest {
protected:
    void StartLevel(int level, int heroNumber) {
        // The main menu stands in as an empty scene (the game's goes straight on to level 1).
        engine.RegisterScene(0, "Menu", [](Scene&) {});
        Start(level, heroNumber);
        Step();  // the interstitial made at the first frame has loaded
        // Read again at every start, so that end refers to the controller of the current run and
        // not of an earlier one.
        end = EndGameController::Instance;
    }
    // An empty handle counts as not shown, and so does an object that is active itself but has an
    // inactive parent.
    bool Shown(const Handle<GameObject>& o) const { return o && o->ActiveInHierarchy(); }
    std::string Row(int i) const { return end->goldAmountTexts[size_t(i)]->text; }
    // Level 7, 120 coins, 9 minutes, 2 evolutions, gold income 1.25, completion reward 100.
    void TallyRun() {
        // Writes through health and end, so it needs StartLevel first. The gains come to 120 + 7x5
        // + 9x5 + 2x20 = 240 before any completion reward.
        health->level = 7;
        health->currentGold = 120;
        health->evolvedWepNumber = 2;
        health->goldIncomeMultiplier = 1.25f;
        end->minutes = 9;
        end->completeLevelGoldAmountData = 100;
    }

    EndGameController* end = nullptr;
};

TEST_F(EndTest, TheDefeatTallyCountsLevelCoinsMinutesAndEvolutions) {
    StartLevel(1, 1);
    engine.Settings().SetInt("Gold", 50);
    TallyRun();
    end->gameLost = true;
    end->SetFinishScreen();
    EXPECT_FLOAT_EQ(end->totalGainedGold, 240);
    // 240 x 1.25 = 300. The reward of 100 set by TallyRun is left out because the run was lost.
    EXPECT_EQ(end->totalGainedGoldAfterMultiplier, 300);
    EXPECT_EQ(end->completeLevelGoldAmount, 0);
    EXPECT_EQ(LineOf(end->levelCompletedText), "14");
    const char* rows[] = {"50", "120", "7x5=35", "9x5=45", "2x20=40", "0", "240x1.25=300", "50+300=350"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Row(i), rows[i]) << i;
}

TEST_F(EndTest, TheVictoryTallyAddsTheCompletionRewardAndRevealsRowByRow) {
    StartLevel(1, 1);
    TallyRun();
    end->GameSuccessfullyFinished();
    EXPECT_EQ(engine.time.timeScale, 0);
    // The time scale is 0 from here on, so the screen and the rows below have to advance on
    // unscaled time.
    Wait(3.05f);
    EXPECT_TRUE(Shown(end->finishScreen));
    EXPECT_FALSE(Shown(end->continueButton));
    EXPECT_EQ(end->totalGainedGoldAfterMultiplier, 425);
    // The completion reward joins the sum before the multiplier: (240 + 100) x 1.25 = 425, not 300
    // + 100.
    EXPECT_FLOAT_EQ(end->totalGainedGold, 340);
    EXPECT_EQ(Row(6), "340x1.25=425");
    EXPECT_EQ(LineOf(end->levelCompletedText), "15");
    // One row appears every 0.4 s. The extra 0.05 s of the first wait keeps each check just past a
    // reveal instead of right on it, where rounding could decide the count.
    for (int shown = 0; shown <= 8; ++shown) {
        int visible = 0;
        for (auto& row : end->goldStatTexts) visible += row->ActiveSelf();
        EXPECT_EQ(visible, shown) << "after " << shown * 0.4f << " s";
        Wait(0.4f);
    }
    // Report values are compared as JSON text, so a string carries its quotes and a number does
    // not.
    EXPECT_EQ(engine.report.Get("outcome"), "\"victory\"");
    EXPECT_EQ(engine.report.Get("gold"), "425");
}

TEST_F(EndTest, LeavingSavesTheGoldOnlyWhenAskedAndOnlyOnce) {
    StartLevel(1, 1);
    TallyRun();
    engine.Settings().SetInt("Gold", 10);
    end->gameLost = true;
    end->SetFinishScreen();
    // The argument decides about saving: 0 leaves the stored 10 as it was, 1 adds the 300 gained.
    end->TurnToMenuButton(0);
    EXPECT_EQ(engine.Settings().GetInt("Gold"), 10);

    StartLevel(1, 1);
    TallyRun();
    auto& ads = ScriptAdverts();
    ads.outcome = ScriptedAdProvider::Outcome::Hold;
    // Loaded again after the scripted outcome is set, and given a frame to arrive, so that the
    // advert shown on leaving is the one that stays open.
    end->interstitialAd->LoadAd();
    Step();
    end->gameLost = true;
    end->SetFinishScreen();
    end->TurnToMenuButton(1);
    // The second press must change nothing: 10 + 300 = 310, where a double payment would give 610.
    end->TurnToMenuButton(1);
    EXPECT_EQ(engine.Settings().GetInt("Gold"), 310);
    Step(10);
    EXPECT_EQ(engine.ActiveSceneIndex(), 1) << "waits for the interstitial to close";
    // Closing the held advert is what releases the scene change; ten frames alone did not.
    ads.FinishHeld(false);
    Step(3);
    EXPECT_EQ(engine.ActiveSceneIndex(), 0) << "the main menu";
    EXPECT_EQ(engine.Settings().GetInt("Gold"), 310);
    EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(EndTest, AnInterstitialThatDidNotLoadIsSkipped) {
    StartLevel(1, 1);
    ScriptAdverts().fill = false;
    end->interstitialAd->LoadAd();
    Step();
    // The failed load is remembered in this flag, so leaving has no advert to wait for and reaches
    // scene 0 within two frames.
    EXPECT_TRUE(end->adShowFailed);
    end->TurnToMenuButton(1);
    Step(2);
    EXPECT_EQ(engine.ActiveSceneIndex(), 0);
}

TEST_F(EndTest, AVictoryWritesTheUnlocksAndNeverLowersTheOpenedLevels) {
    StartLevel(1, 2);  // Mira
    engine.Settings().SetInt("OpenedLevels", 3);
    end->GameSuccessfullyFinished();
    Wait(3.1f);
    for (const char* key :
         {"CanBuyTedoras", "CanBuyRavenSwordmaster", "CanBuyArakin", "CanBuyRavenlord", "CanBuyBarent", "BarentIsOpen"})
        EXPECT_EQ(engine.Settings().GetInt(key), 1) << key;
    // Winning level 1 would open level 2, but 3 is already stored and the higher value stays.
    EXPECT_EQ(engine.Settings().GetInt("OpenedLevels"), 3);

    // Cleared so that a 1 found later could only have been written by the second victory.
    engine.Settings().SetInt("CanBuyTedoras", 0);
    engine.Settings().SetInt("CanBuyBarent", 0);
    StartLevel(2, 1);
    end->GameSuccessfullyFinished();
    Wait(3.1f);
    EXPECT_EQ(engine.Settings().GetInt("OpenedLevels"), 3);
    EXPECT_EQ(engine.Settings().GetInt("CanBuyTedoras"), 0) << "only the first level offers heroes";
    EXPECT_EQ(engine.Settings().GetInt("CanBuyBarent"), 0) << "only Arakin and Mira open Barent";

    // With only level 1 open, the same victory does raise the value, to 2.
    engine.Settings().SetInt("OpenedLevels", 1);
    StartLevel(1, 1);
    end->GameSuccessfullyFinished();
    Wait(3.1f);
    EXPECT_EQ(engine.Settings().GetInt("OpenedLevels"), 2);
}

TEST_F(EndTest, ArtazRevivesFreeOnceThenMeetsTheReviveScreen) {
    StartLevel(1, 3);
    health->Die();
    Wait(3.05f);
    EXPECT_FALSE(Shown(end->reviveScreen)) << "the free revive needs no screen";
    EXPECT_FALSE(Shown(end->endGameScreen));
    Wait(4);
    EXPECT_FALSE(health->dead);
    EXPECT_FLOAT_EQ(health->Health, health->MaxHealth);
    EXPECT_EQ(health->bedavaCanlanmaSayisi, 0);
    // The free revive uses up its own counter and leaves canRevive set, which is why the second
    // death still offers the revive screen instead of going straight to the finish screen.
    EXPECT_TRUE(health->canRevive);
    Wait(0.1f);
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_TRUE(Shown(end->gameControllerCanvas));
    EXPECT_FLOAT_EQ(end->deathScreen->Alpha(), 0);

    health->Die();
    Wait(3.05f);
    EXPECT_TRUE(Shown(end->reviveScreen));
    EXPECT_FALSE(Shown(end->finishScreen));
    EXPECT_TRUE(end->gameLost);
    EXPECT_EQ(engine.time.timeScale, 0);
}

TEST_F(EndTest, TheAdvertReviveStandsTheHeroUpOnceAndTheNextDeathEndsTheRun) {
    StartLevel(1, 1);
    ScriptAdverts();
    health->Die();
    Wait(3.05f);
    ASSERT_TRUE(Shown(end->reviveScreen));
    EXPECT_TRUE(end->reviveButton->interactable) << "its advert has loaded";
    end->reviveButton->Click();
    Step(2);
    EXPECT_FALSE(Shown(end->endGameScreen));
    Wait(4.2f);
    EXPECT_FALSE(health->dead);
    // Unlike the free revive, the advert one clears canRevive, so the next death skips the offer
    // and reports a defeat.
    EXPECT_FALSE(health->canRevive);
    EXPECT_EQ(engine.time.timeScale, 1);

    health->Die();
    Wait(3.05f);
    EXPECT_FALSE(Shown(end->reviveScreen));
    EXPECT_TRUE(Shown(end->finishScreen));
    EXPECT_EQ(engine.report.Get("outcome"), "\"defeat\"");
}

TEST_F(EndTest, AReviveAdvertThatFailsLeavesOnlyGivingUp) {
    StartLevel(1, 1);
    ScriptAdverts().outcome = ScriptedAdProvider::Outcome::FailToShow;
    health->Die();
    Wait(3.05f);
    // Calls the handler directly instead of clicking. The advert fails to show, so the hero stays
    // dead, the button is disabled and the end screen remains until GiveUpButton moves on to the
    // tally.
    end->ReviveButton();
    Step(2);
    EXPECT_FALSE(end->reviveButton->interactable);
    EXPECT_TRUE(Shown(end->endGameScreen));
    EXPECT_TRUE(health->dead);
    end->GiveUpButton();
    EXPECT_TRUE(Shown(end->finishScreen));
    EXPECT_FALSE(Shown(end->reviveScreen));
}

TEST_F(EndTest, F8RunsTheDefeatFlowWithoutKillingTheHero) {
    StartLevel(1, 1);
    SetDevKeys(true);
    engine.keyboard.Press(Key::F8);
    Step();
    EXPECT_FALSE(Shown(end->gameControllerCanvas));
    Wait(3.05f);
    // The switch is not part of the engine object, so it is turned off before the checks and does
    // not carry over into later tests.
    SetDevKeys(false);
    EXPECT_TRUE(Shown(end->endGameScreen));
    EXPECT_TRUE(Shown(end->reviveScreen));
    // The key starts only the end sequence: the screens appear and time stops, while the hero
    // keeps full health.
    EXPECT_FALSE(health->dead);
    EXPECT_FLOAT_EQ(health->Health, health->MaxHealth);
    EXPECT_EQ(engine.time.timeScale, 0);
}

}  // namespace
}  // namespace hf
