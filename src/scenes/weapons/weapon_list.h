#pragma once
// Every weapon of the game in one list: the scenes register each weapon's templates from it,
// and the hero template puts each weapon's controller on the hero from it. A new weapon adds
// its line in weapon_list.cpp and nothing else outside its own folder, template file and data.
#include <vector>

namespace hf {

class Engine;
class GameObject;

struct WeaponEntry {
    int weaponId;                             // offer id (hero/game_ids.h)
    void (*registerTemplates)(Engine&);       // its projectiles and effects
    void (*addToHero)(GameObject& hero);      // its controller, numbers from assets/data
};

const std::vector<WeaponEntry>& Weapons();

void RegisterWeaponTemplates(Engine& engine);
void AddWeapons(GameObject& hero);

}  // namespace hf
