#include "app/game_app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/autoplayer.h"
#include "app/frame_stats.h"
#include "app/presentation.h"
#include "enemies/enemy_movement.h"
#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/audio/install_audio.h"
#include "platform/core/engine.h"
#include "platform/core/escape.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/install_net.h"
#include "platform/physics/install_physics.h"
#include "platform/render/renderer.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"
#include "save/saved_keys.h"
#include "scenes/game_scenes.h"

namespace hf {

namespace {
// Frames the menu runs after a headless run has ended: its first-frame hooks, then a frame drawn.
constexpr int kMenuFramesShown = 2;

std::string DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Hordefall", "Hordefall");
    if (!pref) return "./hordefall-data";
    std::string dir = pref;
    SDL_free(pref);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

// --screenshot: the last drawn frame, written when the run ends. False when it was asked for
// and could not be written (the log says why).
bool WriteScreenshot(const Options& options) {
    if (options.screenshot.empty()) return true;
    Renderer* r = Renderer::Get();
    if (r && r->SavePng(options.screenshot)) return true;
    if (!r) Log::Error("screenshot ", Escaped(options.screenshot), " not written: nothing is drawn in this run");
    std::fprintf(stderr, "hordefall: the screenshot %s could not be written\n", Escaped(options.screenshot).c_str());
    return false;
}
}  // namespace

void SetUpGame(Engine& engine, const Options& options) {
    InstallPhysics(engine);
    InstallAudio(engine, options.headless, {saved::MusicVolume.name, saved::SFXVolume.name});
    if (options.bot) engine.AddModule(std::make_unique<AutoplayerModule>(options.careless));
    // The room service: --server's address, or rooms hosted in this game (started only when
    // the lobby connects). The address was checked with the options.
    NetSettings net;
    if (!options.server.empty()) ParseServerAddress(options.server, net.host, net.port, nullptr);
    InstallNet(engine, net);
    RegisterGameScenes(engine, SceneOptions{options.headless, options.startMinute});
}

void RunHeadless(Engine& engine, const Options& options) {
    engine.report.Set("scene", options.scene);
    engine.report.Set("seconds", double(options.seconds));
    engine.LoadSceneNow(options.scene);
    // The options bound this to at most ten million frames.
    const int64_t frames = int64_t(std::ceil(double(options.seconds) / double(options.fixedDt) - 1e-4));
    FrameStats frameMs;
    using Clock = std::chrono::steady_clock;
    // What the run showed last: once it is over and left, the level and its objects are gone.
    Handle<CharHealth> hero;
    int heroLevel = 0, minutes = 0, kills = 0, peakEnemies = 0;
    float heroHealth = 0;
    bool playedALevel = false;
    int menuFrames = 0;
    for (int64_t f = 0; f < frames && !engine.QuitRequested(); ++f) {
        auto start = Clock::now();
        engine.Frame(options.fixedDt);
        frameMs.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        peakEnemies = std::max(peakEnemies, EnemyMovement::AliveCount());
        int scene = engine.ActiveSceneIndex();
        if (scene >= 1 && scene <= 3) {
            playedALevel = true;
            if (!hero) hero = FindHeroHealth(engine.ActiveScene());
            if (hero) heroLevel = hero->level, heroHealth = hero->Health;
            if (EndGameController::Instance) minutes = EndGameController::Instance->minutes;
            if (LevelUpUpgradeScript::Instance) kills = LevelUpUpgradeScript::Instance->enemiesKilled;
        } else if (playedALevel && scene == 0) {
            // The run is over and its end screen was left. The menu gets its first frames, so
            // that a screenshot shows it set up (gold, open levels, flag) as the player sees it.
            if (++menuFrames > kMenuFramesShown) break;
        }
        // Without the autoplayer nobody answers the end screens: the outcome ends the run.
        std::string outcome = engine.report.Get("outcome");
        if (!options.bot && (outcome == "\"defeat\"" || outcome == "\"victory\"")) break;
    }
    engine.report.Set("hero", engine.Settings().Get(saved::SelectedHero));
    if (heroLevel > 0) {
        engine.report.Set("level", heroLevel);
        engine.report.Set("health", double(heroHealth));
    }
    engine.report.Set("frames", frameMs.Count());
    engine.report.Set("frame_ms_median", frameMs.Percentile(0.5));
    engine.report.Set("frame_ms_p99", frameMs.Percentile(0.99));
    engine.report.Set("minutes", minutes);
    engine.report.Set("kills", kills);
    engine.report.Set("peak_enemies", peakEnemies);
    std::string outcome = engine.report.Get("outcome");
    if (outcome.empty() || outcome == "\"running\"") engine.report.Set("outcome", "timeout");
}

namespace {
int RunEngine(const Options& options, SetUp setUp) {
    EngineConfig config;
    config.seed =
        options.seedGiven ? options.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    config.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    config.headless = options.headless;
    Engine engine(config);
    if (options.hero != 0) engine.Settings().Set(saved::SelectedHero, options.hero);
    std::string error;
    bool installed =
        options.headless ? InstallHeadless(engine, options, &error) : InstallDesktop(engine, options, &error);
    if (!installed) {
        Log::Error(error);
        std::fprintf(stderr, "hordefall: %s\n", error.c_str());
        return 1;
    }
    setUp(engine, options);
    if (!engine.HasScene(options.scene)) {
        std::fprintf(stderr, "hordefall: there is no scene %d\n%s", options.scene, UsageText().c_str());
        return 2;
    }
    if (options.headless) {
        RunHeadless(engine, options);
        const bool shot = WriteScreenshot(options);
        std::fflush(stderr);
        std::printf("%s\n", engine.report.ToJson().c_str());
        std::fflush(stdout);
        return shot ? 0 : 1;
    }
    // Windowed: the desktop modules drive real time; quitting the window ends the loop.
    engine.LoadSceneNow(options.scene);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double played = 0;
    while (!engine.QuitRequested() && !(options.secondsGiven && played >= options.seconds - 1e-4)) {
        auto now = Clock::now();
        float dt = options.fixedDtGiven ? options.fixedDt : std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Frame(dt);
        played += dt;
        // Without vsync (the software renderer) a frame can take no time at all: leave the CPU be.
        if (!options.fixedDtGiven && Clock::now() - now < std::chrono::milliseconds(4)) SDL_Delay(2);
    }
    return WriteScreenshot(options) ? 0 : 1;
}
}  // namespace

int RunGame(const Options& options, SetUp setUp) {
    int code = RunEngine(options, setUp);
    // The engine and its window are gone; let SDL release what it holds (fonts, desktop bus).
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    return code;
}

}  // namespace hf
