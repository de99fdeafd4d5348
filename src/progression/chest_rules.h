#pragma once
// What a chest may grant: every owned weapon below level 6 and item below level 5, a weapon at
// level 6 whose evolution condition holds, and a weapon's second evolution (Dovizaz' Fellcry).
// Also how an evolution is named (a line of the "upgrades" table) and which evolved icon it
// shows. The conditions, names and icons come from the evolution table (evolutions.h).
#include <string>
#include <vector>

namespace hf {

class CharHealth;
class LevelUpUpgradeScript;

namespace chest {

// Whether an owned weapon at level 6 may evolve now.
bool CanEvolve(int weaponId, const CharHealth& hero, const LevelUpUpgradeScript& record);
// Whether an evolved weapon (level 7) may evolve a second time now.
bool CanEvolveAgain(int weaponId, int level, const CharHealth& hero, const LevelUpUpgradeScript& record);
// The offer ids a chest draws from, owned weapons in slot order first, then owned items
// (as offer ids). Empty: the chest gives gold.
std::vector<int> Candidates(const LevelUpUpgradeScript& record, const CharHealth& hero);

// Name line of a weapon's evolved form ("400" ...), or empty for a weapon that never evolves.
std::string EvolvedNameLine(int weaponId, const CharHealth& hero);
// The evolved icon (EvolvedIcon) a level-6 weapon shows in the chest.
int EvolvedIconIndex(int weaponId, const CharHealth& hero);
// The icon of the second evolution an evolved weapon at `level` shows, or kOrdinaryIcon.
int SecondEvolvedIconIndex(int weaponId, int level, const CharHealth& hero);

}  // namespace chest
}  // namespace hf
