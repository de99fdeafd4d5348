#pragma once
#include <cstdint>

namespace hf {

// The engine's clock, advanced once per frame.
struct GameTime {
    float deltaTime = 0;          // scaled frame time, seconds
    float unscaledDeltaTime = 0;  // real frame time, seconds
    float timeScale = 1;          // 0 pauses everything scaled (physics too)
    double time = 0;              // scaled game time since the engine started
    double unscaledTime = 0;      // real time since the engine started
    float fixedDeltaTime = 0.02f; // physics step, scaled seconds
    uint64_t frameCount = 0;
};

}  // namespace hf
