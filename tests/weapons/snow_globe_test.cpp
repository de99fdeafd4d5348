/*
 * These tests drive the snow globe weapon through its whole chain: upgrade offers raise the
 * controller's level, its cooldown drops a volley of globes, a landed globe leaves a freezing
 * field, and the field hurts, freezes and slows what enters it. Most tests start a quiet level,
 * grant the weapon, then set the spawn timer to zero so that a volley starts on the next step.
 * Contact rules are checked on fields placed by hand, which takes the fall and the random landing
 * point out of the result. Hero bonuses are set before the drop, because the tests read them back
 * from the globes and fields made afterwards. A bot run and a picture test at the end work without
 * the fixture.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "hero/game_ids.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "weapons/granted_weapon_fixture.h"
#include "weapons/snow_globe/freezing_field.h"
#include "weapons/snow_globe/snow_globe_controller.h"
#include "weapons/snow_globe/snow_globe_projectile.h"

namespace hf {
namespace {

class SnowGlobeTest : public test::GrantedWeaponTest {
protected:
    // The number of grants is the level reached, so Globe(4) gives the level 4 row of the table
    // below. A level must have been started first, since the weapon is looked up on its hero.
    SnowGlobeController& Globe(int times = 1) { return Grant<SnowGlobeController>(ids::kSnowGlobe, times); }
    std::vector<SnowGlobeProjectile*> Globes() { return scene().FindComponents<SnowGlobeProjectile>(); }
    std::vector<FreezingField*> Fields() { return scene().FindComponents<FreezingField>(); }
    // Adds up four clips so that a test need not know which one a globe played. Compare the sum
    // before and after, as the counts may not start at zero.
    int SpawnSounds() {
        return Sounds("weapon_spawn_1") + Sounds("weapon_spawn_2") + Sounds("weapon_spawn_3") +
               Sounds("weapon_spawn_4");
    }
    // A field made by hand where the test wants it, as a landing globe makes it.
    FreezingField& FieldAt(Vec2 at, float damage) {
        // Only the damage is filled in here. A test that needs a slow sets slowPercent itself.
        FreezingField& f = *Place("FreezingField", at).Get<FreezingField>();
        f.damage = damage;
        return f;
    }
};

TEST_F(SnowGlobeTest, TheLevelTableAndAFinalSeventhUpgradeThatCountsNothing) {
    StartQuiet(1);
    SnowGlobeController& c = Globe();
    EXPECT_TRUE(c.activateSnowGlobe);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/weapon/13");
    struct Row {
        int globes;
        float damage, scale;
    };
    const Row table[] = {{2, 20, 1}, {2, 20, 1.2f}, {3, 30, 1.2f}, {3, 30, 1.4f}, {4, 50, 1.4f}};  // levels 2 to 6
    for (int level = 2; level <= 6; ++level) {
        LevelUpUpgradeScript::Instance->Upgrade(ids::kSnowGlobe);
        // The table starts at level 2, so level 2 reads row 0 and level 6 reads row 4.
        const Row& want = table[level - 2];
        EXPECT_EQ(c.currentLevel, level);
        EXPECT_EQ(c.projectileNum, want.globes) << "level " << level;
        EXPECT_FLOAT_EQ(c.FieldDamage, want.damage) << "level " << level;
        EXPECT_FLOAT_EQ(c.scale, want.scale) << "level " << level;
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], level);
    }
    // The seventh upgrade marks the weapon evolved but keeps the damage at 50, the plain icon and
    // the hero's count of evolved weapons at 0.
    LevelUpUpgradeScript::Instance->Upgrade(ids::kSnowGlobe);
    EXPECT_EQ(c.currentLevel, 7);
    EXPECT_TRUE(c.isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 0);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/weapon/13") << "no evolved picture";
    EXPECT_FLOAT_EQ(c.FieldDamage, 50);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kSnowGlobe);
    EXPECT_EQ(c.currentLevel, 7) << "upgrades after the last are ignored";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 7);

    for (bool allAccess : {false, true}) {
        health->hasAccessToAllWeps = allAccess;
        // Puts the weapon back to level 6 and not evolved, so that being finished already cannot
        // be what keeps it off the chest's list. Both values of hasAccessToAllWeps must give the
        // same answer.
        c.isEvolved = false, c.currentLevel = 6;
        std::vector<int> ids = chest::Candidates(*LevelUpUpgradeScript::Instance, *health);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), ids::kSnowGlobe), 0) << "no chest evolves it";
    }
}

TEST_F(SnowGlobeTest, AVolleyDropsItsGlobesFromFortyUnitsUpWithoutWaitingForEnemies) {
    StartQuiet(1);
    SnowGlobeController& c = Globe(4);  // three globes
    health->projectileNumber = 1;
    health->damageMultiplier = 0.5f;
    health->damageAreaMultiplier = 0.25f;
    // Granting the weapon may already have made sounds, so only the difference counts.
    const int sounds = SpawnSounds();
    c.spawnTimer = 0;
    const Vec2 spawn = hero->Child("SpawnPoint")->Position2D();
    std::vector<int> madeAt;
    size_t seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        auto globes = Globes();
        // A frame counts only when the number of globes has grown. This needs the first globe to
        // be still falling when the fourth appears, about 45 frames later, or the total would drop
        // and a new globe would be missed.
        if (globes.size() <= seen) continue;
        // Takes the last entry as the newest globe, so it relies on the scene listing components
        // in order of creation.
        SnowGlobeProjectile& g = *globes.back();
        madeAt.push_back(frame);
        EXPECT_NEAR(g.startPoint.x, spawn.x, 1e-3f);
        EXPECT_NEAR(g.startPoint.y, spawn.y + 40, 1e-3f);
        // Level 4 deals 30, and the bonus of 0.5 makes it 30 * 1.5 = 45. The area bonus below is
        // added instead of multiplied: 1.2 + 0.25 = 1.45.
        EXPECT_FLOAT_EQ(g.damage, 45);
        EXPECT_FLOAT_EQ(g.scale, 1.2f + 0.25f) << "the area bonus is added to the size";
        seen = globes.size();
    }
    ASSERT_EQ(madeAt.size(), 4u) << "three globes and the hero's extra one, with no enemy anywhere";
    // A step is 0.02 s, so 0.3 s is 15 frames, with one frame of leeway for rounding.
    for (size_t i = 1; i < madeAt.size(); ++i) EXPECT_NEAR(madeAt[i] - madeAt[i - 1], 15, 1) << "0.3 s apart";
    EXPECT_EQ(SpawnSounds() - sounds, 4) << "a sound for each globe";
}

// Where globes land, by level: never within 4 units of the start sideways, at most 10; on the
// first level (a strip) at a world height, on the endless second and third levels around the
// hero's height, elsewhere at the template's height.
TEST_F(SnowGlobeTest, TheLandingPointByLevel) {
    struct Case {
        int scene;
        bool followsHero;
    };
    const Case cases[] = {{1, false}, {2, true}, {3, true}};
    for (const Case& k : cases) {
        StartQuiet(k.scene);
        SnowGlobeController& c = Globe();
        // The hero stands far above y = 0 so that the two height rules cannot be confused: around
        // the hero gives 190 to 210, around the world's zero gives -10 to 10.
        hero->SetPosition2D({30, 200});
        c.spawnTimer = 0;
        Step();
        ASSERT_EQ(Globes().size(), 1u) << "level " << k.scene;
        SnowGlobeProjectile& g = *Globes()[0];
        std::set<int> sides, heights;
        // One globe is aimed again and again in place of dropping 300. That many draws make it
        // very unlikely that one of the 14 offsets or 21 heights never comes up, which the exact
        // counts below depend on.
        for (int i = 0; i < 300; ++i) {
            g.Aim(hero->Position2D(), k.scene);
            const float dx = g.targetXY.x - g.startPoint.x;
            EXPECT_GE(std::abs(dx), 4) << "level " << k.scene;
            EXPECT_LE(std::abs(dx), 10) << "level " << k.scene;
            EXPECT_EQ(dx > 0, g.x == 1);
            EXPECT_EQ(dx, std::round(dx)) << "whole units";
            sides.insert(int(dx));
            // Taking off the hero's 200 where the height follows him brings all levels to the same
            // range of -10 to 10.
            heights.insert(int(std::lround(g.targetXY.y - (k.followsHero ? 200 : 0))));
        }
        EXPECT_EQ(sides.size(), 14u) << "every offset from -10 to -4 and 4 to 10";
        EXPECT_EQ(*heights.begin(), -10) << "level " << k.scene;
        EXPECT_EQ(*heights.rbegin(), 10) << "level " << k.scene;
        EXPECT_EQ(heights.size(), 21u) << "level " << k.scene;
    }
    // Any other scene keeps the template's height.
    SnowGlobeProjectile& g = *Globes()[0];
    // Reuses the globe left from the last case. The hero's height of 500 passed to Aim must leave
    // no trace in the result, which stays at -3.
    const Vec2 templateY = g.targetY = {0, -3};
    g.Aim({0, 500}, 4);
    EXPECT_EQ(g.targetXY.y, templateY.y);
}

// On the third level, as on the second, a globe dropped by a hero far from y = 0 lands on screen.
TEST_F(SnowGlobeTest, OnTheThirdLevelGlobesLandNearTheHeroFarFromTheStart) {
    StartQuiet(3);
    SnowGlobeController& c = Globe();
    hero->SetPosition2D({-80, 150});
    c.spawnTimer = 0;
    Seconds(2.5f);
    ASSERT_EQ(Fields().size(), 1u);
    const Vec2 landed = Fields()[0]->Position2D();
    // The landing offset is at most 10, and the extra unit leaves room for the spawn point not
    // being exactly at the hero's position.
    EXPECT_LE(std::abs(landed.y - 150), 11);
    EXPECT_LE(std::abs(landed.x + 80), 11);
}

TEST_F(SnowGlobeTest, AGlobeFallsToItsLandingPointAndLeavesAFieldThatMeltsAway) {
    StartQuiet(2);
    health->slowDownMultiplier = 0.4f;
    SnowGlobeController& c = Globe(3);  // field scale 1.2
    c.spawnTimer = 0;
    Step();
    ASSERT_EQ(Globes().size(), 1u);
    // Level 3 drops two globes a volley. Switching the weapon off after the first keeps the second
    // from adding a field, as the checks below expect exactly one.
    c.activateSnowGlobe = false;
    SnowGlobeProjectile& g = *Globes()[0];
    Handle<GameObject> globe = &g.Object();
    const Vec2 target = g.targetXY;
    // The globe flies straight at constant speed, so distance over speed gives the landing time.
    // The two waits check about 0.1 s before it and 0.1 s after it.
    const float fall = Distance(g.startPoint, target) / g.globeSpeed;
    Seconds(fall - 0.1f);
    EXPECT_TRUE(globe) << "still falling";
    EXPECT_TRUE(Fields().empty());
    Seconds(0.2f);
    EXPECT_FALSE(globe) << "gone once landed";
    ASSERT_EQ(Fields().size(), 1u);
    FreezingField& f = *Fields()[0];
    EXPECT_NEAR(Distance(f.Position2D(), target), 0, 1e-3f);
    EXPECT_FLOAT_EQ(f.damage, 20);
    EXPECT_FLOAT_EQ(f.slowPercent, 0.4f);
    EXPECT_FLOAT_EQ(f.Object().transform.LocalScale().x, 1.2f);
    Handle<GameObject> field = &f.Object();
    Seconds(f.lifetime - 0.1f);
    EXPECT_TRUE(field);
    Seconds(0.2f);
    EXPECT_FALSE(field) << "the field lies for its lifetime";
}

// The hero's weapon effects lengthen the freeze by what the factor holds above 1.
TEST_F(SnowGlobeTest, AnEnemyEnteringIsHurtThenFrozenForTheDurationPlusTheWeaponEffects) {
    struct Case {
        float weaponEffects;
        float freeze;  // with FreezeDuration 2
    };
    // The part above 1 is added as seconds and does not scale the duration: 2.2 gives 2 + 1.2 =
    // 3.2, not 2 * 2.2 = 4.4.
    const Case cases[] = {{1, 2}, {1.5f, 2.5f}, {2.2f, 3.2f}};
    for (const Case& k : cases) {
        StartQuiet(1);
        // Zeroed so that the loss of health can be held to the field's 10 plus a bonus of at most
        // 10.
        health->criticalMultiplier = 0;
        health->weaponEffectsMultiplier = k.weaponEffects;
        Globe();
        const Vec2 spot = hero->Position2D() + Vec2{8, 0};
        EnemyMovement& e = StillEnemy(spot);
        FreezingField& f = FieldAt(spot, 10);
        ASSERT_FLOAT_EQ(f.FreezeDuration, 2);
        Step(2);
        EXPECT_LT(e.Health, e.MaxHealth);
        EXPECT_GE(e.Health, e.MaxHealth - 20) << "damage plus 0 to 10";
        EXPECT_TRUE(e.enemyIsFrozen);
        EXPECT_NEAR(e.FreezeDuration, k.freeze, 0.05f) << "weapon effects " << k.weaponEffects;
        EXPECT_FALSE(e.slowedDown) << "no slow without the hero's slow chance";
    }
}

TEST_F(SnowGlobeTest, ADamageBonusOfZeroToTenASlowAndThePropsShare) {
    StartQuiet(1);
    health->criticalMultiplier = 0;
    Globe();
    const Vec2 spot = hero->Position2D() + Vec2{8, 0};
    EnemyMovement& e = StillEnemy(spot);
    // The field lies 6 units from the enemy and the hits are delivered by calling OnContactEnter
    // directly, so each pass of the loop is one hit.
    FreezingField& f = FieldAt(spot + Vec2{0, 6}, 10);
    f.slowPercent = 1;
    Step();
    Collider* body = e.Object().Get<Collider>();
    std::set<int> bonuses;
    for (int i = 0; i < 300; ++i) {
        const float before = e.Health;
        f.OnContactEnter(*body);
        // What is left after taking off the field's own damage is the random bonus: a loss of 17
        // with damage 10 records 7. Eleven different values from 0 to 10 show that both ends are
        // included.
        bonuses.insert(int(std::lround(before - e.Health - f.damage)));
    }
    EXPECT_EQ(bonuses.size(), 11u);
    EXPECT_EQ(*bonuses.begin(), 0);
    EXPECT_EQ(*bonuses.rbegin(), 10);
    EXPECT_TRUE(e.slowedDown);
    Breakables& crate = Prop(spot + Vec2{3, 0});
    Step();
    f.OnContactEnter(*crate.Object().Get<Collider>());
    // A prop takes the plain damage with no random bonus, so the result is exact: 100000 - 10 =
    // 99990.
    EXPECT_FLOAT_EQ(crate.health, 100000 - f.damage);
}

// A field's hit that kills leaves the enemy unfrozen, so its death plays out at once.
TEST_F(SnowGlobeTest, AnEnemyKilledByTheFieldIsNotFrozen) {
    StartQuiet(1);
    Globe();
    const Vec2 spot = hero->Position2D() + Vec2{8, 0};
    // With 5 health against a hit of at least 50, the first contact kills.
    EnemyMovement& e = StillEnemy(spot, 5, "l1_slime");
    Handle<GameObject> body = &e.Object();
    FieldAt(spot, 50);
    Step(2);
    ASSERT_TRUE(e.dead);
    EXPECT_FALSE(e.enemyIsFrozen);
    Seconds(1.5f);
    EXPECT_FALSE(body) << "its death animation has run to its end";
}

TEST_F(SnowGlobeTest, TheRunesActOnFieldsWhicheverCameFirst) {
    for (bool runesFirst : {true, false}) {
        StartQuiet(1);
        const int strengthRune = ids::kStrengthRune + ids::kItemOfferBase;
        const int curseRune = ids::kCurseRune + ids::kItemOfferBase;
        auto runes = [&] {
            LevelUpUpgradeScript::Instance->Upgrade(strengthRune);
            LevelUpUpgradeScript::Instance->Upgrade(curseRune);
        };
        if (runesFirst) runes();
        SnowGlobeController& c = Globe();
        if (!runesFirst) runes();
        c.spawnTimer = 0;
        // Long enough for the single level 1 globe to fall and leave its field, and short enough
        // that the field is still there.
        Seconds(2.5f);
        ASSERT_EQ(Fields().size(), 1u);
        EXPECT_FLOAT_EQ(Fields()[0]->Object().transform.LocalScale().x, 1 + health->damageAreaMultiplier)
            << "runes first " << runesFirst;
        EXPECT_FLOAT_EQ(Fields()[0]->slowPercent, health->slowDownMultiplier) << "runes first " << runesFirst;
    }
}

TEST_F(SnowGlobeTest, TheWKeyUpgradesItOnlyWithDeveloperKeysOn) {
    StartQuiet(1);
    auto* c = hero->Get<SnowGlobeController>();
    ASSERT_NE(c, nullptr);
    engine.keyboard.Press(Key::W);
    Step();
    EXPECT_EQ(c->currentLevel, 0) << "developer keys are off: W walks the hero on a desktop";
    SetDevKeys(true);
    engine.keyboard.Press(Key::W);
    // Each press gets its own step so that it is read as a separate key press. The first takes the
    // weapon from level 0 to 1, the second to 2, and the record still lists it once.
    Step();
    engine.keyboard.Press(Key::W);
    Step();
    // The switch is not part of the fixture, so it is turned off before the checks and does not
    // carry over into later tests.
    SetDevKeys(false);
    EXPECT_EQ(c->currentLevel, 2);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kSnowGlobe}));
}

// A real run, so no fixture: one engine at a time. Two minutes: level 1's horde comes from
// across the whole strip, and the globe alone needs a while to find it.
TEST(SnowGlobeBotRun, OnlyTheSnowGlobeFightingKills) {
    test::BotRunResult run = test::BotRunWith(ids::kSnowGlobe, 1, 1, 120);
    EXPECT_GE(run.kills, 5) << run.outcome;
}

TEST(SnowGlobeShots, LevelOneAndLevelSix) {
    if (!test::WeaponShots::Folder()) GTEST_SKIP() << "set HF_WEAPON_SHOTS to a folder (and a display)";
    test::WeaponShots shots;
    ASSERT_TRUE(shots.ok && shots.hero);
    shots.Grant(ids::kSnowGlobe, 1);
    auto* c = shots.hero->Get<SnowGlobeController>();
    shots.Step(600);
    c->spawnTimer = 0;
    shots.Step(100);
    c->spawnTimer = 0;
    shots.Step(72);  // the second globe about to land beside the first one's field
    shots.Shot("snow_globe_level1");
    // Five more grants on top of the first bring it to level 6, the last row of the level table,
    // with four globes a volley.
    shots.Grant(ids::kSnowGlobe, 5);
    c->spawnTimer = 0;
    shots.Step(88);
    shots.Shot("snow_globe_level6");
}

}  // namespace
}  // namespace hf
