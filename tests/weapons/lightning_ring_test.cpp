/*
 * Checks a weapon that releases rings from just above the hero; they fly off, shock enemies inside
 * them one at a time and vanish after a set life. The controller counts down a timer and, at each
 * release, hands the new rings its own numbers combined with the hero's bonuses. That is why the
 * tests set bonuses before they release. Most of them zero the timer, step one frame and take the
 * rings from the scene, and the shock tests then park a ring on a chosen spot. The bot run and the
 * pictures at the end do without the fixture.
 */
#include <algorithm>
#include <cmath>

#include "hero/char_movement.h"
#include "hero/game_ids.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "weapons/granted_weapon_fixture.h"
#include "weapons/lightning_ring/lightning_ring_controller.h"
#include "weapons/lightning_ring/lightning_ring_projectile.h"

namespace hf {
namespace {

class LightningRingTest : public test::GrantedWeaponTest {
protected:
    // One grant is one level, so Ring(4) stands for level 4 and Ring(6) for level 6.
    LightningRingController& Ring(int times = 1) { return Grant<LightningRingController>(ids::kLightningRing, times); }
    std::vector<LightningRingProjectile*> Rings() { return scene().FindComponents<LightningRingProjectile>(); }
    // Releases at the next frame and returns the rings made.
    std::vector<LightningRingProjectile*> Release(LightningRingController& c) {
        // A timer at zero releases at the next frame. The result holds all rings alive, earlier
        // ones too, so it equals one release only if no older ring is left.
        c.timer = 0;
        Step();
        return Rings();
    }
    // A ring that stays where it is put and pushes nobody out of itself.
    LightningRingProjectile& ParkedRing(LightningRingController& c, Vec2 at) {
        // Meant for a weapon that releases a single ring, as at level 1 with no extra projectile.
        // Bonuses the ring should carry must be on the hero before this call.
        auto rings = Release(c);
        EXPECT_EQ(rings.size(), 1u);
        LightningRingProjectile& r = *rings[0];
        // One speed carries the ring along its heading and the other makes it wobble. Both have to
        // be zero for it to stay on the spot.
        r.speed = r.randomTargetSpeed = 0;
        r.force = 0;
        r.SetPosition2D(at);
        c.activateLightningRing = false;  // no more rings
        return r;
    }
};

TEST_F(LightningRingTest, TheLevelTableAndAFinalSeventhUpgradeThatCountsNothing) {
    StartQuiet(1);
    LightningRingController& c = Ring();
    EXPECT_EQ(c.currentLevel, 1);
    EXPECT_TRUE(c.activateLightningRing);
    EXPECT_EQ(c.currentWeaponSlot, 1);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kLightningRing}));
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/weapon/8");

    struct Row {
        float damage;
        int count;
        float duration;
    };
    const Row table[] = {{10, 1, 4}, {10, 2, 5}, {18, 3, 5}, {18, 4, 6}, {26, 4, 8}};  // levels 2 to 6
    // The first row belongs to level 2, so level 6 reads table[4]: damage 26, four rings, 8
    // seconds.
    for (int level = 2; level <= 6; ++level) {
        LevelUpUpgradeScript::Instance->Upgrade(ids::kLightningRing);
        const Row& want = table[level - 2];
        EXPECT_EQ(c.currentLevel, level);
        EXPECT_FLOAT_EQ(c.damage, want.damage) << "level " << level;
        EXPECT_EQ(c.projectileCount, want.count) << "level " << level;
        EXPECT_FLOAT_EQ(c.duration, want.duration) << "level " << level;
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], level);
    }

    // Sets the evolved flag and level 7 but leaves the slot picture, the damage and the hero's
    // count of evolutions as they were.
    LevelUpUpgradeScript::Instance->Upgrade(ids::kLightningRing);
    EXPECT_EQ(c.currentLevel, 7);
    EXPECT_TRUE(c.isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 0) << "the ring never counts as an evolution";
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/weapon/8") << "no evolved picture";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 7);
    EXPECT_FLOAT_EQ(c.damage, 26) << "the seventh upgrade changes no number";

    LevelUpUpgradeScript::Instance->Upgrade(ids::kLightningRing);
    EXPECT_EQ(c.currentLevel, 7) << "upgrades after the last are ignored";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 7);
}

