#pragma once
// A health potion dropped by a broken prop: bobs and drifts to the hero once in range and heals
// it on touch.
#include "enemies/pickup_motion.h"

namespace hf {

class HealthPotion : public DriftingPickUp {
public:
    HealthPotion() : DriftingPickUp(2, 8, true) {}
    float healthAmount = 30;

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
