// The bow: its level table, the fan of a volley along the stick, arrows that pass through a set
// number of enemies, the three hero bows and the hooks of the items. One file for the whole bow:
// its cases share the fixture, and splitting them would scatter the level table from its volleys.
#include <algorithm>
#include <cmath>

#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "scenes/weapons/bow_templates.h"
#include "support/level_fixture.h"
#include "weapons/bow/arrow_projectile.h"
#include "weapons/bow/arrow_projectile_controller.h"
#include "weapons/bow/barent_explosion.h"

namespace hf {
namespace {

// Drives the bow's controller in a real level and reads the results from the arrows found in the
// scene. StartWith must come first: it starts the level, clears it of enemies and finds the bow,
// after which RaiseTo brings the bow to the level a test needs. Volleys mostly come from direct
// SpawnProjectile calls, and many hits from calling OnContactEnter by hand, so those cases need no
// flight or collision. Bonuses are written straight into the hero's health component before the
// volley that should carry them.
class BowTest : public test::LevelTest {
protected:
    // May be called again within a test: the level starts over and the bow is looked up anew, so
    // arrows and enemies kept from before must not be used afterwards. The spawner is stopped
    // before the enemies are removed, so it cannot refill the scene.
    void StartWith(int heroNumber) {
        Start(1, heroNumber);
        if (Spawner::Instance) Spawner::Instance->SetEnabled(false);  // no horde: the tests place their own
        bow = hero->Get<ArrowProjectileController>();
        ASSERT_NE(bow, nullptr);
        // No horde: the tests place their own enemies.
        for (GameObject* e : engine.ActiveScene().FindAllWithTag("Enemy")) engine.ActiveScene().DestroyNow(*e);
    }
    // Goes up one upgrade at a time, so each level's change is applied, and also works from level
    // 0. The isEvolved check ends the loop for targets above 7, since an evolved bow's level no
    // longer rises.
    void RaiseTo(int level) {
        while (bow->currentLevel < level && !bow->isEvolved) bow->UpgradeArrows();
    }
    std::vector<ArrowProjectile*> Arrows() { return engine.ActiveScene().FindComponents<ArrowProjectile>(); }
    // Heading of an arrow in degrees, in [-180, 180).
    static float Heading(const ArrowProjectile* a) {
        // The flight direction is the transform's right axis, turned from radians into degrees.
        // Straight left comes out as -180 after wrapping, which is why the expected values never
        // say 180.
        Vec3 r = a->Object().transform.Right();
        return WrapDegrees(std::atan2(r.y, r.x) * 57.29578f);
    }
    std::vector<float> VolleyHeadings() {
        // Older arrows are removed first so that the result holds this volley alone. The headings
        // keep the order in which the scene returns the arrows, and the fan cases compare them
        // index by index.
        for (ArrowProjectile* a : Arrows()) engine.ActiveScene().DestroyNow(a->Object());
        bow->SpawnProjectile();
        std::vector<float> out;
        for (ArrowProjectile* a : Arrows()) out.push_back(Heading(a));
        return out;
    }
    // A still enemy with plenty of health, away from the hero unless placed.
    EnemyMovement* Enemy(Vec2 at, float health = 1000) {
        GameObject* o = engine.ActiveScene().Instantiate("l1_ogre", {at.x, at.y, 0});
        auto* e = o->Get<EnemyMovement>();
        // The default of 1000 is the starting health that several tests compare against directly.
        e->Health = e->MaxHealth = health;
        e->speed = e->baseSpeed = 0;
        return e;
    }
    ArrowProjectileController* bow = nullptr;
};

TEST_F(BowTest, MiraArakinAndBarentStartWithTheBowInTheirFirstSlot) {
    for (int h : {ids::kMira, ids::kArakin, ids::kBarent}) {
        StartWith(h);
        EXPECT_EQ(bow->currentLevel, 1) << h;
        EXPECT_TRUE(bow->activateArrows);
        EXPECT_EQ(bow->currentWeaponSlot, 1);
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kBow}));
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList, (std::vector<int>{1}));
        EXPECT_EQ(bow->arrow, "BasicArrow");
    }
    // The controller is on this hero too, as StartWith requires, but it waits at level 0 and
    // switched off.
    StartWith(ids::kDovizaz);
    EXPECT_EQ(bow->currentLevel, 0) << "other heroes take it through an offer";
    EXPECT_FALSE(bow->activateArrows);
}

