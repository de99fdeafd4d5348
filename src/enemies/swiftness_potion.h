#pragma once
// A swiftness potion: bobs and drifts to the hero once in range; touching it speeds the toucher
// up for a while.
#include "enemies/pickup_motion.h"

namespace hf {

class SwiftnessPotion : public DriftingPickUp {
public:
    SwiftnessPotion() : DriftingPickUp(2, 8, true) {}
    float speedBuffPercent = 0.5f;  // handed to the hero's speed-up (0.5: half as fast again)
    float speedBuffTime = 8;        // seconds

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
