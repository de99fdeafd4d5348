#pragma once
// The king slayer's blade: a short-lived, trailing blade whose speed follows the hero's
// projectile speed.
#include "weapons/sword/sword_projectile.h"

namespace hf {

class KingSlayerProjectile : public SwordProjectile {
public:
    Handle<CharHealth> charHealth;
    void OnStart() override;

protected:
    float MovingPartLifetime() const override { return 0.5f; }
};

}  // namespace hf
