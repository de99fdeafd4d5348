#pragma once
// The main menu as the game builds it, headless, driven by pointer presses on its controls.
// With HF_MENU_SHOTS=/dir set, Shot(name) writes the current frame to /dir/name.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "menus/main_menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf::test {

class MenuTest : public ::testing::Test {
protected:
    MenuTest() : engine(Config()) {
        Log::SetQuiet(true);
        Screen::SetSize({1280, 720});
        std::string error;
        Options options;
        options.headless = true;
        InstallHeadless(engine, options, &error);
        SetUpGame(engine, options);
    }
    ~MenuTest() override { Log::SetQuiet(false); }

    static EngineConfig Config() {
        EngineConfig c;
        c.seed = 9;
        return c;
    }
    SettingsStore& store() { return engine.Settings(); }

    // Loads the menu (what the player sees at a start) and runs its first frame.
    void OpenMenu() {
        engine.LoadSceneNow(0);
        Step();
        menu = engine.ActiveScene().FindComponent<MainMenuController>();
        ASSERT_NE(menu, nullptr);
    }
    void Step(int frames = 1, float dt = 1 / 60.0f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }

    GameObject& Object(const std::string& path) {
        GameObject* o = engine.ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) { return Object(path).Get<Text>()->text; }
    Button& ButtonAt(const std::string& path) { return *Object(path).Get<Button>(); }

    // A finger tap on the middle of a control, as the player would give it.
    void Tap(const std::string& path) {
        Rect r = CanvasRectOf(Object(path));
        View view;
        view.screenSize = Screen::Size();
        Vec2 at = view.CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
        InputSystem::Get()->PointerDown(1, at);
        Step();
        InputSystem::Get()->PointerUp(1);
        Step();
    }

    // `step`: draw one more frame first (off for a frame that is about to be replaced).
    void Shot(const std::string& name, bool step = true) {
        const char* dir = std::getenv("HF_MENU_SHOTS");
        if (!dir || !*dir) return;
        if (step) Step();
        ASSERT_TRUE(Renderer::Get()->SavePng(std::string(dir) + "/" + name + ".png")) << name;
    }

    Engine engine;
    MainMenuController* menu = nullptr;
};

// Paths of the menu's controls.
inline std::string HeroButton(int n) { return "Pages/HeroPage/HeroChoice/Hero" + std::to_string(n); }
inline std::string UpgradeButton(int n) { return "Pages/UpgradePage/UpgradeChoice/Upgrade" + std::to_string(n); }
inline std::string LevelButton(int n) { return "Pages/LevelPage/LevelChoice/Level" + std::to_string(n); }
inline const char* kHeroPanel = "Pages/HeroPage/HeroPanel";
inline const char* kUpgradePanel = "Pages/UpgradePage/UpgradePanel";
inline const char* kLevelPanel = "Pages/LevelPage/LevelPanel";

}  // namespace hf::test
