#include "scenes/weapons/weapon_list.h"

#include "hero/game_ids.h"
#include "scenes/weapons/bow_templates.h"
#include "scenes/weapons/chained_axes_templates.h"
#include "scenes/weapons/fire_staff_templates.h"
#include "scenes/weapons/sword_templates.h"

namespace hf {

const std::vector<WeaponEntry>& Weapons() {
    static const std::vector<WeaponEntry> list{
        {ids::kSword, RegisterSwordTemplates, AddSword},
        {ids::kChainedAxes, RegisterChainedAxesTemplates, AddChainedAxes},
        {ids::kFireStaff, RegisterFireStaffTemplates, AddFireStaff},
        {ids::kBow, RegisterBowTemplates, AddBow},
    };
    return list;
}

void RegisterWeaponTemplates(Engine& engine) {
    for (const WeaponEntry& w : Weapons()) w.registerTemplates(engine);
}

void AddWeapons(GameObject& hero) {
    for (const WeaponEntry& w : Weapons()) w.addToHero(hero);
}

}  // namespace hf