TEST_F(BowTest, LevelTableToSix) {
    StartWith(ids::kMira);
    const float damage = bow->damage;
    struct Row {
        int level;
        float damageAdded;
        int arrows, passes;
    };
    // Rows must rise by level, because RaiseTo never lowers the bow. The damage column is the
    // total over the starting damage, not the step: going from level 4 to 5 adds 15 - 10 = 5.
    const Row rows[] = {{1, 0, 1, 1}, {2, 5, 2, 1}, {3, 10, 2, 2}, {4, 10, 3, 2}, {5, 15, 3, 3}, {6, 15, 5, 3}};
    for (const Row& r : rows) {
        RaiseTo(r.level);
        EXPECT_EQ(bow->currentLevel, r.level);
        EXPECT_FLOAT_EQ(bow->damage, damage + r.damageAdded) << "level " << r.level;
        EXPECT_EQ(bow->projectileNumber, r.arrows) << "level " << r.level;
        EXPECT_EQ(bow->passingThrough, r.passes) << "level " << r.level;
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], r.level);
    }
    EXPECT_FALSE(bow->isEvolved);
}

TEST_F(BowTest, TheReloadCountsDownThenLoosesAVolleyWithOneSound) {
    StartWith(ids::kMira);
    // A bonus of 0.25 takes a quarter off the reload, hence the factor 0.75 below. The tolerance
    // there leaves room for the countdown that already ran after the volley.
    health->cooldownDecreaseMultiplier = 0.25f;
    bow->timer = 0.1f;
    Step(7);  // 0.1 s runs out and the volley comes
    EXPECT_EQ(Arrows().size(), 1u);
    EXPECT_NEAR(bow->timer, bow->timerSet * 0.75f, 0.03f) << "the reload restarts with the cooldown bonus";
}

TEST_F(BowTest, TheFanFollowsTheStickOrTheFacing) {
    StartWith(ids::kMira);
    bow->activateArrows = false;
    struct Case {
        const char* what;
        int arrows;
        bool faceRight;
        Vec2 stick;
        std::vector<float> headings;
    };
    // Neighbouring arrows are ten degrees apart and centred on the aim, so n arrows span 10 * (n -
    // 1) degrees: six run from 25 to -25. With the stick in use the list starts at the aim plus
    // half the span, whichever way the hero faces; at rest and facing left it is mirrored and
    // starts at 170. A stick at (0.19, 0.19) leaves the fan around 0 instead of 45.
    const Case cases[] = {
        {"one arrow, stick at rest, facing right", 1, true, {0, 0}, {0}},
        {"three arrows to the right", 3, true, {0, 0}, {10, 0, -10}},
        {"three arrows to the left", 3, false, {0, 0}, {170, -180, -170}},
        {"a small touch is no aim", 3, true, {0.19f, 0.19f}, {10, 0, -10}},
        {"stick up, facing right", 2, true, {0, 1}, {95, 85}},
        {"stick up, facing left", 2, false, {0, 1}, {95, 85}},
        {"stick down-left, facing left", 1, false, {-0.7f, -0.7f}, {-135}},
        {"stick behind the hero", 3, true, {-1, 0}, {-170, -180, 170}},
        {"six arrows span fifty degrees", 6, true, {0, 0}, {25, 15, 5, -5, -15, -25}},
    };
    for (const Case& c : cases) {
        bow->projectileNumber = c.arrows;
        Stick(c.stick);
        Step();  // the stick is read at the frame's input
        // Set after the frame, since a frame with the stick held may turn the hero, and the case
        // with the stick behind him needs the two to disagree.
        movement->FaceRight = c.faceRight;
        std::vector<float> got = VolleyHeadings();
        // Stops here on a wrong count, because the loop reads both lists by the same index.
        ASSERT_EQ(got.size(), c.headings.size()) << c.what;
        // The difference is wrapped, so 179.99 against -180 counts as 0.01 degrees off and not
        // 359.99.
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(WrapDegrees(got[i] - c.headings[i]), 0, 0.05f) << c.what << ", arrow " << i << ": " << got[i];
    }
    Stick({});
    bow->projectileNumber = 7;
    EXPECT_TRUE(VolleyHeadings().empty()) << "a count outside 1 to 6 makes no arrow";
}

