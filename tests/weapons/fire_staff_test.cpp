// The fire staff: bursts only while an enemy is near, fireballs that keep the heading handed
// to them, burn and fizzle once, and the dragon staff's breath.
#include <algorithm>
#include <cmath>

#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "scenes/weapons/fire_staff_templates.h"
#include "support/level_fixture.h"
#include "weapons/fire_staff/dragon_staff_projectile.h"
#include "weapons/fire_staff/fire_staff_controller.h"
#include "weapons/fire_staff/fire_staff_projectile.h"

namespace hf {
namespace {

// Shared ground for the fire staff's tests. Most of them switch the staff's own firing off, call
// TargetFinder and then start the spawner routine by hand, which fixes the moment of each shot.
// The routine runs up to its first wait as soon as it is started, so the first projectile can be
// inspected before any step.
class FireStaffTest : public test::LevelTest {
protected:
    void StartWith(int heroNumber) {
        Start(1, heroNumber);
        // Switched off before the horde is cleared; the other way round, a wave could still bring
        // new enemies.
        if (Spawner::Instance) Spawner::Instance->SetEnabled(false);  // no horde: the tests place their own
        staff = hero->Get<FireStaffController>();
        ASSERT_NE(staff, nullptr);
        ClearHorde();
    }
    // DestroyNow removes the enemies at once, so the next target search can't choose one of them.
    void ClearHorde() {
        for (GameObject* e : engine.ActiveScene().FindAllWithTag("Enemy")) engine.ActiveScene().DestroyNow(*e);
    }
    // Upgrades the controller directly, without going through the offers. Level 7 is the
    // evolution, after which the level no longer rises, so without the isEvolved test a higher
    // goal would loop forever.
    void RaiseTo(int level) {
        while (staff->currentLevel < level && !staff->isEvolved) staff->UpgradeFireStaff();
    }
    // Searches the scene on each call. The pointers are good only while the fireballs live, so
    // tests ask again after stepping.
    std::vector<FireStaffProjectile*> Fireballs() { return engine.ActiveScene().FindComponents<FireStaffProjectile>(); }
    std::vector<DragonStaffProjectile*> Breaths() {
        return engine.ActiveScene().FindComponents<DragonStaffProjectile>();
    }
    EnemyMovement* Enemy(Vec2 at, float health = 1e5f) {
        GameObject* o = engine.ActiveScene().Instantiate("l1_ogre", {at.x, at.y, 0});
        auto* e = o->Get<EnemyMovement>();
        e->Health = e->MaxHealth = health;
        e->speed = e->baseSpeed = 0;
        return e;
    }
    Vec2 HeroAt() const { return hero->Position2D(); }
    FireStaffController* staff = nullptr;
};

TEST_F(FireStaffTest, DarkMageStartsWithTheStaffAndItsLevelTable) {
    StartWith(ids::kDarkMage);
    EXPECT_EQ(staff->currentLevel, 1);
    EXPECT_TRUE(staff->activateFireStaff);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kFireStaff}));
    // The level 1 values are the base for the whole table: damage is added to it and scale
    // multiplies it, so retuning the base leaves the rows valid.
    const float damage = staff->fireballDamage, scale = staff->scale;
    struct Row {
        int level, fireballs;
        float damageAdded, scale;
    };
    // The rows are totals and must follow one another, since each pass upgrades once. Level 5, for
    // example, means three fireballs, 30 more damage and 1.2 times the size.
    const Row rows[] = {{2, 2, 0, 1}, {3, 2, 10, 1}, {4, 2, 20, 1.2f}, {5, 3, 30, 1.2f}, {6, 3, 50, 1.2f}};
    for (const Row& r : rows) {
        staff->UpgradeFireStaff();
        EXPECT_EQ(staff->currentLevel, r.level);
        EXPECT_EQ(staff->projectileNum, r.fireballs) << "level " << r.level;
        EXPECT_FLOAT_EQ(staff->fireballDamage, damage + r.damageAdded) << "level " << r.level;
        EXPECT_FLOAT_EQ(staff->scale, scale * r.scale) << "level " << r.level;
        // Index 0, because the staff is this hero's starting weapon.
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], r.level);
    }
}

