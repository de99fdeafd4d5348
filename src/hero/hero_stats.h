#pragma once
// The hero's stat block: the numbers that weapons and items read and raise. It is the base of
// CharHealth, so weapons and items include this header and read `Object().Get<HeroStats>()`
// instead of the whole hero.
//
//     const HeroStats* stats = hero.Get<HeroStats>();
//     float damage = d + d * stats->damageMultiplier;
#include "platform/core/component.h"

namespace hf {

class HeroStats : public Component {
public:
    bool hasAccessToAllWeps = false;  // the "perfect survivor" upgrade: every evolution open
    int evolvedWepNumber = 0;
    int itemSlotNumber = 5;
    int projectileNumber = 0;  // extra projectiles per volley (0 or 1)

    // 0 is neutral except for the three factors, where 1 is.
    float armorPercent = 0;
    float pickUpRangeMultiplier = 1;
    float damageMultiplier = 0;
    float goldIncomeMultiplier = 1;
    float weaponEffectsMultiplier = 1;
    float burnMultiplier = 0;
    float slowDownMultiplier = 0;
    float cooldownDecreaseMultiplier = 0;
    float damageAreaMultiplier = 0;
    float experienceMultiplier = 0;
    float projectileSpeedMultiplier = 1;
    float criticalMultiplier = 0;
    float dodgePercent = 0;  // whole percent

    // Which hero this is (one flag set at the start of a run).
    bool charIsDovizaz = false, charIsTedoras = false, charIsMira = false, charIsArtaz = false,
         charIsDarkMage = false, charIsRavenSwordmaster = false, charIsArakin = false, charIsBarent = false,
         charIsRavenlord = false;
};

// Seconds a hero's weapon effects add to every burn and freeze. weaponEffectsMultiplier is a
// factor with 1 as no bonus (so the stats panel reads 0 %); only what lies above 1 lengthens
// effects. Projectiles that hold the stats themselves use this too.
inline float EffectSeconds(const HeroStats* s) { return s ? s->weaponEffectsMultiplier - 1 : 0; }

}  // namespace hf
