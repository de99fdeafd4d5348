#pragma once
// A service the engine drives each frame: physics, drawing, sound, the window backend. Modules
// plug into the frame without the core knowing what they are.

namespace hf {

class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Phase 1: poll the window and devices.
    virtual void PollInput() {}
    // Phase 2, once per fixed step after the components' physics ticks.
    virtual void PhysicsStep(float /*fixedDt*/) {}
    // After the frame's destroys (phase 4).
    virtual void EndFrame() {}
    // Phase 5; the render module decides itself whether anything is drawn.
    virtual void Draw() {}
    // Around a scene change: before the old scene's objects go, and before the new one is built.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    virtual void SceneBuilding(Scene& /*scene*/) {}
    virtual void SceneLoaded(Scene& /*scene*/) {}
};

}  // namespace hf
