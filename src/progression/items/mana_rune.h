#pragma once
// Mana rune: each level shortens every weapon's cooldown. At its top level it lets the wisps
// evolve.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class ManaRune : public PassiveItem {
public:
    ManaRune() : PassiveItem(ids::kManaRune) {}

    float cooldownDecreaseMultiplierToIncrease = 0.06f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