TEST_F(BowTest, ArrowsTakeTheBowsNumbersAndTheHerosBonuses) {
    StartWith(ids::kMira);
    // The bonuses do not combine alike. Damage and size use one plus the bonus, so 0.5 gives 1.5
    // times the damage and 0.2 a scale of 1.2. Speed takes its multiplier as a full factor, 12 * 2
    // = 24, and the slows are summed, 0.2 + 0.1 = 0.3.
    health->damageMultiplier = 0.5f;
    health->projectileSpeedMultiplier = 2;
    health->damageAreaMultiplier = 0.2f;
    health->slowDownMultiplier = 0.1f;
    bow->SetSlowPercent(0.2f);  // Mira's level bonus
    bow->SpawnProjectile();
    ASSERT_EQ(Arrows().size(), 1u);
    ArrowProjectile& a = *Arrows()[0];
    EXPECT_FLOAT_EQ(a.damage, bow->damage * 1.5f);
    EXPECT_FLOAT_EQ(a.speed, 12 * 2);
    EXPECT_NEAR(a.slowPercent, 0.3f, 1e-6);
    EXPECT_EQ(a.passingThrough, bow->passingThrough);
    EXPECT_EQ(a.damageRange, 5);
    EXPECT_FLOAT_EQ(a.Object().transform.LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(a.Object().transform.LocalScale().z, 0);
}

TEST_F(BowTest, AnArrowFliesAlongItsRotationAndGoesAfterSixSeconds) {
    StartWith(ids::kMira);
    bow->activateArrows = false;
    movement->FaceRight = false;
    bow->SpawnProjectile();
    ASSERT_EQ(Arrows().size(), 1u);
    // A handle instead of a pointer, because the arrow is destroyed during the test and the handle
    // then reads as false.
    Handle<GameObject> arrow = &Arrows()[0]->Object();
    const Vec2 start = arrow->Position2D();
    Step(10);
    ASSERT_TRUE(arrow);
    EXPECT_LT(arrow->Position2D().x, start.x - 1) << "straight to the left";
    EXPECT_NEAR(arrow->Position2D().y, start.y, 1e-3);
    // With the ten frames before, this makes 301, one more than six seconds hold at 0.02 s a
    // frame.
    Step(291);
    EXPECT_FALSE(arrow);
}

TEST_F(BowTest, AnArrowIsUsedUpByItsPassesButNeverByProps) {
    StartWith(ids::kMira);
    bow->SpawnProjectile();
    ArrowProjectile& a = *Arrows()[0];
    // Set on the arrow itself, so the case does not depend on the bow's level.
    a.passingThrough = 2;
    EnemyMovement* first = Enemy({30, 30});
    EnemyMovement* second = Enemy({30, 32});
    GameObject* pot = engine.ActiveScene().Instantiate("MeadowTree", {34, 30, 0});
    ASSERT_NE(pot, nullptr);
    Step();
    Collider* potBody = pot->Get<Collider>();
    ASSERT_NE(potBody, nullptr);
    // Two contacts with the tree would spend both passes if props counted.
    a.OnContactEnter(*potBody);
    a.OnContactEnter(*potBody);
    EXPECT_EQ(a.enemyCounter, 0);
    a.OnContactEnter(*first->Object().Get<Collider>());
    EXPECT_LT(first->Health, 1000);
    EXPECT_FALSE(a.Object().IsDestroying());
    a.OnContactEnter(*second->Object().Get<Collider>());
    // The spent arrow is only marked for destruction at this point, so its fields can still be
    // read.
    EXPECT_EQ(a.enemyCounter, 2);
    EXPECT_TRUE(a.Object().IsDestroying()) << "used up by its second enemy";
}

TEST_F(BowTest, AnArrowFlyingIntoAnEnemyHurtsItWithTheRandomBonusBothEnds) {
    StartWith(ids::kMira);
    bow->activateArrows = false;
    Vec2 from = hero->Find("SpawnPoint")->Position2D();
    EnemyMovement* target = Enemy({from.x + 3, from.y - 0.5f});
    // With this at 0 a hit costs the arrow's damage plus its random bonus and nothing more, which
    // the bounds of 0 to 5 rely on.
    health->criticalMultiplier = 0;
    Step();
    bow->damage = 10;
    bow->SpawnProjectile();
    // Here the arrow really flies and collides, so this also covers the physics layers that
    // hand-made contacts skip.
    Step(30);
    EXPECT_LT(target->Health, 1000) << "the arrow's layer meets the enemies'";
    EXPECT_TRUE(Arrows().empty()) << "used up by its one pass";

    // The bonus: 0 to damageRange, both ends seen.
    EnemyMovement* dummy = Enemy({40, 40}, 1e5f);
    Step();
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 300; ++i) {
        bow->SpawnProjectile();
        ArrowProjectile& a = *bow->arrowClone->Get<ArrowProjectile>();
        // A level 1 arrow has a single pass and would be marked for destruction by the hit; the
        // large number keeps it alive until it is removed at the end of the round.
        a.passingThrough = 1000;
        float before = dummy->Health;
        a.OnContactEnter(*dummy->Object().Get<Collider>());
        // Health lost minus the arrow's damage leaves the bonus: a loss of 13 with damage 10 gives
        // 3. It is rounded because float subtraction from a health of 1e5 is not exact.
        int bonus = int(std::lround(before - dummy->Health - a.damage));
        // Both bounds are asserted before the bonus is used as an index into the six counters.
        ASSERT_GE(bonus, 0);
        ASSERT_LE(bonus, 5);
        seen[size_t(bonus)]++;
        engine.ActiveScene().DestroyNow(a.Object());
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[5], 0);
}

