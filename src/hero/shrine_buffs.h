#pragma once
// What a shrine grants the hero for a while: a regeneration that heals `regenAmount` every
// second while `shrineRegenBool` holds, and the HUD slots its buff texts take. Shrines are not
// on the maps yet; the hero carries this so they only have to switch it on.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class ShrineBuffs : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    float boostedSpeed = 0;
    bool shrineRegenBool = false;
    float regenAmount = 0;
    float regenTime = 1;  // seconds to the next heal
    int damageBuffSlot = 0, xpBuffSlot = 0, armorBuffSlot = 0, speedBuffSlot = 0, regenBuffSlot = 0;
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
};

}  // namespace hf
