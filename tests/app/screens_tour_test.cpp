// Pictures of every screen for a person to look at, drawn in a real window: the menu's pages
// and options, a level with its HUD, the offers, a chest, the pause menu, the revive offer,
// the defeat and the victory. Written only when HF_SCREENS_DIR names a folder; run it under
// xvfb-run. HF_SCREENS_WINDOW=WxH sets the window (as --window does), HF_SCREENS_LANG=de the
// language. tools/screens.sh takes them at every shape in every language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "app/presentation.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/i18n/localization.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/run_pause.h"
#include "run_end/end_game_controller.h"

namespace hf {
namespace {

class ScreensTour : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("HF_SCREENS_DIR");
        if (!dir || !*dir) GTEST_SKIP() << "set HF_SCREENS_DIR (and a display) to write the pictures";
        folder_ = dir;
        std::vector<std::string> args;
        if (const char* window = std::getenv("HF_SCREENS_WINDOW")) args = {"--window", window};
        ParseResult parsed = ParseOptions(args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        options_ = *parsed.options;
        std::string error;
        ASSERT_TRUE(InstallDesktop(engine_, options_, &error)) << error;
        SetUpGame(engine_, options_);
        if (const char* lang = std::getenv("HF_SCREENS_LANG")) {
            Localization& l = *Localization::Get();
            ASSERT_TRUE(l.SetLanguage(std::string(lang))) << lang;
            engine_.Settings().SetInt("LanguageID", l.CurrentIndex() + 1);  // the menu starts in the saved one
        }
    }
    // Presses a control as a tap would.
    void Press(const std::string& path) {
        GameObject* o = engine_.ActiveScene().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->Get<Button>(), nullptr) << path;
        o->Get<Button>()->onClick.Invoke();
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Frame(0.02f);
    }
    void Shot(const char* name) {
        Step(2);
        EXPECT_TRUE(Renderer::Get()->SavePng(folder_ + "/" + name + ".png")) << name;
    }

    Engine engine_;
    Options options_;
    std::string folder_;
};

TEST_F(ScreensTour, TheMenu) {
    engine_.Settings().SetInt("Gold", 1234);
    engine_.Settings().SetInt("OpenedLevels", 2);  // level 1 won: its "Completed" badge shows
    engine_.LoadSceneNow(0);
    Step(10);
    Shot("01_menu_heroes");
    Press("Pages/HeroPage/HeroChoice/Hero1");
    Shot("02_menu_hero_chosen");
    Press("Pages/HeroPage/HeroChoice/Hero3");
    Shot("03_menu_hero_for_sale");
    Press("Top/TopBar/UpgradesTab");
    Shot("04a_menu_upgrades_hint");
    Press("Pages/UpgradePage/UpgradeChoice/Upgrade3");
    Shot("04_menu_upgrades");
    Press("Top/TopBar/HeroesTab");
    Press("Pages/HeroPage/HeroChoice/Hero1");
    Press("Pages/HeroPage/HeroPanel/ContinueButton");
    Press("Pages/LevelPage/LevelChoice/Level1");
    Shot("05_menu_levels");
    Press("Top/TopBar/LanguageButton");
    Shot("06_menu_languages");
    Press("Top/TopBar/LanguageButton");
    GameObject* options = engine_.ActiveScene().Find("Overlays/OptionsPanel");
    ASSERT_NE(options, nullptr);
    options->SetActive(true);
    Shot("07_menu_options");
}

TEST_F(ScreensTour, ALevelAndItsScreens) {
    engine_.Settings().SetInt("SelectedHero", 1);
    engine_.LoadSceneNow(1);
    Step(120);
    Shot("10_level_hud");
    LevelUpUpgradeScript& record = *LevelUpUpgradeScript::Instance;
    CharHealth& hero = *record.Hero();
    for (int i = 0; i < 2; ++i) record.Upgrade(14);
    record.Upgrade(21);
    record.LevelUpUpgrade();
    Step(3);
    record.Button2();
    Shot("11_offers");
    record.Upgrade(0);

    record.OpenChest();
    Step(180);
    Shot("12_chest");
    record.AcceptRandomedItem();
    Step(5);

    PauseRun();
    Step(30);
    Shot("13_pause");
    ResumeRun();
    Step(5);

    EndGameController& end = *EndGameController::Instance;
    end.GameLost(false);
    Step(160);
    Shot("14_revive");
    end.GiveUpButton();
    Step(200);
    Shot("15_defeat");

    hero.level = 14;
    hero.currentGold = 87;
    end.minutes = 20;
    end.GameSuccessfullyFinished();
    Step(350);
    Shot("16_victory");
}

}  // namespace
}  // namespace hf
