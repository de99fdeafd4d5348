#pragma once
// What a chest may grant: every owned weapon below level 6 and item below level 5, a weapon at
// level 6 whose evolution condition holds, and Dovizaz' second sword evolution. Also how an
// evolution is named (a line of the "upgrades" table) and which evolved icon it shows.
#include <string>
#include <vector>

namespace hf {

class CharHealth;
class LevelUpUpgradeScript;

namespace chest {

// Index into LevelUpUpgradeScript::evolvedSprites.
enum EvolvedIcon {
    kFellcry = 0,
    kDovizazSword = 1,
    kTedorasSword = 2,
    kRavenSwordmasterSword = 3,
    kChainedAxes = 4,
    kFireStaff = 5,
    kMiraBow = 6,
    kBarentBow = 7,
    kArakinBow = 8,
    kWisps = 9,
    kThrowingKnives = 10,
    kRavens = 11,
    kScythe = 12,
    kChakram = 13,
    kFireCloak = 14,
    kOrdinaryIcon = -1,  // the weapon keeps its ordinary icon
};

inline constexpr int kScytheKills = 2500;           // kills from which the scythe may evolve
inline constexpr float kFellcryHealthShare = 0.3f;  // Dovizaz' health at or below this share

// Whether an owned weapon at level 6 may evolve now.
bool CanEvolve(int weaponId, const CharHealth& hero, const LevelUpUpgradeScript& record);
// Whether the evolved sword (level 7) may turn into Fellcry now.
bool CanEvolveAgain(int weaponId, int level, const CharHealth& hero, const LevelUpUpgradeScript& record);
// The offer ids a chest draws from, owned weapons in slot order first, then owned items
// (as offer ids). Empty: the chest gives gold.
std::vector<int> Candidates(const LevelUpUpgradeScript& record, const CharHealth& hero);

// Name line of a weapon's evolved form ("400" ...), or empty for a weapon that never evolves.
std::string EvolvedNameLine(int weaponId, const CharHealth& hero);
// The evolved icon a level-6 weapon shows in the chest.
int EvolvedIconIndex(int weaponId, const CharHealth& hero);

}  // namespace chest
}  // namespace hf
