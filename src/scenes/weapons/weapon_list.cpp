/*
 * Ties each weapon's id to the two functions that bring it into the game, and runs those functions
 * for the whole table. Both loops walk the same list in the same order, so a weapon cannot have
 * its controller added here without its templates being registered by the other loop.
 */
#include "scenes/weapons/weapon_list.h"

#include "hero/game_ids.h"
#include "scenes/weapons/chakram_templates.h"
#include "scenes/weapons/scythe_templates.h"
#include "scenes/weapons/heart_of_lightning_templates.h"
#include "scenes/weapons/lightning_ring_templates.h"
#include "scenes/weapons/snow_globe_templates.h"
#include "scenes/weapons/bow_templates.h"
#include "scenes/weapons/chained_axes_templates.h"
#include "scenes/weapons/fire_staff_templates.h"
#include "scenes/weapons/sword_templates.h"
#include "scenes/weapons/throwing_knives_templates.h"
#include "scenes/weapons/fire_cloak_templates.h"
#include "scenes/weapons/ravens_templates.h"
#include "scenes/weapons/sword_templates.h"
#include "scenes/weapons/wisps_templates.h"

namespace hf {

const std::vector<WeaponEntry>& Weapons() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no other file's static initialisation order matters.
    static const std::vector<WeaponEntry> list{
        {ids::kSword, RegisterSwordTemplates, AddSword},
        {ids::kThrowingKnives, RegisterThrowingKnivesTemplates, AddThrowingKnives},
        {ids::kChakram, RegisterChakramTemplates, AddChakram},
        {ids::kScythe, RegisterScytheTemplates, AddScythe},
        {ids::kLightningRing, RegisterLightningRingTemplates, AddLightningRing},
        {ids::kHeartOfLightning, RegisterHeartOfLightningTemplates, AddHeartOfLightning},
        {ids::kSnowGlobe, RegisterSnowGlobeTemplates, AddSnowGlobe},
        {ids::kWisps, RegisterWispsTemplates, AddWisps},
        {ids::kRavens, RegisterRavensTemplates, AddRavens},
        {ids::kFireCloak, RegisterFireCloakTemplates, AddFireCloak},
        {ids::kChainedAxes, RegisterChainedAxesTemplates, AddChainedAxes},
        {ids::kFireStaff, RegisterFireStaffTemplates, AddFireStaff},
        {ids::kBow, RegisterBowTemplates, AddBow},
    };
    return list;
}

// Has to run before anything creates a weapon's objects by template name.
void RegisterWeaponTemplates(Engine& engine) {
    for (const WeaponEntry& w : Weapons()) w.registerTemplates(engine);
}

// Adds every controller, whether or not the hero owns the weapon yet. The bow's, for one, stays
// idle until it is activated. Call this once per hero, since each call runs every adder again.
void AddWeapons(GameObject& hero) {
    for (const WeaponEntry& w : Weapons()) w.addToHero(hero);
}

}  // namespace hf
