#pragma once
// Curse rune: each level raises the slow share weapons hand to their projectiles; the axes,
// ravens and fire cloak adopt it at once. At its top level it allows Dovizaz' second sword
// evolution.
#include "progression/passive_item.h"

namespace hf {

class CurseRune : public PassiveItem {
public:
    CurseRune() : PassiveItem(7) {}

    float slowDownMultiplierToIncrease = 0.05f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
