#pragma once
// What every passive item on the hero's "Accessories" shares: its id, level (at most 5) and HUD
// slot, and the item upgrade protocol. Each item applies its own stat raise in ApplyLevel().
#include <functional>

#include "platform/core/component.h"

namespace hf {

class CharHealth;
class CharMovement;
class WeaponController;

class PassiveItem : public Component {
public:
    int itemId = 0;        // 1 to 13; the offer id is itemId + 13
    int currentLevel = 0;  // 0 = not owned
    int maxLevel = 5;
    bool maxLeveled = false;
    int currentItemSlot = 0;  // 1-based HUD slot

    // The item's upgrade operation: one level by the protocol, nothing once at the top.
    void Upgrade();

protected:
    explicit PassiveItem(int id) : itemId(id) {}
    virtual void ApplyLevel() = 0;

    // The hero this item sits on (the parent of "Accessories").
    CharHealth* Hero() const;
    CharMovement* Movement() const;
    // The chained axes, ravens and fire cloak adopt a new slow share or size at once; the other
    // weapons read the hero's stats whenever they fire.
    void TellWeapons(const std::function<void(WeaponController&)>& tell) const;
};

}  // namespace hf
