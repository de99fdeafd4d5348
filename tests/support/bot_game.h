#pragma once
// A headless game with the autoplayer at the wheel: seeded, the hero chosen and the level
// loaded, as `--headless --bot` starts one. Logging stays quiet while it lives.
#include <cstdint>
#include <functional>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "app/presentation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hf::test {

class BotGame {
public:
    // `beforeGame` runs between the platform's set-up and the game's (a test that wants the
    // desktop's adverts installs them there).
    BotGame(uint64_t seed, int level, int hero = 1, const std::function<void(Engine&)>& beforeGame = {})
        : engine(Config(seed)) {
        Log::SetQuiet(true);
        Options options;
        options.headless = options.bot = true;
        installed = InstallHeadless(engine, options, &error);
        if (beforeGame) beforeGame(engine);
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", hero);
        engine.LoadSceneNow(level);
    }
    ~BotGame() { Log::SetQuiet(false); }

    Engine engine;
    bool installed = false;
    std::string error;  // why the platform's set-up failed

private:
    static EngineConfig Config(uint64_t seed) {
        EngineConfig c;
        c.seed = seed;
        c.headless = true;
        return c;
    }
};

}  // namespace hf::test