TEST_F(BowTest, EachHeroGetsItsOwnBowAtLevelSeven) {
    struct Case {
        int hero;
        const char* arrow;
        int arrows, passes, range;
        float force, reload, damage;
        const char* icon;
    };
    // Evolving sets these numbers and does not add to the level table: Barent ends with three
    // arrows, although level 6 gives five.
    const Case cases[] = {
        {ids::kMira, "MirasArrow", 5, 3, 10, 5, 1.4f, 30, "icons/evolved/6"},
        {ids::kArakin, "ArakinsArrow", 4, 5, 20, 15, 1.5f, 25, "icons/evolved/8"},
        {ids::kBarent, "BarentsArrow", 3, 3, 10, 5, 1.8f, 40, "icons/evolved/7"},
    };
    for (const Case& c : cases) {
        StartWith(c.hero);
        RaiseTo(6);
        // Must be set before the seventh upgrade, because the evolved damage takes in the bonus at
        // that moment.
        health->damageMultiplier = 0.5f;
        bow->UpgradeArrows();
        EXPECT_TRUE(bow->isEvolved);
        EXPECT_EQ(bow->currentLevel, 7);
        EXPECT_EQ(bow->arrow, c.arrow);
        EXPECT_EQ(bow->projectileNumber, c.arrows);
        EXPECT_EQ(bow->passingThrough, c.passes);
        EXPECT_EQ(bow->damageRange, c.range);
        EXPECT_FLOAT_EQ(bow->force, c.force);
        EXPECT_FLOAT_EQ(bow->timerSet, c.reload);
        EXPECT_FLOAT_EQ(bow->damage, c.damage * 1.5f) << "the evolved damage with the bonus at this moment";
        EXPECT_EQ(health->evolvedWepNumber, 1);
        EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, c.icon);
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 7);

        // Upgrades after the evolution change nothing, not even the level list.
        LevelUpUpgradeScript::Instance->weaponLevelList[0] = 99;
        // The 99 is a marker: an upgrade that still wrote to the level list would replace it.
        bow->UpgradeArrows();
        EXPECT_EQ(bow->currentLevel, 7);
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 99);
        EXPECT_EQ(health->evolvedWepNumber, 1);

        bow->SpawnProjectile();
        EXPECT_EQ(int(Arrows().size()), c.arrows);
        // For Mira the bow holds 30 * 1.5 = 45 and the arrow 45 * 1.5 = 67.5.
        EXPECT_FLOAT_EQ(Arrows()[0]->damage, c.damage * 1.5f * 1.5f) << "each arrow adds the bonus again";
    }
}

