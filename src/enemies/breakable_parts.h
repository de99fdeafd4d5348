#pragma once
// A piece of a broken prop: on its first frame one random spin and one random shove send it flying.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Rigidbody2D;

class BreakableParts : public Component {
public:
    Handle<Rigidbody2D> rb;
    float force = 160;  // each axis drawn from [-force, force]; acts for one physics step
    float torque = 20;  // drawn from [-torque, torque]

    void OnStart() override;
};

}  // namespace hf