TEST_F(FireStaffTest, NoBurstWithoutAnEnemyInRangeThenAtOnceWhenOneComes) {
    StartWith(ids::kDarkMage);
    // Runs out within the first few of the 30 steps, so the rest of the time the staff is ready
    // and lacks only a target.
    staff->spawnTimer = 0.05f;
    Step(30);
    EXPECT_TRUE(Fireballs().empty());
    EXPECT_LE(staff->spawnTimer, 0) << "the count-down waits at its end";
    Enemy(HeroAt() + Vec2{staff->enemyCheckRadius + 3, 0});
    Step(5);
    EXPECT_TRUE(Fireballs().empty()) << "an enemy out of range is no target";
    Enemy(HeroAt() + Vec2{3, 0});
    Step();
    EXPECT_EQ(Fireballs().size(), 1u) << "the burst comes in the first frame an enemy is near";
    // Equal to the full cooldown after the very step that fired: the timer is set again when the
    // burst begins, not when its last fireball has left.
    EXPECT_NEAR(staff->spawnTimer, staff->spawnTimerSet, 1e-5) << "the cooldown counts from the burst's start";
}

TEST_F(FireStaffTest, ABurstSendsItsFireballsApartWithTheStaffsNumbers) {
    StartWith(ids::kDarkMage);
    RaiseTo(5);  // three fireballs
    health->damageMultiplier = 0.5f;
    // A plain factor, unlike the damage bonus, which is added to 1 first. Both end up as 1.5 here:
    // 1 + 0.5 for the damage and 1.5 itself for the speed.
    health->projectileSpeedMultiplier = 1.5f;
    health->damageAreaMultiplier = 0.3f;
    health->slowDownMultiplier = 0.2f;
    Enemy(HeroAt() + Vec2{4, 2});
    staff->spawnTimer = 0;
    Step();
    EXPECT_EQ(Fireballs().size(), 1u);
    Step(14);  // 0.28 s
    EXPECT_EQ(Fireballs().size(), 1u);
    Step(2);
    EXPECT_EQ(Fireballs().size(), 2u) << "0.3 s apart";
    // The steps so far put the burst at 0.32 s and now at 0.64 s, past the third shot's time of
    // 0.6 s.
    Step(16);
    ASSERT_EQ(Fireballs().size(), 3u);
    for (FireStaffProjectile* f : Fireballs()) {
        EXPECT_FLOAT_EQ(f->damage, staff->fireballDamage * 1.5f);
        EXPECT_FLOAT_EQ(f->speed, staff->speed * 1.5f);
        EXPECT_FLOAT_EQ(f->slowPercent, 0.2f);
        EXPECT_FLOAT_EQ(f->item_lv, 5);
        // At this level the staff's scale is 1.2, so adding gives 1.5 where multiplying would give
        // 1.56.
        EXPECT_FLOAT_EQ(f->Object().transform.LocalScale().x, staff->scale + 0.3f) << "the bonus is added";
    }
}

TEST_F(FireStaffTest, AFireballKeepsTheHeadingHandedOverEvenWhenItsEnemyDiesAtOnce) {
    StartWith(ids::kDarkMage);
    // Stops the staff from firing by itself, so the only fireball in the scene is the one started
    // below.
    staff->activateFireStaff = false;
    EnemyMovement* target = Enemy(HeroAt() + Vec2{5, 0});
    Step();
    // Must come before the routine, which shoots at the enemy this search has chosen.
    staff->TargetFinder();
    ASSERT_TRUE(staff->enemyCheck);
    staff->StartRoutine(staff->spawner(1));
    ASSERT_EQ(Fireballs().size(), 1u);
    FireStaffProjectile& f = *Fireballs()[0];
    // The staff aims one unit above the enemy's position, and the heading is measured from where
    // the fireball really starts.
    const Vec2 aim = target->Position2D() + Vec2{0, 1};
    EXPECT_NEAR(Distance(f.targetLock, aim), 0, 1e-4);
    const Vec2 start = f.Position2D();
    const Vec2 heading = (aim - start).Normalized();
    engine.ActiveScene().DestroyNow(target->Object());  // dead before the fireball's first frame
    Step(10);
    const Vec2 moved = f.Position2D() - start;
    EXPECT_GT(moved.Length(), 1) << "it does not hang in the air";
    // A dot product of two unit vectors is 1 only when they point the same way, so this checks
    // direction without depending on speed.
    EXPECT_NEAR(Dot(moved.Normalized(), heading), 1, 1e-4) << "straight toward the point it was given";
}

