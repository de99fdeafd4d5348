#pragma once
// Alchemist's book: each level lengthens burns and freezes (seconds). At its top level it lets
// the fire cloak evolve.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class AlchemistsBook : public PassiveItem {
public:
    AlchemistsBook() : PassiveItem(ids::kAlchemistsBook) {}

    float weaponEffectsToIncrease = 0.5f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
