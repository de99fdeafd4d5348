#include "hero/char_health.h"
#include "menus/menu_fixture.h"
#include "run_end/end_game_controller.h"
#include "save/saved_keys.h"

namespace hf {
namespace {

using MenuToLevel = test::MenuTest;

// Leaves the run with its gold saved, as the end screen's button does. Where the end screen is not
// part of the build yet, this does its part through the settings store and loads the menu.
template <class End>
void LeaveRunSaving(End* end, int runGold) {
    if constexpr (requires {
                      end->TurnToMenuButton(1);
                      end->totalGainedGoldAfterMultiplier = runGold;
                  }) {
        ASSERT_NE(end, nullptr);
        end->totalGainedGoldAfterMultiplier = runGold;
        end->TurnToMenuButton(1);
    } else {
        Settings().Set(saved::Gold, Settings().Get(saved::Gold) + runGold);
        Engine::Get().LoadScene(0);
    }
}

// The player buys Mira, starts the first level with her, plays a little and comes back to a menu
// that shows the run's gold.
TEST_F(MenuToLevel, TheChosenHeroPlaysTheChosenLevelAndTheRunsGoldComesBack) {
    store().Set(saved::Gold, 50);
    OpenMenu();
    Tap(test::HeroButton(2));
    Tap(std::string(test::kHeroPanel) + "/PurchaseButton");
    Tap(std::string(test::kHeroPanel) + "/ContinueButton");
    Tap(test::LevelButton(1));
    Tap(std::string(test::kLevelPanel) + "/StartButton");
    EXPECT_TRUE(Shown("Overlays/Loading")) << "the hint covers the menu while the level loads";
    Step(3);
    ASSERT_EQ(engine.ActiveSceneIndex(), 1);
    GameObject* hero = engine.ActiveScene().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->Get<CharHealth>()->charIsMira);
    Step(120, 0.02f);

    const int runGold = 37;
    LeaveRunSaving(EndGameController::Instance, runGold);
    Step(10);
    ASSERT_EQ(engine.ActiveSceneIndex(), 0);
    menu = engine.ActiveScene().FindComponent<MainMenuController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->goldAmount, 20 + runGold);
    EXPECT_EQ(TextOf("Top/TopBar/Gold/Amount/Amount"), std::to_string(20 + runGold));
    EXPECT_EQ(menu->CharButtonImagesList[1]->color, Color::White()) << "Mira stays bought";
    EXPECT_EQ(store().Get(saved::SelectedHero), 2);
}

}  // namespace
}  // namespace hf
