// Pictures of the run's screens for a person to look at, drawn in a real window: written only
// when HF_SCREENS_DIR names a folder (run it under xvfb-run; HF_SCREENS_LANG=de picks the
// language); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/i18n/localization.h"
#include "platform/render/renderer.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"

namespace hf {
namespace {

// Plays one scripted run in a real engine and saves a picture at each screen it opens: offers,
// chest, revive, defeat and victory. The screens are opened by direct calls, not by keys, and the
// scene runs only through step, in frames of 0.02 s, so each wait is a number of frames. One
// engine and one run serve all the pictures, so what an earlier step did to the hero still holds
// later.
TEST(ScreensSnapshot, WritesTheRunScreens) {
    const char* dir = std::getenv("HF_SCREENS_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set HF_SCREENS_DIR (and a display) to write the pictures";
    const std::string folder = dir;
    Engine engine;
    Options options;
    std::string error;
    ASSERT_TRUE(InstallDesktop(engine, options, &error)) << error;
    SetUpGame(engine, options);
    if (const char* lang = std::getenv("HF_SCREENS_LANG")) Localization::Get()->SetLanguage(std::string(lang));
    engine.Settings().SetInt("SelectedHero", 1);
    engine.LoadSceneNow(1);
    auto step = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    };
    auto shot = [&](const char* name) {
        step(2);
        EXPECT_TRUE(Renderer::Get()->SavePng(folder + "/" + name + ".png")) << name;
    };
    step(30);
    LevelUpUpgradeScript& record = *LevelUpUpgradeScript::Instance;
    CharHealth& hero = *record.Hero();
    for (int i = 0; i < 2; ++i) record.Upgrade(14);
    record.Upgrade(21);
    record.LevelUpUpgrade();
    step(3);
    record.Button2();
    shot("offers");
    record.Upgrade(0);

    record.OpenChest();
    // 180 frames are 3.6 s of game time, enough for the chest to finish opening, so the picture
    // has its reward.
    step(180);
    shot("chest");
    record.AcceptRandomedItem();

    EndGameController& end = *EndGameController::Instance;
    end.GameLost(false);
    step(160);
    shot("revive");
    end.GiveUpButton();
    step(200);
    shot("defeat");

    // Level, gold and minutes are set by hand on the same run, so the victory tally has figures to
    // show.
    hero.level = 14;
    hero.currentGold = 87;
    end.minutes = 20;
    end.GameSuccessfullyFinished();
    step(350);
    shot("victory");
}

}  // namespace
}  // namespace hf