TEST_F(FireStaffTest, EachFireballOfABurstAimsAgainAndKeepsTheLastEnemyWhenTheRangeEmpties) {
    StartWith(ids::kDarkMage);
    RaiseTo(2);  // two fireballs a burst
    staff->activateFireStaff = false;
    EnemyMovement* target = Enemy(HeroAt() + Vec2{3, 0});
    Step();
    staff->TargetFinder();
    staff->StartRoutine(staff->spawner(2));
    ASSERT_EQ(Fireballs().size(), 1u);
    const Vec2 far = HeroAt() + Vec2{0, staff->enemyCheckRadius + 10};
    // Moved between the shots, at once after the first. The second comes 0.3 s later, makes its
    // own search, finds nobody in range and falls back on the enemy chosen before.
    target->Object().SetPosition2D(far);  // out of range before the second shot
    Step(16);
    ASSERT_EQ(Fireballs().size(), 2u);
    FireStaffProjectile* second = staff->FireballClone->Get<FireStaffProjectile>();
    EXPECT_FALSE(staff->enemyCheck);
    EXPECT_NEAR(Distance(second->targetLock, far + Vec2{0, 1}), 0, 1e-3) << "the last chosen enemy, wherever it is";
    // The first fireball was aimed to the right; the second must point almost straight up, which
    // shows that it did not reuse the old heading.
    EXPECT_GT(second->direction.y, 0.9f);
}

TEST_F(FireStaffTest, AFireballMadeWithoutAHeadingFliesAlongItsRotation) {
    StartWith(ids::kDarkMage);
    // Turned by 90 degrees, so the fireball's own +x points up: x has to stay at 20 while y grows.
    GameObject* f = engine.ActiveScene().Instantiate("Fireball", {20, 20, 0}, Quat::Euler(0, 0, 90));
    ASSERT_NE(f, nullptr);
    Step(10);
    EXPECT_NEAR(f->Position2D().x, 20, 1e-4);
    EXPECT_GT(f->Position2D().y, 21);
    // A handle turns empty when its object is destroyed, so it can still be asked after the 6 s
    // below, when a raw pointer would dangle.
    Handle<GameObject> h = f;
    Step(300);
    EXPECT_FALSE(h) << "gone after its duration";
}

TEST_F(FireStaffTest, AFireballBurnsEveryEnemyItTouchesAndFizzlesOnceASecondLater) {
    StartWith(ids::kDarkMage);
    RaiseTo(3);
    staff->activateFireStaff = false;
    health->burnMultiplier = 1;
    health->weaponEffectsMultiplier = 1.5f;  // half a second more
    health->damageMultiplier = 0.5f;
    EnemyMovement* a = Enemy({30, 30});
    EnemyMovement* b = Enemy({30, 33});
    Step();
    GameObject* made = engine.ActiveScene().Instantiate("Fireball", {40, 40, 0});
    auto& f = *made->Get<FireStaffProjectile>();
    // This fireball did not come from the staff, so the test fills in the level and damage that
    // the staff would hand over.
    f.item_lv = 3;
    f.damage = 10;
    Step();
    // Contacts are reported by hand, with the enemies far from the fireball, so both hits fall in
    // the same frame and no physics contact adds another.
    f.OnContactEnter(*a->Object().Get<Collider>());
    f.OnContactEnter(*b->Object().Get<Collider>());
    for (EnemyMovement* e : {a, b}) {
        EXPECT_LT(e->Health, 1e5f) << "every enemy it touches";
        EXPECT_TRUE(e->IsBurning);
        EXPECT_FLOAT_EQ(e->DamageCounter, 2 * (f.BurnDuration + 1 + 0.5f)) << "burn seconds with both bonuses";
        // Level 3 with a bonus of 0.5 gives 2 x (3 + 1.5) = 9.
        EXPECT_FLOAT_EQ(e->BurnDmg, 2 * (3 + 3 * 0.5f)) << "strength: the level raised by the damage bonus";
    }
    EXPECT_TRUE(f.destroy);
    Handle<GameObject> h = made;
    // The handle is tested before the fireball is asked, since f refers to an object that may be
    // gone. The cap of 200 steps, 4 s, ends the wait if the fizzle does not come.
    int frames = 0;
    while (h && !f.Fizzling() && frames < 200) Step(), ++frames;
    EXPECT_NEAR(frames * 0.02f, f.effectDuration + 1, 0.05f) << "one second after the first hit";
    EXPECT_EQ(f.speed, 0);
    EXPECT_TRUE(made->Get<Animator>()->GetBool("Destroy"));
    int fizzle = 0;
    while (h && fizzle < 200) {
        EXPECT_EQ(f.RemovalsScheduled(), 1) << "scheduled once, not again every frame";
        Step(), ++fizzle;
    }
    // About 25 steps. If the removal were scheduled afresh in each frame, it would keep moving
    // away and the loop would run to its cap.
    EXPECT_NEAR(fizzle * 0.02f, 0.5f, 0.05f) << "removed 0.5 s later, not pushed back every frame";
}

