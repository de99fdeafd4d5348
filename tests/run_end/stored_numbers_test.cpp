// Numbers from the settings file that feed the run's arithmetic: whatever the file holds, the
// tally and the hero's set-up stay in range (these overflowed before, UBSan saw it at the tally).
#include <climits>

#include "hero/char_health.h"
#include "save/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "progression/run_fixture.h"
#include "run_end/end_game_controller.h"

namespace hf {
namespace {

// Puts extreme numbers into the settings and the hero's gold, lets the run's own code work with
// them and checks that results stop at a limit instead of wrapping; one test counts saves.
// StartLevel registers an empty scene 0 for the way back to the menu, starts the level and fetches
// the controller, so it comes before any use of end or health, and again once changed settings are
// to take effect.
class StoredNumbers : public test::RunTest {
protected:
    void StartLevel(int heroNumber = 1) {
        engine.RegisterScene(0, "Menu", [](Scene&) {});
        Start(1, heroNumber);
        Step();
        end = EndGameController::Instance;
    }
    EndGameController* end = nullptr;
};

TEST_F(StoredNumbers, GoldNearTheLimitSaturatesInTheTallyAndTheSave) {
    StartLevel();
    // 2147483600 is 47 below INT_MAX, so a gain above 47 would overflow a plain int sum.
    engine.Settings().SetInt("Gold", 2147483600);
    health->level = 7;
    health->currentGold = 120;
    end->gameLost = true;
    end->SetFinishScreen();
    // The gain is shown in full and only the sum is capped, so the three figures need not add up.
    EXPECT_EQ(end->goldAmountTexts[7]->text,
              "2147483600+" + std::to_string(end->totalGainedGoldAfterMultiplier) + "=" + std::to_string(INT_MAX));
    end->TurnToMenuButton(1);
    EXPECT_EQ(engine.Settings().GetInt("Gold"), INT_MAX);
}

TEST_F(StoredNumbers, AVictorysUnlocksAreSavedOnceAtTheEndOfTheFrame) {
    StartLevel(2);  // Mira: a first-level victory writes seven keys
    end->GameSuccessfullyFinished();
    // The unlocks come some frames after the victory, so the loop steps until they show, for 300
    // frames at most. The save count is taken afresh before each step, so the comparison covers
    // just the frame that wrote them.
    for (int i = 0; i < 300 && engine.Settings().Get(saved::OpenedLevels) < 2; ++i) {
        const int64_t before = engine.Settings().SaveCount();
        Step();
        if (engine.Settings().Get(saved::OpenedLevels) == 2) {
            EXPECT_EQ(engine.Settings().SaveCount(), before + 1) << "one save for the frame's writes";
        }
    }
    // Needed after the loop too: if 300 frames pass without an unlock, nothing inside it was
    // compared.
    EXPECT_EQ(engine.Settings().Get(saved::OpenedLevels), 2);
    EXPECT_EQ(engine.Settings().Get(saved::BarentIsOpen), 1);
    EXPECT_FALSE(engine.Settings().HasUnsavedChanges());
}

TEST_F(StoredNumbers, TheHerosRunGoldSaturates) {
    StartLevel();
    // Adding 10 would pass the limit by 5.
    health->currentGold = INT_MAX - 5;
    health->GetSikke(10);
    EXPECT_EQ(health->currentGold, INT_MAX);
}

TEST_F(StoredNumbers, UpgradeLevelsOutsideTheirRangeApplyAsTheNearestValidLevel) {
    struct Case {
        const char* key;
        int stored;
    } cases[] = {{"HasStrongBody", INT_MIN}, {"HasStrongBody", INT_MAX}, {"HasPuchOfGreed", INT_MAX},
                 {"HasPuchOfGreed", -9},     {"HasMagnet", 1 << 30},     {"HasBracersOfPower", INT_MIN}};
    StartLevel();
    // Taken with the settings untouched, so the checks below test differences and not the hero's
    // base numbers.
    const float baseHealth = health->MaxHealth, baseGreed = health->goldIncomeMultiplier,
                baseMagnet = health->pickUpRangeMultiplier, baseDamage = health->damageMultiplier;
    for (const Case& c : cases) {
        // The settings outlive StartLevel, so the upgrade of the case before would still count
        // without this.
        for (const char* key : {"HasStrongBody", "HasPuchOfGreed", "HasMagnet", "HasBracersOfPower"})
            engine.Settings().SetInt(key, 0);
        engine.Settings().SetInt(c.key, c.stored);
        StartLevel();
        // A stored level below zero adds nothing, as level 0 does; one far too high adds what the
        // top level gives, such as 100 health for HasStrongBody.
        const bool high = c.stored > 0;
        EXPECT_FLOAT_EQ(health->MaxHealth, baseHealth + (c.key == std::string("HasStrongBody") && high ? 100 : 0))
            << c.key << " " << c.stored;
        EXPECT_FLOAT_EQ(health->goldIncomeMultiplier,
                        baseGreed + (c.key == std::string("HasPuchOfGreed") && high ? 1.0f : 0))
            << c.key << " " << c.stored;
        EXPECT_FLOAT_EQ(health->pickUpRangeMultiplier,
                        baseMagnet + (c.key == std::string("HasMagnet") && high ? 0.5f : 0))
            << c.key << " " << c.stored;
        // HasBracersOfPower is stored only as INT_MIN, so no case raises the damage.
        EXPECT_FLOAT_EQ(health->damageMultiplier, baseDamage) << c.key << " " << c.stored;
    }
}

}  // namespace
}  // namespace hf