TEST_F(LightningRingTest, NoChestEverEvolvesIt) {
    StartQuiet(1);
    Ring(6);
    for (bool allAccess : {false, true}) {
        health->hasAccessToAllWeps = allAccess;
        std::vector<int> ids = chest::Candidates(*LevelUpUpgradeScript::Instance, *health);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), ids::kLightningRing), 0) << "all access " << allAccess;
    }
    // The chest has no evolved name to show for this weapon either.
    EXPECT_EQ(chest::EvolvedNameLine(ids::kLightningRing, *health), "");
}

TEST_F(LightningRingTest, AReleaseHandsEachRingTheHerosBonuses) {
    StartQuiet(1);
    LightningRingController& c = Ring(4);  // damage 18, three rings
    health->projectileNumber = 1;
    health->damageMultiplier = 0.5f;
    health->damageAreaMultiplier = 0.25f;
    health->slowDownMultiplier = 0.3f;
    health->cooldownDecreaseMultiplier = 0.2f;
    const Vec2 at = hero->Position2D();
    // All five bonuses are in place by now, because a ring gets its damage, size and slow share at
    // its release.
    auto rings = Release(c);
    ASSERT_EQ(rings.size(), 4u) << "three rings and the hero's extra one";
    for (LightningRingProjectile* r : rings) {
        EXPECT_NEAR(r->Position2D().x, at.x, 0.2f);
        EXPECT_NEAR(r->Position2D().y, at.y + 1, 0.2f) << "released 1 unit above the hero";
        EXPECT_FLOAT_EQ(r->Object().transform.LocalScale().x, 1.25f);
        // 18 at level 4 times 1.5.
        EXPECT_FLOAT_EQ(r->damage, 27);
        EXPECT_FLOAT_EQ(r->destroyTime, 5);
        EXPECT_FLOAT_EQ(r->slowPercent, 0.3f);
    }
    // 2.4 is a 3 s cooldown less its fifth. The tolerance allows for the frame that has just run.
    EXPECT_NEAR(c.timer, 2.4f, 0.03f) << "the cooldown, reduced by a fifth";
}

// Where a ring heads: the stick's way whichever way the hero faces, else the hero's facing.
TEST_F(LightningRingTest, RingsTravelTheWayThePlayerSteersOrTheHeroFaces) {
    struct Case {
        const char* what;
        Vec2 stick;
        bool faceLeft;
        Vec2 heading;
    };
    // About 0.707, which makes the diagonal sticks and the expected headings one unit long, so the
    // headings can be compared with a normalized movement.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"at rest, facing right", {0, 0}, false, {1, 0}},
        {"at rest, facing left", {0, 0}, true, {-1, 0}},
        {"stick up, facing right", {0, 1}, false, {0, 1}},
        {"stick up, facing left", {0, 1}, true, {0, 1}},
        {"stick up and left", {-d, d}, true, {-d, d}},
        {"stick down and right", {d, -d}, false, {d, -d}},
        {"inside the dead zone, facing left", {-0.15f, 0.1f}, true, {-1, 0}},
    };
    for (const Case& k : cases) {
        StartQuiet(1);
        LightningRingController& c = Ring();
        // The stick moves only after this turn. A stick pointing straight up has no sideways part,
        // so the hero keeps the side he was given here.
        if (k.faceLeft) movement->Flip();
        Stick(k.stick);
        // Lets the game read the stick before the release, since the heading depends on it.
        Step();
        // Guards the set-up: had the stick changed the facing, a passing case would prove nothing
        // about which of the two decides the heading.
        ASSERT_EQ(movement->FaceRight, !k.faceLeft) << k.what;
        auto rings = Release(c);
        ASSERT_EQ(rings.size(), 1u) << k.what;
        LightningRingProjectile& r = *rings[0];
        r.randomTargetSpeed = 0;  // no wobble: the heading alone
        const Vec2 from = r.Position2D();
        Step(25);
        const Vec2 moved = (r.Position2D() - from).Normalized();
        EXPECT_NEAR(moved.x, k.heading.x, 0.02f) << k.what;
        EXPECT_NEAR(moved.y, k.heading.y, 0.02f) << k.what;
        // 25 frames of 0.02 s are half a second, hence half the speed as the distance.
        EXPECT_NEAR((r.Position2D() - from).Length(), r.speed * 0.5f, 0.05f) << k.what;
        EXPECT_FALSE(r.art->transform.World().Mirrored2D()) << k.what << ": the picture is never mirrored";
        // Back to the middle, so the next case starts from rest.
        Stick({});
    }
}

