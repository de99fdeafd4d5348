// Options that shape the run the game starts with (--minute, --bot) end with that scene: a run
// begun later from the menu is the player's own. And every scene takes the screenshot key.
#include <gtest/gtest.h>

#include <memory>

#include "app/autoplayer.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/presentation.h"
#include "menus/flag_picture.h"
#include "menus/main_menu_controller.h"
#include "menus/screenshot_script.h"
#include "menus/set_language.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "run_end/end_game_controller.h"
#include "save/saved_keys.h"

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

// A headless run ends on the menu it went back to; that last frame (the one --screenshot saves)
// must show the menu set up from the saved file, not the blank menu of its loading frame.
TEST_F(FirstSceneOptions, AHeadlessRunEndsOnAMenuThatIsSetUp) {
    Options options;
    options.scene = 1;
    options.hero = 1;
    options.startMinute = 19;  // the boss at once: the run ends within seconds
    options.bot = true;
    options.seconds = 300;
    options.fixedDt = 1.0f / 60;
    SetUp(options);
    engine.Settings().Set(saved::SelectedHero, 1);
    RunHeadless(engine, options);
    ASSERT_EQ(engine.ActiveSceneIndex(), 0) << engine.report.ToJson();
    auto* menu = engine.ActiveScene().FindComponent<MainMenuController>();
    ASSERT_TRUE(menu && menu->goldAmountText);
    EXPECT_GT(engine.Settings().Get(saved::Gold), 0);
    EXPECT_EQ(menu->goldAmountText->text, std::to_string(engine.Settings().Get(saved::Gold)));
    auto* language = engine.ActiveScene().FindComponent<SetLanguage>();
    ASSERT_TRUE(language && language->mainImage);
    EXPECT_EQ(language->mainImage->flag, "en");
}

}  // namespace
}  // namespace hf
