/*
 * Checks a flock of ravens that idle at posts around the hero, charge enemies, fly back and turn
 * into phoenixes at level 7. The controller keeps the charge timer, the posts and the list of
 * birds, and picks a target for each bird; the bird does the flying, striking and returning. Tests
 * either set the timer, with 0 for a charge now and a large value for none, or call a bird's
 * charge and contact methods directly to leave timing and physics out. StartWith has to run first,
 * since it fills the pointers the other helpers use.
 */
#include <algorithm>
#include <set>

#include "enemies/breakables.h"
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
#include "support/level_fixture.h"
#include "weapons/fire_cloak/phoenix_flame.h"
#include "weapons/ravens/raven_controller.h"
#include "weapons/ravens/raven_projectile.h"
#include "weapons/weapon_snapshot.h"

namespace hf {
namespace {

class RavensTest : public test::LevelTest {
protected:
    // The default hero owns ravens from the start. Any other hero needs the offer first, and his
    // starting weapon then comes before the ravens in the lists, which is why some tests read
    // index 1 and others index 0.
    void StartWith(int heroNumber = ids::kRavenlord) {
        Start(1, heroNumber);
        record = LevelUpUpgradeScript::Instance;
        ravens = hero->Get<RavenController>();
        ASSERT_NE(ravens, nullptr);
        // Only the ravens fight here.
        for (WeaponController* w : hero->GetAll<WeaponController>())
            if (w != ravens) w->SetEnabled(false);
    }
    // Leaves out empty handles and keeps the order of the controller's list, so two calls can be
    // compared bird by bird.
    std::vector<RavenProjectile*> Flock() const {
        std::vector<RavenProjectile*> out;
        for (auto& r : ravens->ravenScripts)
            if (r) out.push_back(r.Get());
        return out;
    }
    // The large default health lets an enemy outlive many hits, so a test can compare its health
    // afterwards.
    EnemyMovement* StillEnemy(Vec2 at, float healthPoints = 100000) {
        GameObject* e = engine.ActiveScene().Instantiate("l1_ogre", {at.x, at.y, 0});
        EXPECT_NE(e, nullptr);
        auto* enemy = e->Get<EnemyMovement>();
        enemy->Health = enemy->MaxHealth = healthPoints;
        enemy->speed = enemy->baseSpeed = 0;
        return enemy;
    }
    // No horde: the only enemies are the test's own.
    void ClearField() {
        Scene& s = engine.ActiveScene();
        // The spawner goes first; otherwise it could refill the field after the enemies are
        // destroyed.
        if (auto* spawner = s.FindComponent<Spawner>()) spawner->SetEnabled(false);
        for (GameObject* e : s.FindAllWithTag("Enemy")) s.DestroyNow(*e);
    }
    // Keeps the flock from charging on its own.
    void HoldCharges() { ravens->chargeTimer = 1000; }
    void RaiseTo(int offerId, int level) {
        // Upgrades past the last level raise nothing, so the limit of ten tries ends the loop when
        // the wanted level cannot be reached.
        for (int i = 0; i < 10 && record->GetLevelOfItem(offerId) < level; ++i) record->Upgrade(offerId);
    }
    static bool Has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

