#include "platform/core/engine.h"

#include <cassert>
#include <filesystem>

#include "platform/core/log.h"

namespace hf {

namespace {
Engine* g_engine = nullptr;
uint64_t g_engineSerial = 0;
constexpr int kMaxPhysicsStepsPerFrame = 8;  // a long stall must not snowball into more work
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
}  // namespace

Engine::Engine(EngineConfig config) : random(config.seed), config_(std::move(config)), serial_(++g_engineSerial) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    std::string settingsPath;
    if (!config_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        if (ec) Log::Warn("cannot create data folder ", config_.dataDir, ": ", ec.message());
        Log::SetFile(config_.dataDir + "/hordefall.log");
        settingsPath = config_.dataDir + "/settings.txt";
    }
    settings_ = std::make_unique<SettingsStore>(settingsPath);
    // A victory writes several keys in one frame: they are saved together when it ends.
    settings_->SetCoalescing(true);
}

Engine::~Engine() {
    if (scene_) {
        for (auto& m : modules_) m->SceneUnloading(*scene_);
        scene_.reset();
    }
    modules_.clear();
    settings_->Flush();
    if (!config_.dataDir.empty()) Log::SetFile({});
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int buildIndex) {
    pendingScene_ = buildIndex;
    loadingFramesLeft_ = 0;
}

void Engine::LoadSceneInBackground(int buildIndex) {
    pendingScene_ = buildIndex;
    loadingFramesLeft_ = 1;
}

void Engine::LoadSceneNow(int buildIndex) {
    pendingScene_ = -1;
    SwitchScene(buildIndex);
}

void Engine::SwitchScene(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        Log::Error("no scene with build index ", buildIndex, "; staying in the current scene");
        return;
    }
    if (scene_) {
        for (auto& m : modules_) m->SceneUnloading(*scene_);
        scene_.reset();  // ends every object of the old scene
    }
    settings_->Flush();  // what the old scene wrote is saved before the new one starts
    physicsAccumulator_ = 0;
    scene_ = std::make_unique<Scene>(buildIndex, it->second.name, &templates);
    scene_->SetFrame(time.frameCount);
    for (auto& m : modules_) m->SceneBuilding(*scene_);
    scene_->BeginBuild();
    if (it->second.builder) it->second.builder(*scene_);
    scene_->EndBuild();
    for (auto& m : modules_) m->SceneLoaded(*scene_);
}

void Engine::Frame(float realDt) {
    if (realDt < 0) realDt = 0;
    if (realDt > kMaxFrameSeconds) realDt = kMaxFrameSeconds;
    time.unscaledDeltaTime = realDt;
    time.deltaTime = realDt * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += realDt;
    ++time.frameCount;

    // 1. Input.
    keyboard.NewFrame();
    for (auto& m : modules_) m->PollInput();
    if (!scene_) return;
    Scene& scene = *scene_;
    scene.SetFrame(time.frameCount);

    // 2. Physics at a fixed step of scaled time.
    physicsAccumulator_ += time.deltaTime;
    const double step = time.fixedDeltaTime;
    int steps = 0;
    while (physicsAccumulator_ >= step - 1e-6 && steps < kMaxPhysicsStepsPerFrame) {
        scene.RunPhysicsTicks(time.fixedDeltaTime);
        for (auto& m : modules_) m->PhysicsStep(time.fixedDeltaTime);
        physicsAccumulator_ -= step;
        ++steps;
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0;
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

    // 3. First frames, ticks, routines, late ticks.
    scene.RunStarts();
    scene.RunTicks(time.deltaTime);
    scene.RunRoutines(time);
    scene.RunLateTicks(time.deltaTime);

    // 4. Destroys, then a requested scene change.
    scene.RunDelayedDestroys(time.deltaTime);
    scene.FlushDestroyed();
    for (auto& m : modules_) m->EndFrame();
    settings_->FlushIfFree();  // a frame never waits for another process's save
    bool switched = false;
    if (pendingScene_ >= 0) {
        if (loadingFramesLeft_ > 0) {
            --loadingFramesLeft_;  // the loading frame is drawn with the old scene
        } else {
            int index = pendingScene_;
            pendingScene_ = -1;
            SwitchScene(index);
            switched = true;
        }
    }

    // 5. Draw. A scene loaded just now has not had its first frame yet (its texts, flags and
    // counts are still unset), so the window keeps the last picture one frame longer.
    if (!switched)
        for (auto& m : modules_) m->Draw();
}

}  // namespace hf
