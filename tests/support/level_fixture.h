#pragma once
// A level scene as the game builds it, headless: the real templates, HUD and modules.
#include <gtest/gtest.h>

#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/dev_keys.h"
#include "platform/input/input_system.h"
#include "progression/level_up_upgrade_script.h"

namespace hf::test {

class LevelTest : public ::testing::Test {
protected:
    LevelTest() : engine(Config()) {
        Log::SetQuiet(true);
        std::string error;
        Options options;
        options.headless = true;
        InstallHeadless(engine, options, &error);
        SetUpGame(engine, options);
    }
    ~LevelTest() override { Log::SetQuiet(false); }

    static EngineConfig Config() {
        EngineConfig c;
        c.seed = 77;
        return c;
    }
    // Loads a level with the given hero and runs its first frame.
    void Start(int level = 1, int heroNumber = 1) {
        engine.Settings().SetInt("SelectedHero", heroNumber);
        engine.LoadSceneNow(level);
        Step();
        GameObject* h = engine.ActiveScene().FindWithTag("Player");
        ASSERT_NE(h, nullptr);
        hero = h;
        health = h->Get<CharHealth>();
        movement = h->Get<CharMovement>();
    }
    // One frame with the developer key `key` pressed (developer keys on only for that frame).
    void PressDevKey(Key key) {
        SetDevKeys(true);
        engine.keyboard.Press(key);
        Step();
        SetDevKeys(false);
    }
    void Step(int frames = 1, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    void Stick(Vec2 v) { InputSystem::Get()->SetGamepadStick(v); }

    std::vector<std::string> journal;
    Engine engine;
    GameObject* hero = nullptr;
    CharHealth* health = nullptr;
    CharMovement* movement = nullptr;
};

}  // namespace hf::test
