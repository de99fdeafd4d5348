#pragma once
// A shrine on the map: an area that changes the hero's stats while the hero stands in it. A
// shrine has one or more colours, each trading one bonus for one penalty (hero/shrine_buffs.h
// makes the changes). Each colour keeps its own record of the visit, so leaving gives back what
// that colour took, whatever other shrines or colours did meanwhile.
#include <array>

#include "hero/shrine_buffs.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class ShrineBuffer : public Component {
public:
    enum Colour { kBlue, kRed, kYellow, kPurple, kColours };

    bool blueShrine = false, redShrine = false, yellowShrine = false, purpleShrine = false;
    float damageBoost = 0.2f;
    float xpBoost = 0.2f;
    float speedBoost = 0.2f;  // share of the hero's current speed
    float regenBoost = 0.5f;  // health per second
    float armorBoost = 0.3f;
    Handle<GameObject> player;
    Handle<CharHealth> charHealth;

    // The running visit of each colour, in the order above.
    std::array<ShrineVisit, kColours> visits;

    void OnStart() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    // A shrine taken off the map with the hero inside gives its changes back.
    void OnDisable() override;

    bool HeroInside() const;

private:
    void Enter(ShrineBuffs& buffs);
    void Leave(ShrineBuffs& buffs);
    Handle<ShrineBuffs> visitor_;  // the hero's shrine state during a visit
};

}  // namespace hf
