#pragma once
// The engine: owns the services that outlive a scene, the active scene and the frame loop.
//
//   Engine engine({.seed = 7, .dataDir = "/tmp/run"});
//   engine.RegisterScene(1, "Level1", BuildLevel1);
//   engine.LoadScene(1);
//   while (running) engine.Frame(1 / 60.0f);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/random.h"
#include "platform/core/run_report.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/keyboard.h"
#include "platform/store/settings_store.h"

namespace hf {

struct EngineConfig {
    uint64_t seed = 1;
    std::string dataDir;  // empty: settings in memory, no log file
    bool headless = true;
};

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; components reach the services through it.
    static Engine& Get();
    static bool Exists();

    const EngineConfig& Config() const { return config_; }
    bool Headless() const { return config_.headless; }

    GameTime time;
    Random random;
    Keyboard keyboard;
    TemplateRegistry templates;
    RunReport report;
    SettingsStore& Settings() { return *settings_; }

    // Modules are driven in the order they were added.
    template <class M>
    M& AddModule(std::unique_ptr<M> module) {
        M& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <class M>
    M* FindModule() const {
        // Asked for many times a frame (a sound per hit, a query per weapon), and modules are only
        // ever added: the answer is kept per type until this engine's list grows or another
        // engine asks.
        struct Answer {
            uint64_t engine = 0;
            size_t modules = 0;
            M* found = nullptr;
        };
        thread_local Answer answer;
        if (answer.engine == serial_ && answer.modules == modules_.size()) return answer.found;
        answer = {serial_, modules_.size(), nullptr};
        for (auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) return answer.found = found;
        return nullptr;
    }

    // Scenes by build index.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
    // Replaces the active scene at the end of this frame.
    void LoadScene(int buildIndex);
    // Shows a loading frame first, then switches at the end of the next frame.
    void LoadSceneInBackground(int buildIndex);
    bool IsLoadingScene() const { return pendingScene_ >= 0; }
    // Switches immediately; for start-up and tests, never from inside a frame.
    void LoadSceneNow(int buildIndex);
    Scene& ActiveScene() { return *scene_; }
    int ActiveSceneIndex() const { return scene_ ? scene_->BuildIndex() : -1; }

    // One frame of the given real duration.
    void Frame(float realDt);

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

private:
    void SwitchScene(int buildIndex);

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    EngineConfig config_;
    uint64_t serial_;  // unique in the process: an engine made where an old one was is another
    std::unique_ptr<SettingsStore> settings_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::map<int, SceneEntry> scenes_;
    std::unique_ptr<Scene> scene_;
    int pendingScene_ = -1;
    int loadingFramesLeft_ = 0;
    double physicsAccumulator_ = 0;
    bool quit_ = false;
};

// Shortcuts for components.
inline GameTime& Time() { return Engine::Get().time; }
inline Random& Rng() { return Engine::Get().random; }
inline SettingsStore& Settings() { return Engine::Get().Settings(); }
inline Keyboard& Keys() { return Engine::Get().keyboard; }

}  // namespace hf
