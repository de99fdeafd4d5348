#pragma once
// An assassin's cloak: bobs and drifts to the hero once in range; touching it makes the toucher
// untouchable for a while.
#include "enemies/pickup_motion.h"

namespace hf {

class AssassinsCloak : public DriftingPickUp {
public:
    AssassinsCloak() : DriftingPickUp(2, 8, true) {}
    float invulnerableBuffTime = 6;  // seconds

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