TEST_F(LightningRingTest, ItShocksOneEnemyPerQuarterSecondAndEachOnceUntilItForgets) {
    StartQuiet(1);
    health->criticalMultiplier = 0;
    LightningRingController& c = Ring();
    // Twelve units to the side keeps the hero himself out of the ring.
    const Vec2 spot = hero->Position2D() + Vec2{12, 0};
    EnemyMovement& a = StillEnemy(spot + Vec2{-0.45f, 0}, 100000, "l1_slime");
    EnemyMovement& b = StillEnemy(spot + Vec2{0.45f, 0}, 100000, "l1_slime");
    LightningRingProjectile& r = ParkedRing(c, spot);
    // Both the running countdown and the value it restarts from are raised, so the ring forgets
    // nobody during the first part of the test.
    r.refreshDamagedEnemyListTimeSet = r.refreshDamagedEnemyListTime = 1000;  // remembers for now
    auto hurt = [&] { return int(a.Health < a.MaxHealth) + int(b.Health < b.MaxHealth); };
    // The checks sit on both sides of the turns at 0.25 s and 0.5 s: they come after 10, 15, 23
    // and 29 frames, which is 0.2, 0.3, 0.46 and 0.58 s.
    Step(10);  // 0.2 s: the first quarter second has not passed
    EXPECT_EQ(hurt(), 0);
    Step(5);
    EXPECT_EQ(hurt(), 1) << "one enemy after a quarter second";
    Step(8);
    EXPECT_EQ(hurt(), 1) << "the other waits its turn";
    Step(6);
    EXPECT_EQ(hurt(), 2);
    const float healthA = a.Health, healthB = b.Health;
    // Two more seconds hold about eight further turns, and neither enemy may lose anything in
    // them.
    Step(100);
    EXPECT_EQ(a.Health, healthA) << "each enemy once";
    EXPECT_EQ(b.Health, healthB);
    EXPECT_EQ(r.enemyCheckList.size(), 2u);

    const float perShockMax = r.damage + 4;
    // Only the running countdown is cleared. It restarts from 1000, so the ring forgets once and
    // each enemy can be shocked one more time, which the lower bounds below rely on.
    r.refreshDamagedEnemyListTime = 0;  // forgets at the next frame
    Step(40);
    EXPECT_LT(a.Health, healthA);
    EXPECT_LT(b.Health, healthB);
    EXPECT_GE(a.Health, healthA - perShockMax) << "a shock is damage plus 0 to 4";
    EXPECT_GE(b.Health, healthB - perShockMax);
}

TEST_F(LightningRingTest, AShockSlowsWithTheHerosSlowChance) {
    StartQuiet(1);
    // Set before the ring is made, because the ring takes its slow share at the release. At 1 the
    // slow is certain.
    health->slowDownMultiplier = 1;
    LightningRingController& c = Ring();
    const Vec2 spot = hero->Position2D() + Vec2{12, 0};
    EnemyMovement& e = StillEnemy(spot);
    ParkedRing(c, spot);
    // 0.3 s, just past the first shock at a quarter second, so the 3 s slow has hardly begun to
    // run down when it is compared.
    Step(15);
    EXPECT_LT(e.Health, e.MaxHealth);
    EXPECT_TRUE(e.slowedDown);
    EXPECT_NEAR(e.slowTime, 3, 0.05f);
}

TEST_F(LightningRingTest, APropInsideTakesDamageAtEveryPhysicsStep) {
    StartQuiet(1);
    LightningRingController& c = Ring();
    const Vec2 spot = hero->Position2D() + Vec2{12, 0};
    Breakables& crate = Prop(spot);
    LightningRingProjectile& r = ParkedRing(c, spot);
    // Lets the ring and the crate come into contact first, so that each of the 20 steps measured
    // next does its damage.
    Step(3);
    const float before = crate.health;
    Step(20);  // one physics step per 0.02 s frame
    EXPECT_FLOAT_EQ(before - crate.health, 20 * r.damage);
}

