// The offer roll alone, without a screen: what a button may hold as the run stands.
#include "progression/offer_roll.h"

#include <gtest/gtest.h>

#include <set>

#include "hero/game_ids.h"
#include "platform/core/random.h"

namespace hf {
namespace {

// kNotBuilt marks a weapon or item that the hero does not carry at all, which differs from level
// 0, carried but not owned. Tests start from this and open up single entries.
offers::Pool NothingOnTheHero() {
    offers::Pool pool;
    pool.weaponLevel.fill(offers::kNotBuilt);
    pool.itemLevel.fill(offers::kNotBuilt);
    return pool;
}

TEST(OfferRoll, WithNothingToImproveGoldComesFirstThenPotions) {
    offers::Pool pool = NothingOnTheHero();
    // One state serves all three buttons of a screen, so a later roll knows what the earlier ones
    // gave.
    offers::RollState state;
    Random random(7);
    EXPECT_EQ(offers::Roll(pool, state, 1, random), ids::kGoldOffer);
    EXPECT_EQ(offers::Roll(pool, state, 2, random), ids::kHealthPotionOffer);
    EXPECT_EQ(offers::Roll(pool, state, 3, random), ids::kHealthPotionOffer);
}

TEST(OfferRoll, AScreenNeverShowsOneOfferTwiceNorOneTheHeroLacks) {
    offers::Pool pool = NothingOnTheHero();
    // The level arrays are indexed by id - 1. An owned weapon needs both its level here and its id
    // in ownedWeapons.
    pool.weaponLevel[ids::kSword - 1] = 2;
    pool.weaponLevel[ids::kBow - 1] = 0;  // carried, not owned yet
    pool.itemLevel[ids::kArmor - 1] = 0;
    pool.ownedWeapons = {ids::kSword};
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        // A fresh state for each seed starts a new screen; keeping the old one would carry its
        // offers over.
        offers::RollState state;
        std::set<int> shown;
        for (int button = 1; button <= 3; ++button) {
            const int id = offers::Roll(pool, state, button, random);
            EXPECT_TRUE(id == ids::kSword || id == ids::kBow || id == ids::ItemOffer(ids::kArmor) ||
                        id == ids::kHealthPotionOffer)
                << "seed " << seed << " button " << button << " offered " << id;
            // The potion may repeat, so it stays out of the set. Sword, bow and armour are three
            // possible offers, so a size of 3 also proves that no potion took a button.
            if (id != ids::kHealthPotionOffer) {
                EXPECT_TRUE(shown.insert(id).second) << "seed " << seed;
            }
        }
        EXPECT_EQ(shown.size(), 3u) << "three offers can be made, so three are shown (seed " << seed << ")";
    }
}

TEST(OfferRoll, FullSlotsOfferOnlyOwnedOnesBelowTheirLastLevel) {
    offers::Pool pool = NothingOnTheHero();
    // Two slots, and two owned weapons and two owned items below, leave no room for anything new.
    pool.slots = 2;
    pool.weaponLevel[ids::kSword - 1] = 6;  // evolves through chests only
    pool.weaponLevel[ids::kChakram - 1] = 3;
    pool.weaponLevel[ids::kBow - 1] = 0;  // would need a free slot
    pool.ownedWeapons = {ids::kSword, ids::kChakram};
    pool.itemLevel[ids::kMagnet - 1] = 5;  // at its last level
    pool.itemLevel[ids::kArmor - 1] = 4;
    pool.itemLevel[ids::kWhetstone - 1] = 0;
    pool.ownedItems = {ids::kMagnet, ids::kArmor};
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        offers::RollState state;
        // The local name does not get in the way of ids::kChakram, because only namespaces, types
        // and templates are looked up before a `::`.
        std::multiset<int> ids;
        for (int button = 1; button <= 3; ++button) ids.insert(offers::Roll(pool, state, button, random));
        // Chakram at 3 and armour at 4 can still rise, in either order, and the third button falls
        // back to a potion. A multiset ignores the order but would show a repeat.
        EXPECT_EQ(ids, (std::multiset<int>{ids::kChakram, ids::ItemOffer(ids::kArmor), ids::kHealthPotionOffer}))
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace hf
