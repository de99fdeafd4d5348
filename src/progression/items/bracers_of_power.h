#pragma once
// Bracers of power: each level raises the damage bonus of every weapon.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class BracersOfPower : public PassiveItem {
public:
    BracersOfPower() : PassiveItem(ids::kBracersOfPower) {}

    float damageMultiplierIncrease = 0.1f;  // per level; from assets/data/items.toml

    void UpgradeBracers() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
