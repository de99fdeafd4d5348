#pragma once
// The boulder in a cyclops's warning marker: falls from a height onto the marked spot over the
// throw's flight time, so the player sees when it lands. Only for the eye; the impact hurts.
#include "platform/core/component.h"

namespace hf {

class BoulderDrop : public Component {
public:
    float height = 8;      // world units above the spot at the start
    float flightTime = 2;  // seconds until it lands

    void OnStart() override;
    void Tick(float dt) override;

private:
    float age_ = 0;
};

}  // namespace hf
