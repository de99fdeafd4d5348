#pragma once
// The number over the hero when it is hit: rises, fades and removes itself.
#include "platform/core/component.h"

namespace hf {

class DamagePopUp : public Component {
public:
    float riseSpeed = 1.5f;  // world units per second
    float lifetime = 0.7f;   // seconds

    void Tick(float dt) override;

private:
    float age_ = 0;
};

}  // namespace hf