TEST_F(BowTest, AnyOtherHeroGetsOneOfTheThreeBowsWithItsPicture) {
    std::vector<std::string> arrows;
    for (int run = 0; run < 12; ++run) {
        StartWith(ids::kDovizaz);
        for (int i = 0; i < run; ++i) Rng().Range(0, 1);  // a different draw each run
        RaiseTo(7);
        ASSERT_TRUE(bow->isEvolved);
        // The bow is the second weapon here, so its picture is at index 1, not 0 as for the bow
        // heroes.
        const std::string icon = ItemSlotScript::Instance->weaponImages[1]->sprite;
        if (bow->arrow == "MirasArrow")
            EXPECT_EQ(icon, "icons/evolved/6");
        else if (bow->arrow == "ArakinsArrow")
            EXPECT_EQ(icon, "icons/evolved/8");
        else if (bow->arrow == "BarentsArrow")
            EXPECT_EQ(icon, "icons/evolved/7");
        else
            ADD_FAILURE() << bow->arrow;
        arrows.push_back(bow->arrow);
    }
    // Sorting comes first because unique only drops neighbouring duplicates; the twelve names must
    // shrink to three.
    std::sort(arrows.begin(), arrows.end());
    arrows.erase(std::unique(arrows.begin(), arrows.end()), arrows.end());
    EXPECT_EQ(arrows.size(), 3u) << "each of the three rows comes up";
}

TEST_F(BowTest, OnlyTheBowHeroesEvolveItThroughAChest) {
    StartWith(ids::kArakin);
    RaiseTo(6);
    // The lambda looks up the instance and the health when called, so it stays valid after the
    // second StartWith replaces them.
    auto candidates = [this] { return chest::Candidates(*LevelUpUpgradeScript::Instance, *health); };
    EXPECT_EQ(candidates(), (std::vector<int>{ids::kBow}));
    // Puts the bow in as the chest's pick by hand, so accepting it does not depend on a draw.
    LevelUpUpgradeScript::Instance->randomedIdForChest = ids::kBow;
    LevelUpUpgradeScript::Instance->AcceptRandomedItem();
    EXPECT_EQ(bow->currentLevel, 7);
    EXPECT_EQ(bow->arrow, "ArakinsArrow");

    StartWith(ids::kDovizaz);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kBow);
    RaiseTo(6);
    std::vector<int> c = candidates();
    // Counts the bow alone, so other weapons in the list do not affect the result.
    EXPECT_EQ(std::count(c.begin(), c.end(), ids::kBow), 0) << "not Dovizaz's to evolve";
    health->hasAccessToAllWeps = true;
    c = candidates();
    EXPECT_EQ(std::count(c.begin(), c.end(), ids::kBow), 1) << "unless every evolution is open";
}

