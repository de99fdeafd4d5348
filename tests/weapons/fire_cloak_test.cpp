/*
 * Checks the fire cloak and the phoenix flame inside a running level, by taking offers and then
 * stepping the simulation. The fixture starts level 1, finds the hero's cloak controller and
 * switches the other weapons off. A test then takes the cloak's offer through the upgrade record,
 * and the controller leads to the one aura object that later levels change. Controller, aura and
 * record each hold part of the state, so tests compare them with one another. StartWith must run
 * first, because the record and cloak pointers are null until then. A step is 0.02 s, so durations
 * are checked as step counts.
 */
#include <cmath>

#include "enemies/breakables.h"
#include "enemies/enemy_movement.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "progression/passive_item.h"
#include "support/level_fixture.h"
#include "weapons/fire_cloak/fire_cloak_controller.h"
#include "weapons/fire_cloak/fire_cloak_projectile.h"
#include "weapons/fire_cloak/phoenix_flame.h"
#include "weapons/weapon_snapshot.h"

namespace hf {
namespace {

class FireCloakTest : public test::LevelTest {
protected:
    // An ASSERT in a helper ends only the helper, not the test that called it, so a missing
    // controller is reported here while the test body still goes on.
    void StartWith(int heroNumber = ids::kDovizaz) {
        Start(1, heroNumber);
        record = LevelUpUpgradeScript::Instance;
        cloak = hero->Get<FireCloakController>();
        ASSERT_NE(cloak, nullptr);
        // The starting weapon keeps still, so what hurts an enemy here is the cloak.
        for (WeaponController* w : hero->GetAll<WeaponController>())
            if (w != cloak) w->SetEnabled(false);
    }
    // Looked up through the controller on each call instead of being kept, so the tests ask for it
    // after the first upgrade has made the aura.
    FireCloakProjectile* Aura() const { return cloak->fireCloakScript.Get(); }
    // An enemy that stands where it is put and does not die of a few hits.
    EnemyMovement* StillEnemy(Vec2 at) {
        GameObject* e = engine.ActiveScene().Instantiate("l1_ogre", {at.x, at.y, 0});
        EXPECT_NE(e, nullptr);
        auto* enemy = e->Get<EnemyMovement>();
        enemy->Health = enemy->MaxHealth = 100000;
        // Both speeds are zeroed, so a speed worked out again from the base is 0 as well.
        enemy->speed = enemy->baseSpeed = 0;
        return enemy;
    }
    // Takes the offer until the record shows the level. The cap of 10 keeps an offer that stops
    // rising from hanging the test; falling short is not reported here, so a caller that depends
    // on the level has to check it.
    void RaiseTo(int offerId, int level) {
        for (int i = 0; i < 10 && record->GetLevelOfItem(offerId) < level; ++i) record->Upgrade(offerId);
    }
    LevelUpUpgradeScript* record = nullptr;
    FireCloakController* cloak = nullptr;
};

TEST_F(FireCloakTest, TheLevelTableGrowsDamageAndSizeAndTheFlamesWithIt) {
    StartWith();
    record->Upgrade(ids::kFireCloak);
    ASSERT_NE(Aura(), nullptr);
    EXPECT_EQ(cloak->currentLevel, 1);
    EXPECT_TRUE(cloak->activateFireCloak);
    EXPECT_EQ(cloak->currentWeaponSlot, 2) << "the sword holds slot 1";
    EXPECT_EQ(record->weaponIdList, (std::vector<int>{ids::kSword, ids::kFireCloak}));
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[1]->sprite, "icons/weapon/10");
    const float templateDamage = Aura()->damage;
    // Read once, before the higher levels, as the fixed base for the damage column below.
    const float controllerDamage = cloak->FireCloakDamage;
    EXPECT_FLOAT_EQ(Aura()->scale, 1);

