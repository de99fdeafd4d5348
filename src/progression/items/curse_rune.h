#pragma once
// Curse rune: each level raises the slow share weapons hand to their projectiles; the axes,
// ravens and fire cloak adopt it at once. At its top level it allows Dovizaz' second sword
// evolution.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class CurseRune : public PassiveItem {
public:
    CurseRune() : PassiveItem(ids::kCurseRune) {}

    float slowDownMultiplierToIncrease = 0.05f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
