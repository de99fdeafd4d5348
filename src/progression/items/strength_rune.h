#pragma once
// Strength rune: each level raises the size bonus of weapon effects; the axes, ravens and fire
// cloak adopt it at once. At its top level it lets the chakram evolve.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class StrengthRune : public PassiveItem {
public:
    StrengthRune() : PassiveItem(ids::kStrengthRune) {}

    float damageAreaMultiplierToIncrease = 0.1f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