    struct Row {
        int level;
        float damage;  // added to the controller's damage by then
        float scale;
    };
    // Both columns are totals, not increments: damage grows by 3, 0, 3, 0 and 5, which makes 11 at
    // level 6. The loop takes one offer per row, so the rows must run through consecutive levels
    // starting at 2.
    const Row rows[] = {{2, 3, 1}, {3, 3, 1.1f}, {4, 6, 1.1f}, {5, 6, 1.2f}, {6, 11, 1.3f}};
    float lifetime = Aura()->startLifetime;
    for (const Row& r : rows) {
        record->Upgrade(ids::kFireCloak);
        SCOPED_TRACE(r.level);
        EXPECT_EQ(cloak->currentLevel, r.level);
        EXPECT_FLOAT_EQ(Aura()->damage, controllerDamage + r.damage);
        EXPECT_NEAR(Aura()->scale, r.scale, 1e-5);
        EXPECT_NEAR(Aura()->GetTransform().LocalScale().x, r.scale, 1e-5);
        // The flames' lifetime grows by a factor at the three levels where the size grows, so it
        // compounds: by level 6 it is 1.1 x 1.1 x 1.1 = 1.331 times the start, while the scale has
        // only reached 1.3.
        if (r.level == 3 || r.level == 5 || r.level == 6) lifetime *= 1.1f;
        EXPECT_NEAR(Aura()->startLifetime, lifetime, 1e-4);
        EXPECT_NEAR(Aura()->particle->startLifetime, lifetime, 1e-4);
        // The evolved flames are kept in step from the start, although the cloak is not evolved at
        // any of these levels.
        EXPECT_NEAR(Aura()->evolvedParticle->startLifetime, lifetime, 1e-4);
        // Index 1 is the second weapon slot; the sword takes index 0.
        EXPECT_EQ(record->weaponLevelList[1], r.level);
    }
    (void)templateDamage;
    EXPECT_EQ(engine.ActiveScene().FindComponents<FireCloakProjectile>().size(), 1u) << "one cloak per run";
}

TEST_F(FireCloakTest, LevelOneHurtsWithTheTemplatesDamageNotTheControllers) {
    StartWith();
    // Set before the first upgrade, to a value far from the template's, so the two sources of
    // damage can't be confused. Level 1 still shows 5, and level 2 shows 40 + 3 = 43.
    cloak->FireCloakDamage = 40;
    record->Upgrade(ids::kFireCloak);
    EXPECT_FLOAT_EQ(Aura()->damage, 5) << "assets/data/fire_cloak.toml cloak.damage";
    record->Upgrade(ids::kFireCloak);
    EXPECT_FLOAT_EQ(Aura()->damage, 43);
}

TEST_F(FireCloakTest, TheCloakFollowsTheHero) {
    StartWith();
    record->Upgrade(ids::kFireCloak);
    // Walks right for 0.6 s, then lets go and steps once more before measuring. A cloak left at
    // its starting place would be a whole walk away, far beyond the tolerance.
    Stick({1, 0});
    Step(30);
    Stick({});
    Step();
    EXPECT_NEAR(Distance(Aura()->Object().Position2D(), hero->Position2D()), 0, 0.15f);
}

TEST_F(FireCloakTest, AnEnemyInsideIsHurtAtItsOwnPaceAndAPropEveryStep) {
    StartWith();
    // A bonus on top of the plain damage, not a factor: 5 becomes 5 + 2.5. The prop standing in
    // the same aura loses the plain 5, which shows that the bonus is not applied to props.
    health->damageMultiplier = 0.5f;
    record->Upgrade(ids::kFireCloak);
    Step();
    EnemyMovement* enemy = StillEnemy(hero->Position2D() + Vec2{0.6f, 0.5f});
    GameObject* pot =
        engine.ActiveScene().Instantiate("Pot", {hero->Position2D().x - 0.6f, hero->Position2D().y + 0.3f, 0});
    ASSERT_NE(pot, nullptr);
    auto* prop = pot->Get<Breakables>();
    prop->health = 100000;
    // Two steps let the contacts begin before the prop's baseline is read, so the loop counts full
    // steps only.
    Step(2);
    const float propBefore = prop->health;
    std::vector<int> hitFrames;
    float last = enemy->Health;
    for (int frame = 0; frame < 100; ++frame) {  // two seconds
        Step();
        if (enemy->Health == last) continue;
        // Each drop must be exactly one hit, so two hits landing in the same step would show up as
        // 15 and fail.
        EXPECT_FLOAT_EQ(last - enemy->Health, 7.5f) << "5 + 5 x 0.5, never critical";
        last = enemy->Health;
        hitFrames.push_back(frame);
    }
    // At one hit per 25 steps, 100 steps hold about four. Three are enough to give two gaps to
    // compare.
    ASSERT_GE(hitFrames.size(), 3u);
    for (size_t i = 1; i < hitFrames.size(); ++i)
        EXPECT_NEAR(hitFrames[i] - hitFrames[i - 1], 25, 1) << "the enemy's cloak timer: 0.5 s";
    // Dividing the loss by the 5 of a single hit gives the number of hits: about 500 health over
    // 100 steps.
    EXPECT_NEAR((propBefore - prop->health) / 5, 100, 1) << "a prop takes the plain damage every physics step";
    EXPECT_FALSE(enemy->slowedDown) << "no slow without slow bonuses";
}

TEST_F(FireCloakTest, RunesBeforeTheCloakAreInItWhenMadeAndRunesAfterGrowIt) {
    StartWith();
    record->Upgrade(ids::kItemOfferBase + ids::kStrengthRune);
    record->Upgrade(ids::kItemOfferBase + ids::kCurseRune);
    const float area = health->damageAreaMultiplier;
    const float slow = health->slowDownMultiplier;
    ASSERT_GT(area, 0);
    ASSERT_GT(slow, 0);
    // There is no aura yet. The controller gathers the bonuses of the runes and hands them over
    // when the first upgrade makes the cloak.
    EXPECT_FLOAT_EQ(cloak->scale, 1 + area);
    EXPECT_FLOAT_EQ(cloak->slowPercent, slow);
    record->Upgrade(ids::kFireCloak);
    EXPECT_FLOAT_EQ(Aura()->scale, 1 + area);
    EXPECT_FLOAT_EQ(Aura()->GetTransform().LocalScale().x, 1 + area);
    EXPECT_NEAR(Aura()->startLifetime, 2.6f * (1 + area), 1e-4) << "the flames reach to the bigger rim";
    EXPECT_FLOAT_EQ(Aura()->slowPercent, slow);

    const float lifetime = Aura()->startLifetime;
    record->Upgrade(ids::kItemOfferBase + ids::kStrengthRune);
    record->Upgrade(ids::kItemOfferBase + ids::kCurseRune);
    // What the second rune added. The expected scale of 1 + 2 x step relies on both runes adding
    // the same amount.
    const float step = health->damageAreaMultiplier - area;
    EXPECT_NEAR(Aura()->scale, 1 + 2 * step, 1e-5);
    // Size adds up but lifetime multiplies. With runes worth 0.1 each, the scale would be 1.2
    // while the lifetime would be 2.6 x 1.1 x 1.1.
    EXPECT_NEAR(Aura()->startLifetime, lifetime * (1 + step), 1e-4);
    EXPECT_NEAR(Aura()->slowPercent, health->slowDownMultiplier, 1e-5);

    // With slow bonuses the cloak slows what it burns.
    Aura()->slowPercent = 1;
    Step();
    EnemyMovement* enemy = StillEnemy(hero->Position2D() + Vec2{0.5f, 0.4f});
    // StillEnemy leaves the speed at 0, so this enemy gets one back and there is something to
    // slow.
    enemy->speed = enemy->baseSpeed = 2;
    Step(3);
    EXPECT_TRUE(enemy->slowedDown);
}

TEST_F(FireCloakTest, TheCursedCloakNeedsTheAlchemistsBookAndThenIgnoresUpgrades) {
    StartWith();
    RaiseTo(ids::kFireCloak, 6);
    ASSERT_EQ(cloak->currentLevel, 6);
    // Worked out anew on each call, so the second check sees the book that was taken after the
    // first.
    auto candidates = [&] { return chest::Candidates(*record, *health); };
    auto has = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    EXPECT_FALSE(has(candidates(), ids::kFireCloak)) << "no evolution without the book at its top level";
    RaiseTo(ids::kItemOfferBase + ids::kAlchemistsBook, 5);
    EXPECT_TRUE(has(candidates(), ids::kFireCloak));

    const float slowBefore = Aura()->slowPercent;
    const int evolvedBefore = health->evolvedWepNumber;
    // The seventh take evolves the cloak instead of adding a table level: the slow grows by 1, the
    // count of evolved weapons by 1, and the slot changes its icon.
    record->Upgrade(ids::kFireCloak);
    EXPECT_EQ(cloak->currentLevel, 7);
    EXPECT_TRUE(cloak->isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, evolvedBefore + 1);
    EXPECT_TRUE(Aura()->CursedCloak->ActiveSelf());
    EXPECT_FLOAT_EQ(Aura()->slowPercent, slowBefore + 1);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[1]->sprite, "icons/evolved/14");
    Step(3);
    EXPECT_TRUE(Aura()->evolvedParticle->IsPlaying());
    EXPECT_GT(Aura()->evolvedParticle->ParticleCount(), 0) << "the cursed flames show";

