// Options that shape the run the game starts with (--minute, --bot) end with that scene: a run
// begun later from the menu is the player's own. And every scene takes the screenshot key.
#include <gtest/gtest.h>

#include <memory>

#include "app/autoplayer.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/presentation.h"
#include "menus/screenshot_script.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "run_end/end_game_controller.h"

namespace hf {
namespace {

class FirstSceneOptions : public ::testing::Test {
protected:
    FirstSceneOptions() : engine(Config()) { Log::SetQuiet(true); }
    ~FirstSceneOptions() override { Log::SetQuiet(false); }
    static EngineConfig Config() {
        EngineConfig c;
        c.seed = 5;
        c.headless = true;
        return c;
    }
    void SetUp(Options options) {
        options.headless = true;
        std::string error;
        ASSERT_TRUE(InstallHeadless(engine, options, &error)) << error;
        SetUpGame(engine, options);
    }
    // Loads a scene and runs its first frames; what the scene then holds.
    void Load(int scene) {
        engine.LoadSceneNow(scene);
        for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
    }
    int Minutes() const { return EndGameController::Instance ? EndGameController::Instance->minutes : -1; }
    bool HasBot() { return engine.ActiveScene().FindComponent<Autoplayer>() != nullptr; }

    Engine engine;
};

TEST_F(FirstSceneOptions, MinuteAndBotApplyToTheFirstSceneOnly) {
    Options options;
    options.startMinute = 7;
    options.bot = true;
    SetUp(options);
    Load(1);
    EXPECT_EQ(Minutes(), 7);
    EXPECT_TRUE(HasBot());
    Load(0);
    Load(2);  // a run started from the menu
    EXPECT_EQ(Minutes(), 0);
    EXPECT_FALSE(HasBot());
    Load(1);
    EXPECT_EQ(Minutes(), 0);
    EXPECT_FALSE(HasBot());
}

TEST_F(FirstSceneOptions, EveryGameSceneTakesTheScreenshotKey) {
    SetUp(Options{});
    for (int scene : {0, 1, 2, 3}) {
        Load(scene);
        EXPECT_EQ(engine.ActiveScene().FindComponents<ScreenshotScript>().size(), 1u) << "scene " << scene;
    }
}

}  // namespace
}  // namespace hf
