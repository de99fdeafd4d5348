// Pictures of the keyboard focus on the menu and the run's screens, drawn in a real window for
// a person to look at: written only when HF_SCREENS_DIR names a folder (run it under xvfb-run;
// HF_SCREENS_LANG=de picks the language); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "menus/menu_navigator.h"
#include "platform/core/engine.h"
#include "platform/i18n/localization.h"
#include "platform/input/keyboard.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"
#include "run_end/pause_menu_controller.h"

namespace hf {
namespace {

TEST(FocusSnapshot, WritesTheFocusOnEveryScreen) {
    const char* dir = std::getenv("HF_SCREENS_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set HF_SCREENS_DIR (and a display) to write the pictures";
    const std::string folder = dir;
    Engine engine;
    Options options;
    std::string error;
    ASSERT_TRUE(InstallDesktop(engine, options, &error)) << error;
    SetUpGame(engine, options);
    if (const char* lang = std::getenv("HF_SCREENS_LANG")) {
        // The menu sets the saved language as it opens, so the choice is saved too.
        Localization& loc = *Localization::Get();
        for (size_t i = 0; i < loc.Languages().size(); ++i)
            if (loc.Languages()[i].code == lang) engine.Settings().SetInt("LanguageID", int(i) + 1);
        loc.SetLanguage(std::string(lang));
    }
    auto step = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    };
    auto press = [&](Key k) {
        engine.keyboard.Press(k);
        step(1);
    };
    auto shot = [&](const char* name) {
        step(2);
        EXPECT_TRUE(Renderer::Get()->SavePng(folder + "/focus_" + name + ".png")) << name;
    };

    engine.LoadSceneNow(0);
    step(10);
    press(Key::Right);
    press(Key::Right);
    shot("menu_heroes");
    press(Key::Tab);
    for (int i = 0; i < 30; ++i) press(Key::Tab);
    shot("menu_tab");
    engine.ActiveScene().Find("Top/TopBar/OptionsButton")->Get<Button>()->Click();
    step(2);
    press(Key::Down);
    shot("options");
    press(Key::Escape);
    MenuNavigator& pages = *engine.ActiveScene().Find("MainMenu")->Get<MenuNavigator>();
    pages.ShowPage(MenuNavigator::Upgrades);
    press(Key::Down);
    press(Key::Right);
    shot("menu_upgrades");
    pages.ShowPage(MenuNavigator::Levels);
    press(Key::Down);
    shot("menu_levels");

    engine.Settings().SetInt("SelectedHero", 1);
    engine.LoadSceneNow(1);
    step(30);
    press(Key::Escape);
    press(Key::Down);
    press(Key::Down);
    shot("pause");
    press(Key::Escape);

    LevelUpUpgradeScript& record = *LevelUpUpgradeScript::Instance;
    record.LevelUpUpgrade();
    step(3);
    press(Key::Right);
    shot("offers");
    press(Key::Num3);
    shot("offers_chosen");
    press(Key::Enter);

    record.OpenChest();
    step(180);
    press(Key::Down);
    shot("chest");
    press(Key::Enter);

    EndGameController& end = *EndGameController::Instance;
    end.GameLost(false);
    step(160);
    press(Key::Down);
    shot("revive");
    end.GiveUpButton();
    step(200);
    press(Key::Down);
    shot("defeat");
    press(Key::Enter);  // Main menu, behind the house advert
    step(20);
    press(Key::Down);
    shot("advert");
    step(300);
    press(Key::Down);
    shot("advert_closable");
}

}  // namespace
}  // namespace hf