    const float damage = Aura()->damage;
    // One take too many. Damage, slow and the recorded level must stay as they were, and no second
    // cloak may appear.
    record->Upgrade(ids::kFireCloak);
    EXPECT_EQ(cloak->currentLevel, 7);
    EXPECT_FLOAT_EQ(Aura()->damage, damage);
    EXPECT_FLOAT_EQ(Aura()->slowPercent, slowBefore + 1);
    EXPECT_EQ(record->weaponLevelList[1], 7);
    EXPECT_EQ(engine.ActiveScene().FindComponents<FireCloakProjectile>().size(), 1u);
}

TEST_F(FireCloakTest, TheGKeyUpgradesLikeTheOffer) {
    StartWith();
    PressDevKey(Key::G);
    EXPECT_EQ(cloak->currentLevel, 1);
    EXPECT_EQ(record->weaponIdList.back(), ids::kFireCloak);
    EXPECT_NE(Aura(), nullptr);
}

// The phoenix flame, as an evolved raven leaves it.
class PhoenixFlameTest : public FireCloakTest {
protected:
    PhoenixFlame* MakeFlame(Vec2 at) {
        GameObject* o = engine.ActiveScene().Instantiate("PhoenixFlame", {at.x, at.y, 0});
        EXPECT_NE(o, nullptr);
        return o ? o->Get<PhoenixFlame>() : nullptr;
    }
};