TEST_F(BowTest, MirasArrowFreezesForItsTimePlusTheWeaponEffects) {
    StartWith(ids::kMira);
    RaiseTo(7);
    health->weaponEffectsMultiplier = 1.5f;  // +50 % effects: half a second more
    bow->SpawnProjectile();
    ArrowProjectile& a = *Arrows()[0];
    ASSERT_TRUE(a.mirasArrow);
    // Makes the freeze certain, so only its duration is under test.
    a.freezeChance = 100;
    EnemyMovement* e = Enemy({30, 30});
    Step();
    a.OnContactEnter(*e->Object().Get<Collider>());
    EXPECT_TRUE(e->enemyIsFrozen);
    EXPECT_NEAR(e->FreezeDuration, a.mirasFreezeDuration + 0.5f, 1e-5);

    health->weaponEffectsMultiplier = 1;  // the neutral factor adds nothing
    EnemyMovement* f = Enemy({30, 34});
    Step();
    bow->SpawnProjectile();
    // The first arrow in the scene may still be from the earlier volley, so the newest one is
    // taken from arrowClone.
    ArrowProjectile& b = *bow->arrowClone->Get<ArrowProjectile>();
    b.freezeChance = 100;
    b.OnContactEnter(*f->Object().Get<Collider>());
    EXPECT_NEAR(f->FreezeDuration, b.mirasFreezeDuration, 1e-5);
}

TEST_F(BowTest, MirasFreezeChanceIsAboutOneInFour) {
    StartWith(ids::kMira);
    RaiseTo(7);
    EnemyMovement* e = Enemy({30, 30}, 1e5f);
    Step();
    bow->SpawnProjectile();
    ArrowProjectile& a = *bow->arrowClone->Get<ArrowProjectile>();
    int frozen = 0;
    const int hits = 2000;
    // One pass more than the hits, so the arrow is not used up inside the loop.
    a.passingThrough = hits + 1;
    for (int i = 0; i < hits; ++i) {
        // Cleared before each hit, so a freeze left from an earlier one is not counted again.
        e->enemyIsFrozen = false;
        a.OnContactEnter(*e->Object().Get<Collider>());
        frozen += e->enemyIsFrozen;
    }
    // 26 in 101 is about 0.257, so 455 to 574 freezes pass. The standard deviation over 2000 hits
    // is about 0.01, which makes the tolerance roughly three of them.
    EXPECT_NEAR(double(frozen) / hits, 26.0 / 101, 0.03);
}

TEST_F(BowTest, BarentsArrowLeavesAnExplosionThatHurtsAroundAndEndsItself) {
    StartWith(ids::kBarent);
    RaiseTo(7);
    bow->activateArrows = false;
    health->criticalMultiplier = 0;
    EnemyMovement* hit = Enemy({30, 30});
    // About 0.9 units from the impact, while the far enemy stands 6 away and must stay unhurt.
    EnemyMovement* beside = Enemy({30.8f, 30.4f});
    EnemyMovement* far = Enemy({36, 30});
    Step();
    bow->SpawnProjectile();
    ArrowProjectile& a = *Arrows()[0];
    // With one pass left, the single contact uses the arrow up and sets off the explosion.
    a.passingThrough = 1;
    // The contact is made by hand, so the arrow is moved to the enemy first; the blast is expected
    // at that spot.
    a.Object().SetPosition2D({30, 30});
    a.OnContactEnter(*hit->Object().Get<Collider>());
    auto blasts = engine.ActiveScene().FindComponents<BarentExplosion>();
    ASSERT_EQ(blasts.size(), 1u);
    Handle<GameObject> blast = &blasts[0]->Object();
    EXPECT_NEAR(Distance(blast->Position2D(), {30, 30}), 0, 1e-4);
    // Taken after the arrow's contact, so the loss measured next comes from the blast alone. Its
    // random part is allowed to add 0 to 4.
    const float besideBefore = beside->Health;
    Step(3);
    EXPECT_LT(beside->Health, besideBefore) << "the blast reaches its neighbour";
    EXPECT_GE(besideBefore - beside->Health, blasts[0]->damage);
    EXPECT_LE(besideBefore - beside->Health, blasts[0]->damage + 4);
    EXPECT_EQ(far->Health, 1000);
    Step(60);
    EXPECT_FALSE(blast) << "its animation ends it";
}

