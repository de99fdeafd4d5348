#pragma once
// An experience gem: lies still until the hero comes within range, then bobs and drifts to it;
// touching the hero grants its experience.
#include "enemies/pickup_motion.h"

namespace hf {

class XpProjectile : public DriftingPickUp {
public:
    XpProjectile() : DriftingPickUp(2.5f, 10, true) {}
    float xpAmount = 1;

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
