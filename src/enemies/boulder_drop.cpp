#include "enemies/boulder_drop.h"

#include "platform/core/transform.h"

namespace hf {

void BoulderDrop::OnStart() {
    GetTransform().SetLocalPosition({0, height, 0});
}

void BoulderDrop::Tick(float dt) {
    age_ += dt;
    float t = flightTime > 0 ? Clamp01(age_ / flightTime) : 1;
    // Falling, so slow at first and fast at the end.
    GetTransform().SetLocalPosition({0, height * (1 - t * t), 0});
}

}  // namespace hf