TEST_F(PhoenixFlameTest, AFlameNobodyStretchedYetReachesNowhere) {
    StartWith();
    // Placed at the world's origin on purpose: a base point left at (0, 0) would stretch the
    // flame's box from its far-off place to here and burn this enemy.
    EnemyMovement* atOrigin = StillEnemy({0, 0});
    const Vec2 far = hero->Position2D() + Vec2{30, 20};
    PhoenixFlame* flame = MakeFlame(far);
    ASSERT_NE(flame, nullptr);
    // A new flame takes its own position as base point, so its length and the width of its box
    // come out as 0 until somebody moves that point.
    EXPECT_EQ(flame->flameBasePoint, far);
    const float before = atOrigin->Health;
    Step(5);
    EXPECT_NEAR(flame->distanceToTarget, 0, 1e-5);
    EXPECT_NEAR(flame->col->size.x, 0, 1e-5);
    EXPECT_FLOAT_EQ(atOrigin->Health, before) << "nothing between the flame and the world's origin burns";
}

TEST_F(PhoenixFlameTest, ItCoversTheWayToItsBasePointAndBurnsEachEnemyOnce) {
    StartWith();
    health->burnMultiplier = 1;
    health->weaponEffectsMultiplier = 1.5f;  // half a second more
    health->damageMultiplier = 1;
    const Vec2 start = hero->Position2D() + Vec2{-8, 6};
    // The flame will reach 5 units to the left, so one enemy stands inside at 3 and the other
    // outside at 7.
    EnemyMovement* onTheWay = StillEnemy(start + Vec2{-3, 0});
    EnemyMovement* beyond = StillEnemy(start + Vec2{-7, 0});
    PhoenixFlame* flame = MakeFlame(start);
    flame->flameBasePoint = start + Vec2{-5, 0};  // pointing left
    Step(3);
    EXPECT_NEAR(flame->distanceToTarget, 5, 1e-4);
    EXPECT_NEAR(flame->angle, 180, 1e-3);
    // Its local +x, along which the box and picture lie, points at the base point.
    Vec3 along = flame->GetTransform().Right();
    EXPECT_NEAR(along.x, -1, 1e-4);
    // A half turn in the picture plane would also point +x to the left, but it would leave up at
    // -1.
    EXPECT_NEAR(flame->GetTransform().Up().y, 1, 1e-4) << "turned about its vertical axis, not upside down";
    EXPECT_LT(onTheWay->Health, onTheWay->MaxHealth);
    EXPECT_FLOAT_EQ(beyond->Health, beyond->MaxHealth);
    const float lost = onTheWay->MaxHealth - onTheWay->Health;
    // The hit has a random part and may be critical, so the check accepts 8, 9 or anything from 12
    // upward.
    EXPECT_TRUE(lost == 8 || lost == 9 || lost >= 8 * 1.5f) << lost << ": 8 + 0..1, or a critical hit";
    EXPECT_TRUE(onTheWay->IsBurning);
    // With the bonus of 1 this is 2 x 14 = 28, and the counter below is 2 x 3.5 = 7.
    EXPECT_FLOAT_EQ(onTheWay->BurnDmg, 2 * (7 + 7 * 1));
    EXPECT_FLOAT_EQ(onTheWay->DamageCounter, 2 * (2 + 1 + 0.5f)) << "base + burn bonus + effects above 1";
    const float afterFirst = onTheWay->Health;
    Step(3);
    EXPECT_GE(onTheWay->Health, afterFirst - 2 * 14 * 1.0f) << "no second direct hit while it stays inside";
}

TEST(FireCloakSnapshot, TheCloakAndTheCursedCloak) {
    test::WeaponSnapshot shot(ids::kDovizaz);
    // An unready fixture skips the test with its reason instead of failing it. The pictures are
    // saved for viewing; nothing here compares them.
    if (!shot.ready) GTEST_SKIP() << shot.why;
    shot.Grant(ids::kFireCloak, 1);
    shot.Play(12);
    shot.Save("fire_cloak_level1");
    shot.Grant(ids::kFireCloak, 6);
    shot.Play(8);
    shot.Save("fire_cloak_evolved");
}

}  // namespace
}  // namespace hf
