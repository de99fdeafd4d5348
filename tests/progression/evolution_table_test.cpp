// The evolution table: the names and icons each weapon's evolved form shows, per hero, and
// which condition opens it. The expected values are the game's as players know them, so a new
// weapon's row cannot quietly change another's.
#include <gtest/gtest.h>

#include <string>

#include "hero/game_ids.h"
#include "hero/hero_stats.h"
#include "progression/evolutions.h"

namespace hf {
namespace {

// A stat block with the hero's flag set (a component, so it is filled in place).
void SetHero(HeroStats& h, int number) {
    // The order is the hero's number less one: number 1 sets charIsDovizaz and number 9
    // charIsBarent. A flag moved within this list would test the wrong hero.
    bool* flags[] = {&h.charIsDovizaz, &h.charIsMira,   &h.charIsArtaz,     &h.charIsDarkMage,
                     &h.charIsTedoras, &h.charIsArakin, &h.charIsRavenlord, &h.charIsRavenSwordmaster,
                     &h.charIsBarent};
    // The same block is used again for each hero, so the previous flag must go first; otherwise
    // two heroes would be set at once.
    for (bool* f : flags) *f = false;
    // A number outside 1 to 9 sets no flag and leaves a block that belongs to no hero.
    if (number >= 1 && number <= 9) *flags[number - 1] = true;
}

const EvolvedForm& FormOf(int weapon, int hero) {
    // One block shared by all calls. SetHero has to run before FormFor, which picks the form from
    // the flags.
    static HeroStats h;
    SetHero(h, hero);
    return EvolutionOf(weapon).FormFor(h);
}

// Covers three kinds of row. A weapon with a form for this hero shows that form's line and icon;
// the sword and the bow in other hands fall back to a general line, such as 420 for Mira's sword,
// with the ordinary icon; and weapons that never evolve have an empty line.
TEST(EvolutionTable, EachWeaponShowsItsFormsNameAndIconForEachHero) {
    struct Case {
        int weapon, hero;
        std::string line;
        int icon;
    } cases[] = {
        {ids::kSword, ids::kDovizaz, "400", kDovizazSwordIcon},
        {ids::kSword, ids::kTedoras, "401", kTedorasSwordIcon},
        {ids::kSword, ids::kRavenSwordmaster, "402", kRavenSwordmasterSwordIcon},
        {ids::kSword, ids::kMira, "420", kOrdinaryIcon},
        {ids::kChainedAxes, ids::kDovizaz, "406", kChainedAxesIcon},
        {ids::kFireStaff, ids::kArtaz, "409", kFireStaffIcon},
        {ids::kBow, ids::kMira, "403", kMiraBowIcon},
        {ids::kBow, ids::kArakin, "404", kArakinBowIcon},
        {ids::kBow, ids::kBarent, "405", kBarentBowIcon},
        {ids::kBow, ids::kDovizaz, "421", kOrdinaryIcon},
        {ids::kWisps, ids::kDovizaz, "410", kWispsIcon},
        {ids::kThrowingKnives, ids::kDovizaz, "411", kThrowingKnivesIcon},
        {ids::kChakram, ids::kDovizaz, "412", kChakramIcon},
        {ids::kLightningRing, ids::kDovizaz, "", kOrdinaryIcon},
        {ids::kRavens, ids::kRavenlord, "408", kRavensIcon},
        {ids::kFireCloak, ids::kDovizaz, "413", kFireCloakIcon},
        {ids::kScythe, ids::kDovizaz, "407", kScytheIcon},
        {ids::kHeartOfLightning, ids::kDovizaz, "", kOrdinaryIcon},
        {ids::kSnowGlobe, ids::kDovizaz, "", kOrdinaryIcon},
    };
    for (const Case& c : cases) {
        const EvolvedForm& f = FormOf(c.weapon, c.hero);
        // The weapon and hero are added to the message because all rows share this one check, and
        // a failure would not otherwise say which row it was.
        EXPECT_EQ(std::string(f.nameLine), c.line) << "weapon " << c.weapon << " hero " << c.hero;
        EXPECT_EQ(f.icon, c.icon) << "weapon " << c.weapon << " hero " << c.hero;
    }
}

TEST(EvolutionTable, EachWeaponNeedsItsOwnCondition) {
    using N = Evolution::Needs;
    // The item and kills columns mean something only for the matching kind of need. The zeros
    // elsewhere are fillers and are not compared.
    struct Case {
        int weapon;
        N needs;
        int item, kills;
    } cases[] = {
        {ids::kSword, N::OwnHero, 0, 0},
        {ids::kChainedAxes, N::OwnHero, 0, 0},
        {ids::kFireStaff, N::OwnHero, 0, 0},
        {ids::kBow, N::OwnHero, 0, 0},
        {ids::kWisps, N::MaxedItem, ids::kManaRune, 0},
        {ids::kThrowingKnives, N::MaxedItem, ids::kGlovesOfSwiftness, 0},
        {ids::kChakram, N::MaxedItem, ids::kStrengthRune, 0},
        {ids::kLightningRing, N::Never, 0, 0},
        {ids::kRavens, N::OwnHero, 0, 0},
        {ids::kFireCloak, N::MaxedItem, ids::kAlchemistsBook, 0},
        {ids::kScythe, N::Kills, 0, 2500},
        {ids::kHeartOfLightning, N::Never, 0, 0},
        {ids::kSnowGlobe, N::Never, 0, 0},
    };
    for (const Case& c : cases) {
        const Evolution& e = EvolutionOf(c.weapon);
        // Makes sure the row found belongs to the weapon asked for, so a row in the wrong place
        // shows up here even when its condition happens to match.
        EXPECT_EQ(e.weaponId, c.weapon);
        EXPECT_EQ(e.needs, c.needs) << c.weapon;
        if (c.needs == N::MaxedItem) {
            EXPECT_EQ(e.item, c.item) << c.weapon;
        }
        // The scythe is the one row that gets here, with its 2500 kills.
        if (c.needs == N::Kills) {
            EXPECT_EQ(e.kills, c.kills) << c.weapon;
        }
    }
    EXPECT_EQ(EvolutionOf(0).needs, N::Never) << "an unknown id never evolves";
    EXPECT_EQ(FormOf(ids::kSword, ids::kDovizaz).form, 1) << "the two-handed sword";
    EXPECT_EQ(FormOf(ids::kSword, ids::kRavenSwordmaster).form, 2) << "the dual swords";
    EXPECT_EQ(FormOf(ids::kSword, ids::kTedoras).form, 3) << "the king slayer";
}

}  // namespace
}  // namespace hf