// Only a shock uses up a turn: the hero the ring starts on, a gem, a prop and the enemies it has
// already shocked never hold back a fresh enemy.
TEST_F(LightningRingTest, NothingButAShockUsesUpATurn) {
    StartQuiet(1);
    health->criticalMultiplier = 0;
    LightningRingController& c = Ring();
    // One unit above the hero is where rings are released, so the parked ring overlaps him as well
    // as the gem, the crate and the slime.
    const Vec2 spot = hero->Position2D() + Vec2{0, 1};
    Place("XpGem", spot + Vec2{0.5f, -0.4f});
    Breakables& crate = Prop(spot + Vec2{0.2f, 0.5f});
    EnemyMovement& first = StillEnemy(spot + Vec2{-0.6f, 0.2f}, 100000, "l1_slime");
    ParkedRing(c, spot);
    // 0.32 s holds the first turn only. The slime must get it although the hero, the gem and the
    // crate are touching the ring too.
    Step(16);
    ASSERT_LT(first.Health, first.MaxHealth);
    EXPECT_LT(crate.health, 100000);
    // A newcomer, made after the others, comes last among the contacts.
    EnemyMovement& late = StillEnemy(spot + Vec2{0.6f, 0.2f}, 100000, "l1_slime");
    // Brings the total to 0.6 s, past the second turn at 0.5 s. Had the slime already shocked
    // taken that turn, the newcomer would still be unhurt.
    Step(14);
    EXPECT_LT(late.Health, late.MaxHealth) << "shocked at the next turn";
}

TEST_F(LightningRingTest, RingsVanishAfterTheirLifetime) {
    StartQuiet(1);
    LightningRingController& c = Ring();
    auto rings = Release(c);
    ASSERT_EQ(rings.size(), 1u);
    Handle<GameObject> ring = &rings[0]->Object();
    // Without this a later release would put more rings into the scene.
    c.activateLightningRing = false;
    // 3.9 s and then 4.1 s enclose the 4 s life of a level 1 ring.
    Seconds(3.9f);
    EXPECT_TRUE(ring);
    Seconds(0.2f);
    EXPECT_FALSE(ring) << "gone after its 4 s";
}

// The runes raise what each release reads, whether taken before or after the ring.
TEST_F(LightningRingTest, TheRunesActOnRingsWhicheverCameFirst) {
    for (bool runesFirst : {true, false}) {
        StartQuiet(1);
        const int strengthRune = ids::kStrengthRune + ids::kItemOfferBase;
        const int curseRune = ids::kCurseRune + ids::kItemOfferBase;
        // The comma joins both upgrades into one statement, so the condition governs the two of
        // them.
        if (runesFirst)
            LevelUpUpgradeScript::Instance->Upgrade(strengthRune), LevelUpUpgradeScript::Instance->Upgrade(curseRune);
        LightningRingController& c = Ring();
        if (!runesFirst)
            LevelUpUpgradeScript::Instance->Upgrade(strengthRune), LevelUpUpgradeScript::Instance->Upgrade(curseRune);
        // With a bonus of zero the checks below would pass even if the runes never reached the
        // ring.
        ASSERT_GT(health->damageAreaMultiplier, 0);
        ASSERT_GT(health->slowDownMultiplier, 0);
        auto rings = Release(c);
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_FLOAT_EQ(rings[0]->Object().transform.LocalScale().x, 1 + health->damageAreaMultiplier)
            << "runes first " << runesFirst;
        EXPECT_FLOAT_EQ(rings[0]->slowPercent, health->slowDownMultiplier) << "runes first " << runesFirst;
    }
}

// A real run, so no fixture: one engine at a time.
TEST(LightningRingBotRun, OnlyTheRingFightingKills) {
    test::BotRunResult run = test::BotRunWith(ids::kLightningRing, 1, 1, 90);
    EXPECT_GT(run.kills, 20) << run.outcome;
}

TEST(LightningRingShots, LevelOneAndLevelSix) {
    if (!test::WeaponShots::Folder()) GTEST_SKIP() << "set HF_WEAPON_SHOTS to a folder (and a display)";
    test::WeaponShots shots;
    ASSERT_TRUE(shots.ok && shots.hero);
    shots.Grant(ids::kLightningRing, 1);
    shots.Step(600);
    // Steers up and to the right for 40 frames, which also sets the way of any ring released
    // meanwhile, then lets go before the picture.
    InputSystem::Get()->SetGamepadStick({0.7f, 0.7f});
    shots.Step(40);
    InputSystem::Get()->SetGamepadStick({});
    shots.Step(60);
    shots.Shot("lightning_ring_level1");
    // Five more grants on top of the first make level 6.
    shots.Grant(ids::kLightningRing, 5);
    shots.Step(200);
    shots.Shot("lightning_ring_level6");
}

}  // namespace
}  // namespace hf
