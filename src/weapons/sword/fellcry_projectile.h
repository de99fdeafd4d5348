#pragma once
// Fellcry's blade: trails, hits harder, and an enemy it kills heals the hero.
#include "weapons/sword/sword_projectile.h"

namespace hf {

class FellcryProjectile : public SwordProjectile {
public:
    FellcryProjectile() { critPercent = 1.5f; }
    void OnStart() override;

protected:
    bool DeadByFellcry() const override { return true; }
};

}  // namespace hf
