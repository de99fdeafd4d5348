// Passive items: each raises its stat per level, at most five levels, through the offer id.
#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "platform/core/engine.h"
#include "progression/items/boots_of_speed.h"
#include "progression/items/fire_rune.h"
#include "progression/items/melenir_stone.h"
#include "progression/run_fixture.h"

namespace hf {
namespace {

using ItemTest = test::RunTest;

TEST_F(ItemTest, EachItemRaisesItsStatByItsAmountPerLevel) {
    StartWith(1, {});
    // The pointer to member lets one loop read a different stat for each offer. Offers 17 and 23
    // are absent because they do not simply add to a CharHealth stat; they have tests of their own
    // below.
    struct Case {
        int offerId;
        float CharHealth::*stat;
        float perLevel;  // assets/data/items.toml
    } cases[] = {{14, &CharHealth::armorPercent, 0.05f},
                 {15, &CharHealth::pickUpRangeMultiplier, 0.2f},
                 {16, &CharHealth::damageMultiplier, 0.1f},
                 {18, &CharHealth::goldIncomeMultiplier, 0.1f},
                 {19, &CharHealth::weaponEffectsMultiplier, 0.5f},
                 {20, &CharHealth::slowDownMultiplier, 0.05f},
                 {21, &CharHealth::cooldownDecreaseMultiplier, 0.06f},
                 {22, &CharHealth::damageAreaMultiplier, 0.1f},
                 {24, &CharHealth::experienceMultiplier, 0.1f},
                 {25, &CharHealth::projectileSpeedMultiplier, 0.1f},
                 {26, &CharHealth::criticalMultiplier, 0.03f}};
    for (const Case& c : cases) {
        // The cases share one run and the stats start at different values, so each start is read
        // just before its upgrades. Offer 15, for example, must add 2 * 0.2 = 0.4.
        const float before = health->*c.stat;
        record->Upgrade(c.offerId);
        record->Upgrade(c.offerId);
        EXPECT_NEAR(health->*c.stat, before + 2 * c.perLevel, 1e-5) << c.offerId;
        EXPECT_EQ(record->GetLevelOfItem(c.offerId), 2);
    }
}

TEST_F(ItemTest, BootsAddTheirShareOfTheBaseSpeedWhateverBuffRuns) {
    StartWith(1, {});
    auto* boots = hero->Child("Accessories")->Get<BootsOfSpeed>();
    // The test sets its own share and speeds, so the numbers below do not depend on the data
    // files.
    boots->movementSpeedToIncrease = 0.1f;
    movement->baseSpeed = 4;
    movement->currentSpeed = 6;  // a timed speed buff is running
    record->Upgrade(17);
    // The share is taken from the base speed: 4 * 0.1 = 0.4 on top of 6. Taken from the buffed
    // speed it would give 6.6.
    EXPECT_FLOAT_EQ(movement->currentSpeed, 6.4f);
    record->Upgrade(17);
    EXPECT_FLOAT_EQ(movement->currentSpeed, 6.8f);
}

TEST_F(ItemTest, TheSixthUpgradeChangesNoStatAndNoList) {
    StartWith(1, {});
    record->Upgrade(16);  // bracers take item slot 1
    record->Upgrade(14);  // armour slot 2
    // Four more after the first bring the armour to level 5, its last.
    for (int i = 0; i < 4; ++i) record->Upgrade(14);
    // The lists hold item ids, offer id minus 13, in the order taken: 16 gives 3 and 14 gives 1.
    // The two lists run in parallel, so level 5 belongs to item 1.
    EXPECT_EQ(record->itemIdList, (std::vector<int>{3, 1}));
    EXPECT_EQ(record->itemLevelList, (std::vector<int>{1, 5}));
    const float armor = health->armorPercent;
    record->Upgrade(14);
    EXPECT_FLOAT_EQ(health->armorPercent, armor);
    EXPECT_EQ(record->itemIdList, (std::vector<int>{3, 1}));
    EXPECT_EQ(record->itemLevelList, (std::vector<int>{1, 5}));
    // Two slots are taken, and further levels of an owned item do not use another.
    EXPECT_EQ(record->nextItemSlot, 3);
}

TEST_F(ItemTest, TheMelenirStoneHealsEverySecondOfGameTimeOnly) {
    StartWith(1, {});
    auto* stone = hero->Child("Accessories")->Get<MelenirStone>();
    stone->healthUpAmount = 2;
    health->Health = 50;
    // 100 frames of 0.02 s are two seconds, long enough for two heals if the stone worked unowned.
    Step(100);
    EXPECT_FLOAT_EQ(health->Health, 50) << "nothing before it is owned";
    record->Upgrade(23);
    // 52 * 0.02 = 1.04 s, so exactly one heal of 2 is due.
    Step(52);  // a little over a second
    EXPECT_FLOAT_EQ(health->Health, 52);
    engine.time.timeScale = 0;
    // Four real seconds pass with no game time, so the stone's timer must not move.
    Step(200);
    EXPECT_FLOAT_EQ(health->Health, 52) << "paused";
    engine.time.timeScale = 1;
    // One more second of game time brings one more heal, and none for the paused stretch.
    Step(50);
    EXPECT_FLOAT_EQ(health->Health, 54);
}

TEST_F(ItemTest, TheRunesTellTheAxesRavensAndCloakAtOnce) {
    StartWith(1, {2, 4, 9, 10});
    record->Upgrade(20);  // curse rune
    record->Upgrade(22);  // strength rune
    for (int id : {2, 9, 10}) {
        // The cast holds because StartWith removes the real weapons and adds only TestWeapon.
        auto* w = static_cast<test::TestWeapon*>(record->Weapon(id));
        ASSERT_EQ(w->told.size(), 2u) << id;
        // std::to_string prints six decimals, hence the zeros. The entries come in the order the
        // runes were taken.
        EXPECT_EQ(w->told[0], "slow 0.050000");
        EXPECT_EQ(w->told[1], "area 0.100000 0.100000");
    }
    EXPECT_TRUE(static_cast<test::TestWeapon*>(record->Weapon(4))->told.empty()) << "the bow reads stats as it fires";
}

TEST_F(ItemTest, TheFireRuneSitsWithTheItemsButIsNeverOffered) {
    StartWith(1, {});
    auto* rune = hero->Child("Accessories")->Get<FireRune>();
    ASSERT_NE(rune, nullptr);
    for (int round = 0; round < 20; ++round) {
        record->LevelUpUpgrade();
        Step(3);
        // An id from 27 to 997 would be an offer outside the weapons, items, gold and potions.
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(record->ButtonId(n) <= 26 || record->ButtonId(n) >= 998);
        record->Upgrade(0);
    }
    const float burn = health->burnMultiplier;
    // The rune is raised directly, not through an offer id. The sixth call must add nothing, so
    // the multiplier grows by five amounts.
    for (int i = 0; i < 6; ++i) rune->UpgradeFireRune();
    EXPECT_FLOAT_EQ(health->burnMultiplier, burn + 5 * rune->burnMultiplierToIncrease);
    EXPECT_TRUE(rune->maxLeveled);
    EXPECT_TRUE(record->itemIdList.empty()) << "no slot";
}

}  // namespace
}  // namespace hf