TEST_F(FireStaffTest, OnlyDarkMageEvolvesItThroughAChest) {
    StartWith(ids::kDarkMage);
    RaiseTo(6);
    // Reads the record and the hero's health when called, not when defined, so it still works
    // after the second StartWith below has loaded another level.
    auto candidates = [this] { return chest::Candidates(*LevelUpUpgradeScript::Instance, *health); };
    EXPECT_EQ(candidates(), (std::vector<int>{ids::kFireStaff}));
    // Stands in for the chest's draw, so that accepting takes the staff and not a random item.
    LevelUpUpgradeScript::Instance->randomedIdForChest = ids::kFireStaff;
    LevelUpUpgradeScript::Instance->AcceptRandomedItem();
    EXPECT_TRUE(staff->isEvolved);
    EXPECT_EQ(staff->currentLevel, 7);
    EXPECT_FLOAT_EQ(staff->scale, 1.2f);
    EXPECT_FLOAT_EQ(staff->spawnTimerSet, 3);
    EXPECT_EQ(health->evolvedWepNumber, 1);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/evolved/5");
    // The wider search radius is checked only after a step has run.
    Step();
    EXPECT_FLOAT_EQ(staff->enemyCheckRadius, staff->evolvedEnemyCheckRadius);

    // A marker the game would not write: an ignored upgrade leaves 99 in place, while one that
    // still recorded its level would overwrite it with 7.
    LevelUpUpgradeScript::Instance->weaponLevelList[0] = 99;
    staff->UpgradeFireStaff();
    EXPECT_EQ(staff->currentLevel, 7) << "upgrades after the evolution change nothing";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 99);

    // The same staff at the same level, on a hero who starts with the sword: the chest must not
    // offer the evolution.
    StartWith(ids::kDovizaz);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kFireStaff);
    RaiseTo(6);
    std::vector<int> c = candidates();
    EXPECT_EQ(std::count(c.begin(), c.end(), ids::kFireStaff), 0);
}

TEST_F(FireStaffTest, TheDragonStaffBreathesAtOnceTowardAnEnemyAndMirrorsToTheLeft) {
    StartWith(ids::kDarkMage);
    RaiseTo(7);
    staff->activateFireStaff = false;
    Enemy(HeroAt() + Vec2{-3, 0.6f});
    Step();
    staff->TargetFinder();
    staff->StartRoutine(staff->spawner(3));
    ASSERT_EQ(Breaths().size(), 1u) << "one breath, whatever the argument";
    GameObject& b = Breaths()[0]->Object();
    EXPECT_TRUE(b.transform.World().Mirrored2D()) << "facing left, mirrored";
    Vec3 r = b.transform.Right();
    EXPECT_LT(r.x, -0.9f);
    // The x scale remains positive, so the mirroring can't be told from the scale's sign.
    EXPECT_FLOAT_EQ(b.transform.LocalScale().x, 1.2f);

    // One extra projectile makes two breaths per attack. No step has passed, so the first breath
    // is still there and the total is 1 + 2 = 3.
    health->projectileNumber = 1;
    staff->StartRoutine(staff->spawner(1));
    EXPECT_EQ(Breaths().size(), 3u) << "two more with the hero's extra projectile";
}

