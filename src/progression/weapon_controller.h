#pragma once
// What every weapon on the hero shares: its offer id, level, evolution and HUD slot, and the
// upgrade protocol that takes a slot on the first level, follows the weapon's own level table
// and evolves from level 6, and the formulas by which the hero's stats act on a weapon's
// numbers. Each weapon names its upgrade operation (UpgradeSword, ...) and calls RaiseLevel()
// from it; a projectile's hit goes through weapons/projectile_hit.h.
//
//     float damage = HeroDamage(fireballDamage);      // d + d x damageMultiplier
//     timer = HeroCooldown(timerSet);                 // c - c x cooldownDecreaseMultiplier
#include <string>

#include "platform/core/component.h"

namespace hf {

class CharHealth;
class HeroStats;

class WeaponController : public Component {
public:
    int weaponId = 0;           // offer id, 1 to 13
    int currentLevel = 0;       // 0 not owned, 1 to 6, 7 evolved
    bool isEvolved = false;
    int currentWeaponSlot = 0;  // 1-based HUD slot
    bool activated = false;

    // The weapon's upgrade operation, as the catalogue dispatches it.
    virtual void Upgrade() { RaiseLevel(); }
    // Weapons whose projectiles slow (the bow) take a new slow share; others ignore it.
    virtual void SetSlowPercent(float /*percent*/) {}
    // The curse rune raised the hero's slowDownMultiplier by `amount` (the chained axes call
    // UpdateSlowPercent, the ravens UpgradeRavensSlow, the fire cloak UpgradeSlow(amount)).
    virtual void HeroSlowRaised(float /*amount*/) {}
    // The strength rune raised damageAreaMultiplier by `amount` to `newArea` (the chained axes
    // call UpgradeScales(newArea), the ravens UpgradeRavensScale, the fire cloak
    // UpgradeScale(amount)).
    virtual void HeroAreaRaised(float /*amount*/, float /*newArea*/) {}

    // The hero's stats acting on a weapon's numbers (neutral when the weapon has no hero).
    float HeroDamage(float d) const;          // d + d x damageMultiplier
    float HeroCooldown(float c) const;        // c - c x cooldownDecreaseMultiplier
    float HeroAreaAdded(float s) const;       // s + damageAreaMultiplier (the bonus added to a size factor)
    float HeroAreaScaled(float s) const;      // s x (1 + damageAreaMultiplier)
    float HeroProjectileSpeed(float v) const; // v x projectileSpeedMultiplier
    float HeroSlow() const;                   // slowDownMultiplier, the slow handed to projectiles
    int HeroExtraProjectiles() const;         // projectileNumber
    // Seconds added to every burn and freeze: weaponEffectsMultiplier - 1. The multiplier is a
    // factor like the pick-up range (1 neutral, as the stats panel shows it), so a hero without
    // bonus adds nothing.
    float HeroEffectSeconds() const;

    // The stat block of the hero this weapon sits on, or nullptr.
    const HeroStats* Stats() const;

protected:
    explicit WeaponController(int id) : weaponId(id) {}

    // One level by the shared protocol; does nothing on an evolved weapon.
    void RaiseLevel();
    // Writes currentLevel into the run record (new entry on level 1, else the slot's entry).
    void RecordLevel();

    // The weapon's own parts of the protocol.
    virtual void Activate() { activated = true; }
    virtual void ApplyLevel(int /*newLevel*/) {}  // levels 2 to 6
    virtual void Evolve() {}
    // Icon shown in the HUD slot once evolved (empty: keep the ordinary icon).
    virtual std::string EvolvedIcon() const { return {}; }
    // The lightning ring, heart of lightning and snow globe never count as evolutions.
    virtual bool CountsAsEvolution() const { return true; }

    CharHealth* Hero() const;
};

}  // namespace hf
