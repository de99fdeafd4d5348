#pragma once
// Fire rune: lengthens burns by a set number of seconds per level, up to level 5. It sits on
// "Accessories" with the other items but has no offer id, slot or HUD icon: no offer, chest or
// key grants it in this version of the game.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class FireRune : public Component {
public:
    Handle<CharHealth> healthScript;
    float burnMultiplierToIncrease = 0.5f;  // seconds per level; from assets/data/items.toml
    int currentLevel = 0;
    int maxLevel = 5;
    bool maxLeveled = false;

    void OnCreate() override;
    void UpgradeFireRune();
};

}  // namespace hf
