#pragma once
// Demo: walks its object under the on-screen joystick, or round a circle while nobody steers,
// turning it about the vertical axis like the game's hero does.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class Joystick;

class DemoWalker : public Component {
public:
    float speed = 3;
    float circleRadius = 2.5f;
    Handle<Joystick> joystick;
    int steps = 0;  // footsteps reported by the run animation

    void OnStart() override;
    void Tick(float dt) override;
    void Step() { ++steps; }

private:
    Handle<Animator> anim_;
    float angle_ = 0;
    bool faceRight_ = true;
};

}  // namespace hf
