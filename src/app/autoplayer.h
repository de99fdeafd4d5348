#pragma once
// The headless autoplayer (--bot): steers the hero away from the closest threats and toward
// pick-ups by feeding the movement stick, as a gamepad would. The screens that wait for a
// choice (offers, chests, revive, end of run) are answered by the run's own controls.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Autoplayer : public Component {
public:
    float dangerRadius = 4.5f;  // enemies closer than this push the hero away
    float lookAhead = 1.5f;     // how far each candidate direction is tried
    float pickupRadius = 9;     // pick-ups closer than this pull the hero

    void OnStart() override;
    void Tick(float dt) override;

private:
    Vec2 ChooseDirection() const;
    Handle<GameObject> hero_;
    float wander_ = 0;
};

}  // namespace hf

#include "platform/core/engine_module.h"

namespace hf {

// Puts an Autoplayer into every scene that has a hero.
class AutoplayerModule : public EngineModule {
public:
    void SceneLoaded(Scene& scene) override;
};

}  // namespace hf
