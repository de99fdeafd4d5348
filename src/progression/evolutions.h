#pragma once
// What each weapon needs to evolve and what it becomes, in one table by weapon id: the chest
// rules ask whether a level-6 weapon may evolve now, the chest shows the form's name line and
// icon, and a weapon with several forms (the sword, the bow) takes its form from here.
//
//     const Evolution& e = EvolutionOf(ids::kBow);
//     const EvolvedForm& form = e.FormFor(hero);   // Mira's, Arakin's, Barent's or the plain one
#include <array>
#include <vector>

#include "hero/game_ids.h"

namespace hf {

class HeroStats;

// Index of an evolved icon (LevelUpUpgradeScript::evolvedSprites, "icons/evolved/<index>").
enum EvolvedIcon {
    kFellcryIcon = 0,
    kDovizazSwordIcon = 1,
    kTedorasSwordIcon = 2,
    kRavenSwordmasterSwordIcon = 3,
    kChainedAxesIcon = 4,
    kFireStaffIcon = 5,
    kMiraBowIcon = 6,
    kBarentBowIcon = 7,
    kArakinBowIcon = 8,
    kWispsIcon = 9,
    kThrowingKnivesIcon = 10,
    kRavensIcon = 11,
    kScytheIcon = 12,
    kChakramIcon = 13,
    kFireCloakIcon = 14,
    kOrdinaryIcon = -1,  // the weapon keeps its ordinary icon
};

struct EvolvedForm {
    int hero = 0;               // the hero this form belongs to (0: every other hero)
    const char* nameLine = "";  // line of the "upgrades" table; empty: no name of its own
    int icon = kOrdinaryIcon;
    int form = 0;  // the weapon's own number for the form (0: the weapon chooses)
};

struct Evolution {
    enum class Needs {
        Never,      // the lightning ring, heart of lightning and snow globe
        OwnHero,    // one of `heroes`, or the "perfect survivor" upgrade
        MaxedItem,  // `item` at its last level
        Kills,      // `kills` enemies fallen this run
    };
    int weaponId = 0;
    Needs needs = Needs::Never;
    std::vector<int> heroes;         // OwnHero
    int item = 0;                    // MaxedItem: item id
    int kills = 0;                   // Kills
    std::vector<EvolvedForm> forms;  // by hero, first match; then `other`
    EvolvedForm other;

    const EvolvedForm& FormFor(const HeroStats& hero) const;
};

// A second evolution of an evolved weapon (Dovizaz's two-handed sword into Fellcry).
struct SecondEvolution {
    int weaponId = 0;
    int hero = 0;
    int item = 0;                 // must be at its last level
    float healthShareAtMost = 0;  // and the hero's health at or below this share of its maximum
    int icon = kOrdinaryIcon;
};

const Evolution& EvolutionOf(int weaponId);  // a Never entry for an unknown id
const SecondEvolution& SecondEvolutionOf();
// Whether `hero` is the hero with this number (by its flag).
bool HeroIs(const HeroStats& hero, int heroNumber);

}  // namespace hf