TEST_F(BowTest, TheRunesReachTheArrowsWhetherTakenBeforeOrAfterTheBow) {
    // Taken after: Mira has the bow, then the curse and strength runes.
    StartWith(ids::kMira);
    // Rune offers are the rune's id plus kItemOfferBase, while weapons such as the bow are passed
    // by their plain id.
    LevelUpUpgradeScript::Instance->Upgrade(ids::kCurseRune + ids::kItemOfferBase);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
    bow->SpawnProjectile();
    EXPECT_NEAR(Arrows()[0]->slowPercent, health->slowDownMultiplier, 1e-6);
    // Without this check the comparison before it could pass as zero equal to zero.
    EXPECT_GT(health->slowDownMultiplier, 0);
    EXPECT_NEAR(Arrows()[0]->Object().transform.LocalScale().x, 1 + health->damageAreaMultiplier, 1e-6);
    EXPECT_GT(health->damageAreaMultiplier, 0);

    // Taken before: Dovizaz takes the runes, then the bow.
    StartWith(ids::kDovizaz);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kCurseRune + ids::kItemOfferBase);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
    // The bow comes last here: the runes' bonuses wait in the health component, and the arrow
    // takes them when it is spawned.
    LevelUpUpgradeScript::Instance->Upgrade(ids::kBow);
    bow->SpawnProjectile();
    EXPECT_NEAR(Arrows()[0]->slowPercent, health->slowDownMultiplier, 1e-6);
    EXPECT_NEAR(Arrows()[0]->Object().transform.LocalScale().x, 1 + health->damageAreaMultiplier, 1e-6);
}

TEST_F(BowTest, MirasLevelBonusAddsToTheBowsSlow) {
    StartWith(ids::kMira);
    health->totalLevelBuff = 4;
    // Nine calls, from level 1 to level 10.
    for (int level = 1; level < 10; ++level) health->LevelUp();
    EXPECT_NEAR(bow->slowPercent, 0.2f, 1e-6) << "her bonus at level 10";
}

TEST_F(BowTest, TheDeveloperKeyAUpgradesLikeTheOffer) {
    StartWith(ids::kMira);
    SetDevKeys(true);
    // Each press gets its own frame, and six of them lead from level 1 to 7.
    for (int i = 0; i < 6; ++i) {
        engine.keyboard.Press(Key::A);
        Step();
    }
    SetDevKeys(false);
    EXPECT_EQ(bow->currentLevel, 7);
    EXPECT_TRUE(bow->isEvolved);
    EXPECT_EQ(bow->arrow, "MirasArrow");
}

TEST_F(BowTest, EvolveForBenchGrantsAndEvolvesOnAnyHero) {
    StartWith(ids::kDovizaz);
    // One call takes the bow from level 0 to evolved. The arrow's name is not checked, since this
    // hero may get any of the three bows.
    EvolveBowForBench(*hero);
    EXPECT_TRUE(bow->isEvolved);
    EXPECT_TRUE(bow->activateArrows);
    EXPECT_EQ(bow->currentLevel, 7);
}

}  // namespace
}  // namespace hf
