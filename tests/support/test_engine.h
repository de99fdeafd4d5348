#pragma once
// A headless engine with one empty scene loaded, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hf::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(MakeConfig()) {
        Log::SetQuiet(true);
        engine.RegisterScene(0, "Test", [](Scene&) {});
        engine.LoadSceneNow(0);
    }
    ~EngineTest() override { Log::SetQuiet(false); }

    static EngineConfig MakeConfig() {
        EngineConfig c;
        c.seed = 1234;
        c.headless = true;
        return c;
    }
    Scene& scene() { return engine.ActiveScene(); }
    void Step(int frames = 1, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }

    std::vector<std::string> journal;  // outlives the engine, so hooks at teardown may write to it
    Engine engine;
};

}  // namespace hf::test
