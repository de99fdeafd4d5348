/*
 * Holds the evolution data and answers lookups by weapon id and hero. EvolutionOf picks a weapon's
 * row, then FormFor picks the form within it by testing hero flags through HeroIs. The tables are
 * constant statics built on first use, so the returned references stay valid while the game runs.
 */
#include "progression/evolutions.h"

#include "hero/hero_stats.h"

namespace hf {

namespace {

using ids::kArakin, ids::kArtaz, ids::kBarent, ids::kDarkMage, ids::kDovizaz, ids::kMira, ids::kRavenlord,
    ids::kRavenSwordmaster, ids::kTedoras;
using Needs = Evolution::Needs;

// The sword's forms (SwordController::Evolve): 1 two-handed, 2 dual swords, 3 king slayer.
const std::array<Evolution, ids::kWeaponCount>& Table() {
    // Rows must stay in weapon id order, because EvolutionOf indexes by id - 1 and does not
    // compare the row's own weaponId; two swapped rows would trade conditions, names and icons.
    // Each row lists id, condition, heroes, item, kills, hero forms and the fallback form.
    static const std::array<Evolution, ids::kWeaponCount> table{{
        {ids::kSword,
         Needs::OwnHero,
         {kDovizaz, kTedoras, kRavenSwordmaster},
         0,
         0,
         {{kDovizaz, "400", kDovizazSwordIcon, 1},
          {kTedoras, "401", kTedorasSwordIcon, 3},
          {kRavenSwordmaster, "402", kRavenSwordmasterSwordIcon, 2}},
         {0, "420", kOrdinaryIcon, 0}},
        {ids::kChainedAxes, Needs::OwnHero, {kArtaz}, 0, 0, {}, {0, "406", kChainedAxesIcon, 0}},
        {ids::kFireStaff, Needs::OwnHero, {kDarkMage}, 0, 0, {}, {0, "409", kFireStaffIcon, 0}},
        {ids::kBow,
         Needs::OwnHero,
         {kMira, kBarent, kArakin},
         0,
         0,
         {{kMira, "403", kMiraBowIcon, 0}, {kArakin, "404", kArakinBowIcon, 0}, {kBarent, "405", kBarentBowIcon, 0}},
         {0, "421", kOrdinaryIcon, 0}},
        {ids::kWisps, Needs::MaxedItem, {}, ids::kManaRune, 0, {}, {0, "410", kWispsIcon, 0}},
        {ids::kThrowingKnives,
         Needs::MaxedItem,
         {},
         ids::kGlovesOfSwiftness,
         0,
         {},
         {0, "411", kThrowingKnivesIcon, 0}},
        {ids::kChakram, Needs::MaxedItem, {}, ids::kStrengthRune, 0, {}, {0, "412", kChakramIcon, 0}},
        {ids::kLightningRing, Needs::Never, {}, 0, 0, {}, {}},
        {ids::kRavens, Needs::OwnHero, {kRavenlord}, 0, 0, {}, {0, "408", kRavensIcon, 0}},
        {ids::kFireCloak, Needs::MaxedItem, {}, ids::kAlchemistsBook, 0, {}, {0, "413", kFireCloakIcon, 0}},
        {ids::kScythe, Needs::Kills, {}, 0, 2500, {}, {0, "407", kScytheIcon, 0}},
        {ids::kHeartOfLightning, Needs::Never, {}, 0, 0, {}, {}},
        {ids::kSnowGlobe, Needs::Never, {}, 0, 0, {}, {}},
    }};
    return table;
}

}  // namespace

// Maps a hero number to its flag. A number without a case gives false, so an unknown hero matches
// no form and meets no hero condition.
bool HeroIs(const HeroStats& h, int heroNumber) {
    switch (heroNumber) {
        case kDovizaz:
            return h.charIsDovizaz;
        case kMira:
            return h.charIsMira;
        case kArtaz:
            return h.charIsArtaz;
        case kDarkMage:
            return h.charIsDarkMage;
        case kTedoras:
            return h.charIsTedoras;
        case kArakin:
            return h.charIsArakin;
        case kRavenlord:
            return h.charIsRavenlord;
        case kRavenSwordmaster:
            return h.charIsRavenSwordmaster;
        case kBarent:
            return h.charIsBarent;
        default:
            return false;
    }
}

// The first form whose hero matches wins, otherwise `other`. For the sword, Tedoras gets line
// "401"; a hero outside the three, let in by hasAccessToAllWeps, gets "420" and the ordinary icon.
// The reference points into this Evolution and must not outlive it.
const EvolvedForm& Evolution::FormFor(const HeroStats& hero) const {
    for (const EvolvedForm& f : forms)
        if (HeroIs(hero, f.hero)) return f;
    return other;
}

const Evolution& EvolutionOf(int weaponId) {
    static const Evolution never{};
    // Weapon id 1 reads row 0. Ids that are not weapons get the default entry: condition Never, an
    // empty name line and the ordinary icon.
    return ids::IsWeapon(weaponId) ? Table()[size_t(weaponId - 1)] : never;
}

const SecondEvolution& SecondEvolutionOf() {
    // Values follow the struct's field order. The share 0.3 means a hero with 100 maximum health
    // qualifies at 30 or below.
    static const SecondEvolution fellcry{ids::kSword, kDovizaz, ids::kCurseRune, 0.3f, kFellcryIcon};
    return fellcry;
}

}  // namespace hf