TEST_F(FireStaffTest, TheBreathFollowsTheHandHurtsEveryoneInsideThenPausesAndEnds) {
    StartWith(ids::kDarkMage);
    RaiseTo(7);
    staff->activateFireStaff = false;
    // Takes critical hits out of the picture, so damage does not vary for that reason.
    health->criticalMultiplier = 0;
    const Vec2 hand = hero->Find("SpawnPoint")->Position2D();
    EnemyMovement* near = Enemy(hand + Vec2{1.5f, 0});
    EnemyMovement* farther = Enemy(hand + Vec2{3, 0.3f});
    EnemyMovement* outside = Enemy(hand + Vec2{0, 6});
    Step();
    staff->TargetFinder();
    // Overrides the search's choice: it could have picked any of the three, and the breath has to
    // point right, along the line where two of them stand.
    staff->randomEnemy = &near->Object();
    staff->StartRoutine(staff->spawner(1));
    ASSERT_EQ(Breaths().size(), 1u);
    Handle<GameObject> breath = &Breaths()[0]->Object();
    Step(2);
    const float afterFirst = near->Health;
    EXPECT_LT(near->Health, 1e5f);
    EXPECT_LT(farther->Health, 1e5f) << "every enemy inside in that step";
    EXPECT_EQ(outside->Health, 1e5f);
    EXPECT_TRUE(near->IsBurning);
    Step(10);  // 0.2 s: within the pause
    // Unchanged health also means that no burn damage falls within this 0.2 s, although the enemy
    // is already burning.
    EXPECT_EQ(near->Health, afterFirst);
    Step(10);
    EXPECT_LT(near->Health, afterFirst) << "hurt again after 0.3 s";

    // Moves the hero in one jump. A breath that had only copied the hand's place when it was made
    // would stay behind.
    hero->SetPosition2D(hero->Position2D() + Vec2{2, 1});
    Step();
    EXPECT_NEAR(Distance(breath->Position2D(), hero->Find("SpawnPoint")->Position2D()), 0, 1e-4)
        << "it stays at the hand";
    Step(100);
    EXPECT_FALSE(breath) << "it ends itself";
}

TEST_F(FireStaffTest, TheRunesReachTheShotsWhetherTakenBeforeOrAfterTheStaff) {
    for (bool before : {true, false}) {
        // The hero decides the order: Dovizaz does not start with the staff, so he can take the
        // runes first, while the Dark Mage already holds it when they come.
        StartWith(before ? ids::kDovizaz : ids::kDarkMage);
        auto* record = LevelUpUpgradeScript::Instance;
        // Passive items are offered under their id plus a base, whereas a weapon's offer is its
        // bare id, as for the staff below.
        record->Upgrade(ids::kCurseRune + ids::kItemOfferBase);
        record->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
        if (before) record->Upgrade(ids::kFireStaff);
        staff->activateFireStaff = false;
        Enemy(HeroAt() + Vec2{3, 0});
        Step();
        staff->TargetFinder();
        staff->StartRoutine(staff->spawner(1));
        ASSERT_EQ(Fireballs().size(), 1u);
        FireStaffProjectile& f = *Fireballs()[0];
        EXPECT_NEAR(f.slowPercent, health->slowDownMultiplier, 1e-6) << before;
        EXPECT_GT(f.slowPercent, 0);
        EXPECT_NEAR(f.Object().transform.LocalScale().x, 1 + health->damageAreaMultiplier, 1e-6) << before;
    }
}

TEST_F(FireStaffTest, TheDeveloperKeyFUpgradesLikeTheOffer) {
    StartWith(ids::kDovizaz);
    PressDevKey(Key::F);
    EXPECT_EQ(staff->currentLevel, 1);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kSword, ids::kFireStaff}));
    EXPECT_EQ(staff->currentWeaponSlot, 2);
}

TEST_F(FireStaffTest, EvolveForBenchGrantsAndEvolvesOnAnyHero) {
    StartWith(ids::kDovizaz);
    // Works on a hero who neither starts with the staff nor could evolve it through a chest.
    EvolveFireStaffForBench(*hero);
    EXPECT_TRUE(staff->isEvolved);
    EXPECT_TRUE(staff->activateFireStaff);
}

}  // namespace
}  // namespace hf
