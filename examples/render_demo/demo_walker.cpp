/*
 * Moves its object along the stick, or round a flattened circle when the stick is under 0.2, then
 * tells the animator whether it moved and turns the object to face its way.
 */
#include "render_demo/demo_walker.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"

namespace hf {

namespace {
const bool registered = AnimationEvents::Register("Step", &DemoWalker::Step);
}

void DemoWalker::OnStart() {
    anim_ = Object().Get<Animator>();
}

void DemoWalker::Tick(float dt) {
    Vec2 stick = joystick ? joystick->Direction() : Vec2{};
    Vec2 move;
    if (stick.Length() >= 0.2f) {
        move = stick.Normalized() * speed * dt;
    } else {
        // Dividing by the radius turns speed into radians: 3 / 2.5 gives 1.2 per second. The 0.6
        // below flattens the path.
        angle_ += speed / circleRadius * dt;
        Vec2 goal{std::cos(angle_) * circleRadius, std::sin(angle_) * circleRadius * 0.6f};
        move = goal - Position2D();
    }
    SetPosition2D(Position2D() + move);
    if (anim_) anim_->SetBool("IsRunning", move.LengthSquared() > 1e-8f);
    if ((move.x > 0 && !faceRight_) || (move.x < 0 && faceRight_)) {
        faceRight_ = !faceRight_;
        GetTransform().SetLocalEulerAngles({0, faceRight_ ? 0.0f : 180.0f, 0});
    }
}

}  // namespace hf