    LevelUpUpgradeScript* record = nullptr;
    RavenController* ravens = nullptr;
};

TEST_F(RavensTest, RavenlordStartsWithOneRavenThatKnowsItsHeroAndFliesToItsPost) {
    StartWith();
    EXPECT_EQ(ravens->currentLevel, 1);
    EXPECT_TRUE(ravens->activateRavens);
    EXPECT_EQ(record->weaponIdList, (std::vector<int>{ids::kRavens}));
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/weapon/9");
    // Only the running timer is shortened by the hero's cooldown bonus; chargeTimerSet keeps the
    // full value.
    EXPECT_NEAR(ravens->chargeTimer, ravens->chargeTimerSet * 0.8f, 0.05f) << "Ravenlord's 20 % cooldown";
    auto flock = Flock();
    ASSERT_EQ(flock.size(), 1u);
    // Its first frame has run: it found the hero and took its idle speed there.
    EXPECT_EQ(flock[0]->player.Get(), hero);
    EXPECT_FLOAT_EQ(flock[0]->speed, flock[0]->speedSet);
    EXPECT_NE(flock[0]->charHealth.Get(), nullptr);
    HoldCharges();
    // 1.2 s with charges held back is enough for the bird to reach its post and rest there.
    Step(60);
    EXPECT_NEAR(Distance(flock[0]->Position2D(), ravens->ravenPositions[0]->Position2D()), 0, 1e-3);
    EXPECT_FLOAT_EQ(flock[0]->GetTransform().LocalScale().x, 0.8f);
}

TEST_F(RavensTest, ThePostsStayPutWhenTheHeroTurns) {
    StartWith();
    HoldCharges();
    Step(60);
    // Measured from the hero, so only a change in the post's place relative to him can fail the
    // test, not a movement of the hero himself.
    const Vec2 post = ravens->ravenPositions[0]->Position2D() - hero->Position2D();
    movement->Flip();
    Step(2);
    EXPECT_NEAR(Distance(ravens->ravenPositions[0]->Position2D() - hero->Position2D(), post), 0, 1e-4);
}

TEST_F(RavensTest, TheLevelTableAndABackpackHerosFiveRavens) {
    StartWith(ids::kDovizaz);
    health->projectileNumber = 1;
    record->Upgrade(ids::kRavens);
    ASSERT_EQ(ravens->currentLevel, 1);
    EXPECT_EQ(Flock().size(), 2u) << "1 + projectileNumber";
    // Taking the bonus away again shows that later levels do not read it: the flock still counts
    // the extra bird up to level 6.
    health->projectileNumber = 0;  // read only at level 1
    // Baselines taken at level 1, because the rows hold totals since then. Level 4, for example,
    // expects damage + 20 and 1.6 times the base speed.
    const float timer = ravens->chargeTimerSet, damage = ravens->damage, base = ravens->baseSpeed;
    struct Row {
        int level;
        float timerDown, damageUp, speedUp;  // totals since level 1; speed in baseSpeed
        size_t flock;
    };
    const Row rows[] = {
        {2, 1, 10, 0.2f, 2}, {3, 2, 10, 0.2f, 3}, {4, 2, 20, 0.6f, 3}, {5, 3, 20, 0.6f, 4}, {6, 4.5f, 40, 0.6f, 5}};
    for (const Row& r : rows) {
        record->Upgrade(ids::kRavens);
        SCOPED_TRACE(r.level);
        EXPECT_EQ(ravens->currentLevel, r.level);
        EXPECT_NEAR(ravens->chargeTimerSet, timer - r.timerDown, 1e-5);
        EXPECT_FLOAT_EQ(ravens->damage, damage + r.damageUp);
        EXPECT_NEAR(ravens->speed, base * (1 + r.speedUp), 1e-4);
        auto flock = Flock();
        EXPECT_EQ(flock.size(), r.flock);
        // Birds made at earlier levels must carry the new damage and charge speed too, not just
        // the one added last.
        for (RavenProjectile* bird : flock) {
            EXPECT_FLOAT_EQ(bird->damage, ravens->damage);
            EXPECT_FLOAT_EQ(bird->chargeSpeedSet, ravens->speed);
        }
        // Index 1, because Dovizaz's own weapon holds the first place.
        EXPECT_EQ(record->weaponLevelList[1], r.level);
    }
    // Each raven has its own post, in the order they were made.
    auto flock = Flock();
    for (size_t i = 0; i < flock.size(); ++i)
        EXPECT_EQ(flock[i]->targetPosition.Get(), ravens->ravenPositions[i].Get());
}

TEST_F(RavensTest, EvolutionIsRavenlordsAndLeavesTheFirstThreeAsPhoenixes) {
    for (int extra : {1, 0}) {  // five ravens, then four
        SCOPED_TRACE(extra);
        StartWith(ids::kDovizaz);
        health->projectileNumber = extra;
        RaiseTo(ids::kRavens, 6);
        ASSERT_EQ(Flock().size(), size_t(4 + extra));
        EXPECT_FALSE(Has(chest::Candidates(*record, *health), ids::kRavens)) << "not Dovizaz's evolution";
        health->hasAccessToAllWeps = true;
        EXPECT_TRUE(Has(chest::Candidates(*record, *health), ids::kRavens)) << "unless every evolution is open";
        // Kept to show that evolving changes the first three birds in place: the same objects must
        // come back afterwards, in the same order.
        auto before = Flock();
        const int evolved = health->evolvedWepNumber;
        record->Upgrade(ids::kRavens);
        auto after = Flock();
        ASSERT_EQ(after.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(after[i], before[i]);
            EXPECT_TRUE(after[i]->isEvolved);
            EXPECT_EQ(after[i]->Object().Get<Animator>()->Controller()->name, "weapon/phoenix");
            EXPECT_FLOAT_EQ(after[i]->GetTransform().LocalScale().x, ravens->baseEvolvedScale);
        }
        // The surplus birds have already left the controller's list; the scene is counted after
        // one more frame.
        Step();
        EXPECT_EQ(engine.ActiveScene().FindComponents<RavenProjectile>().size(), 3u) << "the others are gone";
        EXPECT_EQ(ravens->currentLevel, 7);
        EXPECT_EQ(health->evolvedWepNumber, evolved + 1);
        EXPECT_EQ(ItemSlotScript::Instance->weaponImages[1]->sprite, "icons/evolved/11");
    }
}

TEST_F(RavensTest, RavenlordsChestEvolvesThemAndRBeyondSevenChangesNothing) {
    StartWith();
    RaiseTo(ids::kRavens, 6);
    EXPECT_TRUE(Has(chest::Candidates(*record, *health), ids::kRavens));
    SetDevKeys(true);
    engine.keyboard.Press(Key::R);
    Step();
    EXPECT_EQ(ravens->currentLevel, 7);
    // Taken after the evolution, so the next press is compared with the evolved numbers.
    const float damage = ravens->damage, timer = ravens->chargeTimerSet;
    engine.keyboard.Press(Key::R);
    Step();
    SetDevKeys(false);
    EXPECT_EQ(ravens->currentLevel, 7);
    EXPECT_FLOAT_EQ(ravens->damage, damage);
    EXPECT_FLOAT_EQ(ravens->chargeTimerSet, timer);
    EXPECT_EQ(Flock().size(), 3u);
    EXPECT_EQ(record->weaponLevelList[0], 7);
}

TEST_F(RavensTest, EveryRavenChargesTheOnlyEnemyAndWithTwoEachDraws) {
    StartWith();
    health->projectileNumber = 1;
    RaiseTo(ids::kRavens, 5);  // four ravens
    ClearField();
    // A bird's push would move the enemy, and the targets are compared with its exact place.
    for (RavenProjectile* r : Flock()) r->force = 0;  // the enemies stay where they stand
    HoldCharges();
    Step(60);
    const Vec2 at = hero->Position2D() + Vec2{4, 1};
    EnemyMovement* only = StillEnemy(at);
    // Gives the new enemy a frame in the scene before the search for targets.
    Step();
    ravens->chargeTimer = 0;
    Step();
    for (RavenProjectile* r : Flock()) {
        EXPECT_TRUE(r->charging);
        EXPECT_EQ(r->chargeTarget, at);
    }
    EXPECT_GT(ravens->chargeTimer, 0) << "the cooldown starts again";

    // Back home, then a second enemy: over a few cycles both are picked.
    HoldCharges();
    // Three seconds bring the flock home. The timer is held meanwhile, so each cycle below starts
    // from the posts with one charge.
    Step(150);
    StillEnemy(hero->Position2D() + Vec2{-4, 1});
    // The enemies stand 4 units to either side of the hero, so the x of a target tells which one
    // was drawn.
    std::set<float> targetsX;
    // If both enemies are equally likely, a single raven would draw the same one six times running
    // in 1 of 32 tests, and a whole flock far more rarely.
    for (int cycle = 0; cycle < 6; ++cycle) {
        ravens->chargeTimer = 0;
        Step();
        for (RavenProjectile* r : Flock()) targetsX.insert(r->chargeTarget.x);
        HoldCharges();
        Step(150);
    }
    EXPECT_EQ(targetsX.size(), 2u);
    (void)only;
}

TEST_F(RavensTest, AChargeStrikesTheEnemyThroughThePhysicsAndComesHome) {
    StartWith();
    ClearField();
    HoldCharges();
    Step(60);
    RavenProjectile& bird = *Flock()[0];
    EnemyMovement* enemy = StillEnemy(hero->Position2D() + Vec2{5, 2});
    Step();
    ravens->chargeTimer = 0;
    Step();
    ASSERT_TRUE(bird.charging);
    // Stops at the first hit, so the bird is caught on its way back; the limit is 2 s.
    for (int i = 0; i < 100 && enemy->Health == enemy->MaxHealth; ++i) Step();
    EXPECT_LT(enemy->Health, enemy->MaxHealth) << "the raven's layer meets the horde's";
    EXPECT_TRUE(bird.turnBackToPlayer);
    for (int i = 0; i < 200 && bird.charging; ++i) Step();
    EXPECT_FALSE(bird.charging);
    // A charge ends once the bird is within about 1 unit of its post, not exactly on it.
    EXPECT_LE(Distance(bird.Position2D(), ravens->ravenPositions[0]->Position2D()), 1.01f);
}

TEST_F(RavensTest, WithNobodyNearTheSearchIsRetriedEverySecond) {
    StartWith();
    ClearField();
    ravens->enemyCheckRadius = 3;
    ravens->chargeTimer = 0;
    Step();
    // The charge was due but found no target, so it stays pending instead of waiting for a whole
    // new cooldown.
    EXPECT_FALSE(ravens->lastRavensCharged) << "a search is waiting";
    EXPECT_FALSE(Flock()[0]->charging);
    Step(25);
    EXPECT_FALSE(Flock()[0]->charging);
    const Vec2 at = hero->Position2D() + Vec2{2, 0.5f};
    StillEnemy(at);
    // About 1.1 s since the failed search, so the retry has come. The enemy is some 2.06 units
    // away, inside the radius of 3.
    Step(30);  // the retry comes within a second
    EXPECT_TRUE(Flock()[0]->charging);
    EXPECT_EQ(Flock()[0]->chargeTarget, at);
    EXPECT_TRUE(ravens->lastRavensCharged);
}

TEST_F(RavensTest, AnIdleRavenHitsOnceInHalfASecondButAPropEveryTime) {
    StartWith();
    HoldCharges();
    Step();
    RavenProjectile& bird = *Flock()[0];
    // The enemy and the pot stand far from the bird, so the only contacts are the ones called by
    // hand below.
    EnemyMovement* enemy = StillEnemy(hero->Position2D() + Vec2{30, 30});
    GameObject* pot =
        engine.ActiveScene().Instantiate("Pot", {hero->Position2D().x + 30, hero->Position2D().y - 30, 0});
    auto* prop = pot->Get<Breakables>();
    prop->health = 1000;
    Step();
    Collider& enemyBody = *enemy->Object().Get<Collider>();
    Collider& potBody = *pot->Get<Collider>();
    bird.OnContactEnter(enemyBody);
    const float afterOne = enemy->Health;
    EXPECT_LT(afterOne, enemy->MaxHealth);
    EXPECT_FALSE(bird.canGiveDamage);
    bird.OnContactEnter(enemyBody);
    EXPECT_FLOAT_EQ(enemy->Health, afterOne) << "the gate is shut for 0.5 s";
    bird.OnContactEnter(potBody);
    EXPECT_FLOAT_EQ(prop->health, 1000 - bird.damage) << "props take the base damage whatever the gate";
    // 0.54 s, just past the half second for which the gate is shut.
    Step(27);
    EXPECT_TRUE(bird.canGiveDamage);
    bird.OnContactEnter(enemyBody);
    EXPECT_LT(enemy->Health, afterOne);
}

TEST_F(RavensTest, AChargeEndsAtTheFirstEnemyAndTheWayBackStrikesEveryone) {
    StartWith();
    HoldCharges();
    Step(30);
    RavenProjectile& bird = *Flock()[0];
    const Vec2 far = hero->Position2D() + Vec2{6, 0};
    // No enemy is made at this spot. The bird is sent to a bare point, which leaves it still
    // flying out when the first contact is called.
    bird.ChargeToEnemy(far);
    Step(5);
    EXPECT_TRUE(bird.charging);
    EXPECT_FALSE(bird.turnBackToPlayer);
    EnemyMovement* first = StillEnemy(hero->Position2D() + Vec2{40, 40});
    EnemyMovement* second = StillEnemy(hero->Position2D() + Vec2{42, 40});
    EnemyMovement* third = StillEnemy(hero->Position2D() + Vec2{44, 40});
    Step();
    bird.OnContactEnter(*first->Object().Get<Collider>());
    EXPECT_TRUE(bird.turnBackToPlayer) << "the first enemy struck ends the flight out";
    EXPECT_TRUE(bird.canGiveDamage) << "a charging raven keeps its gate open";
    // Both contacts come in the same frame as the first. A gate that shut as it does for an idle
    // raven would let neither through.
    bird.OnContactEnter(*second->Object().Get<Collider>());
    bird.OnContactEnter(*third->Object().Get<Collider>());
    EXPECT_LT(second->Health, second->MaxHealth);
    EXPECT_LT(third->Health, third->MaxHealth);
    for (int i = 0; i < 200 && bird.charging; ++i) Step();
    EXPECT_FALSE(bird.charging) << "back at the post";
    EXPECT_FLOAT_EQ(bird.speed, bird.speedSet);
}

TEST_F(RavensTest, ARavenMadeAndSentInOneFrameKeepsItsChargeSpeed) {
    StartWith(ids::kDovizaz);
    record->Upgrade(ids::kRavens);
    RavenProjectile& bird = *Flock()[0];
    // A bird takes its idle speed in its first frame, and that must not replace the charge speed
    // given to it here.
    bird.ChargeToEnemy(hero->Position2D() + Vec2{5, 0});  // before its first frame
    Step();
    EXPECT_FLOAT_EQ(bird.speed, bird.chargeSpeedSet);
    EXPECT_EQ(bird.player.Get(), hero);
}

TEST_F(RavensTest, TheHerosProjectileSpeedActsOnTheChargeNotOnTheIdleFlight) {
    StartWith();
    HoldCharges();
    Step(5);
    // Changed after the bird was made, so the multiplier has to be read when the charge starts.
    health->projectileSpeedMultiplier = 1.5f;
    RavenProjectile& bird = *Flock()[0];
    bird.ChargeToEnemy(hero->Position2D() + Vec2{3, 0});
    EXPECT_FLOAT_EQ(bird.speed, 1.5f * bird.chargeSpeedSet);
    for (int i = 0; i < 200 && bird.charging; ++i) Step();
    ASSERT_FALSE(bird.charging);
    EXPECT_FLOAT_EQ(bird.speed, bird.speedSet);
}

TEST_F(RavensTest, RunesReachTheFlockTakenBeforeOrAfterIt) {
    // This hero starts without ravens, so the first pair of runes can be taken before the flock
    // exists.
    StartWith(ids::kDovizaz);
    record->Upgrade(ids::kItemOfferBase + ids::kCurseRune);
    record->Upgrade(ids::kItemOfferBase + ids::kStrengthRune);
    record->Upgrade(ids::kRavens);
    RavenProjectile& bird = *Flock()[0];
    EXPECT_FLOAT_EQ(bird.slowPercent, health->slowDownMultiplier);
    EXPECT_FLOAT_EQ(bird.GetTransform().LocalScale().x, 0.8f * (1 + health->damageAreaMultiplier));
    // The second pair has to reach a bird that is already flying, with no raven upgrade in
    // between.
    record->Upgrade(ids::kItemOfferBase + ids::kCurseRune);
    record->Upgrade(ids::kItemOfferBase + ids::kStrengthRune);
    EXPECT_FLOAT_EQ(bird.slowPercent, health->slowDownMultiplier);
    EXPECT_FLOAT_EQ(bird.GetTransform().LocalScale().x, 0.8f * (1 + health->damageAreaMultiplier));
    // The size for the evolved form grows along with the runes while the ravens are still at level
    // 1.
    EXPECT_FLOAT_EQ(ravens->evolvedScale, 0.6f * (1 + health->damageAreaMultiplier));

    // With a slow share the raven's hit slows.
    bird.slowPercent = 1;
    EnemyMovement* enemy = StillEnemy(hero->Position2D() + Vec2{30, 30});
    // StillEnemy sets both speeds to zero, so the enemy gets some back for the slow to act on.
    enemy->speed = enemy->baseSpeed = 2;
    Step();
    bird.OnContactEnter(*enemy->Object().Get<Collider>());
    EXPECT_TRUE(enemy->slowedDown);
}

TEST_F(RavensTest, APhoenixDragsItsFlameOutAndLeavesItBurningAfterItsReturn) {
    StartWith();
    RaiseTo(ids::kRavens, 7);
    HoldCharges();
    Step(60);
    RavenProjectile& bird = *Flock()[0];
    // Read before the charge, because the flame is made inside the call and the bird moves on
    // afterwards.
    const Vec2 start = bird.flameBasePoint->Position2D();
    bird.ChargeToEnemy(hero->Position2D() + Vec2{6, 2});
    ASSERT_TRUE(bird.phoenixFlameClone);
    // A handle of the test's own follows this one flame to its end, whatever the bird later does
    // with its field.
    Handle<GameObject> flame = bird.phoenixFlameClone;
    EXPECT_NEAR(Distance(flame->Position2D(), start), 0, 1e-4) << "made at the raven's flame point";
    Step(10);
    // Written before the step of the frame: one step behind the bird.
    EXPECT_LE(Distance(bird.phoenixFlameScript->flameBasePoint, bird.flameBasePoint->Position2D()),
              bird.speed * 0.02f + 1e-3f);
    EXPECT_GT(bird.phoenixFlameScript->distanceToTarget, 1);
    for (int i = 0; i < 300 && bird.charging; ++i) Step();
    ASSERT_FALSE(bird.charging);
    EXPECT_TRUE(flame) << "it lingers after the return";
    // 3.6 s after the return, just past the 3.5 s within which the flame must be gone.
    Step(int(3.6f / 0.02f));
    EXPECT_FALSE(flame) << "gone within 3.5 s";
}

TEST(RavensSnapshot, TheFlockAndThePhoenixes) {
    test::WeaponSnapshot shot(ids::kRavenlord);
    if (!shot.ready) GTEST_SKIP() << shot.why;
    shot.Play(9);  // Ravenlord's start: one raven
    shot.Save("ravens_level1");
    shot.Grant(ids::kRavens, 4);  // level 5: four ravens
    shot.Play(5);
    shot.Save("ravens_level5");
    // Two more on top of the first level and the four grants before make level 7, the phoenixes.
    shot.Grant(ids::kRavens, 2);
    shot.Play(7.5f);
    shot.Save("ravens_evolved");
}

}  // namespace
}  // namespace hf
