#pragma once
// A gold coin (or, with a larger amount, a gold bag): drifts to the hero once in range, without
// bobbing, and pays whoever touches it.
#include "enemies/pickup_motion.h"

namespace hf {

class GoldProjectile : public DriftingPickUp {
public:
    GoldProjectile() : DriftingPickUp(2.5f, 10, false) {}
    int goldAmount = 1;

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
