#pragma once
// Gloves of swiftness: each level speeds up projectiles. At their top level they let the
// throwing knives evolve.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class GlovesOfSwiftness : public PassiveItem {
public:
    GlovesOfSwiftness() : PassiveItem(ids::kGlovesOfSwiftness) {}

    float projectileSpeedMultiplierToIncrease = 0.1f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
