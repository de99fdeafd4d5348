// The scythe: level table and its evolution's own numbers, the boomerang flight (out, hover,
// back to the hero), throws that wait for a nearest enemy, the evolution from the 2500th kill,
// and the mended flights: a target that dies at once, no direction at all, a lifetime cap.
#include <cstdio>

#include "enemies/enemy_fixture.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/evolutions.h"
#include "progression/item_slot_script.h"
#include "weapons/granted_weapon_run.h"
#include "weapons/scythe/scythe_controller.h"
#include "weapons/scythe/scythe_projectile.h"

namespace hf {
namespace {

constexpr int kStrengthRuneOffer = ids::kStrengthRune + ids::kItemOfferBase;
constexpr int kCurseRuneOffer = ids::kCurseRune + ids::kItemOfferBase;

class ScytheTest : public test::EnemyTest {
protected:
    // A quiet level 1 (no spawner, a hero without weapons), then the scythe granted by offer.
    void StartWithScythe() {
        StartQuiet(1);
        record = LevelUpUpgradeScript::Instance;
        scythe = hero->Get<ScytheController>();
        ASSERT_NE(scythe, nullptr);
        record->Upgrade(ids::kScythe);
        movement->OverlapRadius = 30;  // the hero sees the test's enemies at once
    }
    EnemyMovement& Still(Vec2 at) {
        EnemyMovement& e = Enemy("l1_ogre", at, 100000);
        e.Health = e.MaxHealth;
        e.speed = 0;
        return e;
    }
    // Throws one scythe at the hero's nearest enemy now, outside the cooldown.
    ScytheProjectile* ThrowOne() {
        scythe->spawnTimer = 100;
        if (!scythe->spawn() || !scythe->ScytheClone) return nullptr;
        return scythe->ScytheClone->Get<ScytheProjectile>();
    }
    // A scythe made from its template and launched as a thrower would.
    ScytheProjectile& Made(Vec2 at, float turn, std::optional<Vec2> aim) {
        GameObject* o = scene().Instantiate("Scythe", {at.x, at.y, 0}, Quat::Euler(0, 0, turn));
        auto* p = o->Get<ScytheProjectile>();
        p->Launch(aim);
        return *p;
    }
    LevelUpUpgradeScript* record = nullptr;
    ScytheController* scythe = nullptr;
};

TEST_F(ScytheTest, LevelTableAndTheEvolutionsOwnNumbers) {
    StartWithScythe();
    EXPECT_TRUE(scythe->activateScythe);
    EXPECT_EQ(record->weaponIdList, (std::vector<int>{ids::kScythe}));
    ASSERT_FLOAT_EQ(scythe->baseRotationVelocity, -720);
    ASSERT_FLOAT_EQ(scythe->baseScale, 1);
    const float d = scythe->scytheDamage, cd = scythe->spawnTimerSet;
    struct Row {
        int level;
        float damage, spin, scale, cooldown;
    };
    const Row table[] = {
        {2, d + 5, -864, 1.2f, cd},       {3, d + 10, -864, 1.2f, cd - 0.5f}, {4, d + 15, -864, 1.4f, cd - 0.5f},
        {5, d + 15, -1008, 1.4f, cd - 1}, {6, d + 15, -1296, 1.4f, cd - 1},   {7, d + 15, -1260, 1.4f, cd - 1},
    };
    for (const Row& r : table) {
        scythe->UpgradeScythe();
        EXPECT_EQ(scythe->currentLevel, r.level);
        EXPECT_FLOAT_EQ(scythe->scytheDamage, r.damage) << "level " << r.level;
        EXPECT_NEAR(scythe->rotationVelocity, r.spin, 1e-3f) << "level " << r.level;
        EXPECT_NEAR(scythe->scale, r.scale, 1e-5f) << "level " << r.level;
        EXPECT_FLOAT_EQ(scythe->spawnTimerSet, r.cooldown) << "level " << r.level;
    }
    EXPECT_TRUE(scythe->isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 1);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/evolved/12");
    scythe->UpgradeScythe();
    EXPECT_EQ(scythe->currentLevel, 7);
    EXPECT_EQ(record->weaponLevelList, (std::vector<int>{7}));
    EXPECT_EQ(health->evolvedWepNumber, 1);
}

// The evolution sets the scale to 1.4 whatever the levels made it: kept as it stands, a
// balance choice, even where that shrinks the scythe.
TEST_F(ScytheTest, TheEvolutionSetsTheScaleToOnePointFourFromABiggerBase) {
    StartWithScythe();
    scythe->scale = scythe->baseScale = 1.2f;
    while (scythe->currentLevel < 6) scythe->UpgradeScythe();
    EXPECT_NEAR(scythe->scale, 1.68f, 1e-5f);
    scythe->UpgradeScythe();
    EXPECT_FLOAT_EQ(scythe->scale, 1.4f);
}

TEST_F(ScytheTest, TheKeySRaisesALevel) {
    StartWithScythe();
    PressDevKey(Key::S);
    EXPECT_EQ(scythe->currentLevel, 2);
}

TEST_F(ScytheTest, EvolvesFromAChestFromThe2500thKillOn) {
    StartWithScythe();
    while (scythe->currentLevel < 6) scythe->UpgradeScythe();
    record->enemiesKilled = EvolutionOf(ids::kScythe).kills - 1;
    EXPECT_TRUE(chest::Candidates(*record, *health).empty());
    record->enemiesKilled = EvolutionOf(ids::kScythe).kills;
    record->OpenChest();
    Step(160);  // the chest opens in three real seconds
    EXPECT_EQ(record->randomedIdForChest, ids::kScythe);
    record->AcceptRandomedItem();
    EXPECT_TRUE(scythe->isEvolved);

    Still({4, 0});
    Step(2);
    ScytheProjectile* thrown = ThrowOne();
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->Object().name, "DeathsScythe");
    EXPECT_FLOAT_EQ(thrown->rotationSpeed, -1260);
}

TEST_F(ScytheTest, ItFliesOutHoversAndComesBackToTheHeroWhereverHeWent) {
    StartWithScythe();
    Still({9, 0});
    Step(2);
    ScytheProjectile* p = ThrowOne();
    ASSERT_NE(p, nullptr);
    Handle<GameObject> h = &p->Object();
    const float range = p->ScytheRange, hover = p->delayTime;
    int frames = 0;
    while (Distance(p->startPoint, p->Object().Position2D()) < range && frames < 500) Step(), ++frames;
    EXPECT_NEAR(frames * 0.02f, range / scythe->speed, 0.06f) << "out at its speed";
    const Vec2 far = p->Object().Position2D();
    Step(int(hover / 0.02f) - 2);
    EXPECT_FALSE(p->boomerang);
    EXPECT_LT(Distance(p->Object().Position2D(), far), 1e-4f) << "it hovers";
    EXPECT_FLOAT_EQ(p->startSpeed, 0);
    Step(4);
    EXPECT_TRUE(p->boomerang);

    hero->SetPosition2D({-3, 2});  // the hero walked away meanwhile
    for (frames = 0; h && frames < 500; ++frames) Step();
    EXPECT_FALSE(h) << "caught";
    EXPECT_LT(frames, 500);
}

TEST_F(ScytheTest, ThrownAtACloseEnemyItMovesNoFasterThanItsFlightVectorAFrame) {
    StartWithScythe();
    ScytheProjectile& p = Made({0, 10}, 0, Vec2{0.05f, 10});
    Step();
    const Vec2 a = p.Object().Position2D();
    Step();
    EXPECT_NEAR(Distance(a, p.Object().Position2D()), 0.05f, 1e-4f);
}

TEST_F(ScytheTest, WithNoEnemyItThrowsNothingAndThrowsAtOnceWhenOneIsFound) {
    StartWithScythe();
    Step(int(scythe->spawnTimerSet / 0.02f) + 30);
    EXPECT_LE(scythe->spawnTimer, 0) << "run out, and not restarted";
    EXPECT_FALSE(scythe->ScytheClone);
    Still({4, 0});  // started by one frame, in which the hero finds it
    Step();
    EXPECT_TRUE(scythe->ScytheClone);
    EXPECT_NEAR(scythe->spawnTimer, scythe->spawnTimerSet, 0.021f);
}

TEST_F(ScytheTest, ItHurtsAnEnemyEachTimeItComesIntoItOutAndBack) {
    StartWithScythe();
    ScytheProjectile& p = Made({0, 20}, 0, Vec2{5, 20});
    p.damage = 6;
    EnemyMovement& e = Still({3, 20});
    Collider& c = *e.Object().Get<Collider>();
    p.OnContactEnter(c);
    const float afterOut = e.Health;
    EXPECT_LE(afterOut, e.MaxHealth - 6);
    p.boomerang = true;
    p.OnContactEnter(c);
    EXPECT_LE(e.Health, afterOut - 6) << "again on the way back";
}

TEST_F(ScytheTest, AThrownScytheHurtsTheEnemyItReaches) {
    StartWithScythe();
    EnemyMovement& enemy = Still({3, 0});
    scythe->spawnTimer = 0;
    Step(40);
    EXPECT_LT(enemy.Health, enemy.MaxHealth) << "the scythe's layer meets the enemies'";
}

// Mended: the scythe used to read its target in its own first frame; a target killed in between
// left it without a direction, short of its range for ever.
TEST_F(ScytheTest, AScytheWhoseTargetDiesAtOnceStillFliesOutAndBack) {
    StartWithScythe();
    EnemyMovement& enemy = Still({-6, 3});
    const Vec2 stood = enemy.Position2D();
    Step(2);
    ScytheProjectile* p = ThrowOne();
    ASSERT_NE(p, nullptr);
    Handle<GameObject> h = &p->Object();
    scene().DestroyNow(enemy.Object());
    Step(10);
    const Vec2 moved = p->Object().Position2D() - p->startPoint;
    EXPECT_NEAR(Dot(moved.Normalized(), (stood + Vec2{0, 1} - p->startPoint).Normalized()), 1, 1e-3f);
    for (int i = 0; i < 300 && h; ++i) Step();
    EXPECT_FALSE(h) << "back at the hero within six seconds";
}

// Mended: with no direction at all the scythe flies along the rotation it was thrown with, and
// however its trip goes it is gone after its lifetime cap.
TEST_F(ScytheTest, WithoutADirectionItFliesAlongItsRotationAndItsLifeIsCapped) {
    StartWithScythe();
    ScytheProjectile& p = Made({0, 10}, 90, std::nullopt);
    Handle<GameObject> h = &p.Object();
    for (int i = 0; i < 200 && !p.boomerang; ++i) Step();
    ASSERT_TRUE(p.boomerang) << "it reached its range";
    EXPECT_NEAR(p.Object().Position2D().y, 10 + p.ScytheRange, 0.15f);
    EXPECT_NEAR(p.Object().Position2D().x, 0, 1e-3f);

    ScytheProjectile& slow = Made({0, -10}, 0, Vec2{5, -10});
    Handle<GameObject> s = &slow.Object();
    Step();
    slow.speed = 0.01f;  // it can never come back
    Step(int(slow.maxLifetime / 0.02f) - 5);
    EXPECT_TRUE(s);
    Step(10);
    EXPECT_FALSE(s) << "gone at its lifetime cap";
    (void)h;
}

TEST_F(ScytheTest, RunesTakenBeforeOrAfterTheScytheActOnTheNextThrow) {
    for (bool runesFirst : {true, false}) {
        StartQuiet(1);
        record = LevelUpUpgradeScript::Instance;
        scythe = hero->Get<ScytheController>();
        movement->OverlapRadius = 30;
        auto runes = [&] {
            record->Upgrade(kStrengthRuneOffer);
            record->Upgrade(kCurseRuneOffer);
        };
        if (runesFirst) runes();
        record->Upgrade(ids::kScythe);
        if (!runesFirst) runes();
        Still({4, 0});
        Step(2);
        ScytheProjectile* p = ThrowOne();
        ASSERT_NE(p, nullptr) << runesFirst;
        EXPECT_GT(health->damageAreaMultiplier, 0);
        EXPECT_FLOAT_EQ(p->Object().transform.LocalScale().x, scythe->scale + health->damageAreaMultiplier);
        EXPECT_GT(health->slowDownMultiplier, 0);
        EXPECT_FLOAT_EQ(p->slowPercent, health->slowDownMultiplier);
    }
}

// Pictures for a person to look at: written only when HF_WEAPON_SHOTS names a folder (run under
// xvfb-run), skipped otherwise.
TEST(ScytheSnapshot, PlainAndDeathsScythesInFlight) {
    const std::string dir = test::AskedFolder("HF_WEAPON_SHOTS");
    if (dir.empty()) GTEST_SKIP() << "set HF_WEAPON_SHOTS (and a display) to write the pictures";
    test::WindowedLevel level(dir);
    ASSERT_TRUE(level.Ok());
    auto& scythe = *level.Hero().Get<ScytheController>();
    level.Record().Upgrade(ids::kScythe);
    level.Step(60);
    scythe.spawnTimer = 0;
    level.Step(30);
    level.Shot("scythe_level1");
    for (int i = 0; i < 6; ++i) level.Record().Upgrade(ids::kScythe);
    level.Step(200);
    scythe.spawnTimer = 0;
    level.Step(30);
    level.Shot("scythe_evolved");
}

// The autoplayer with the scythe alone (the sword put away): HF_WEAPON_RUNS=1 prints the kills
// and the outcome of five-minute runs, seeds 1 to 5.
TEST(ScytheBotRun, KillsWithTheScytheAlone) {
    if (test::AskedFolder("HF_WEAPON_RUNS").empty()) GTEST_SKIP() << "set HF_WEAPON_RUNS=1 to play the runs";
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        test::GrantedRun run = test::PlayWithWeapon(ids::kScythe, seed, 300);
        std::printf("scythe seed %d: kills %d, outcome %s, hero level %d health %.0f, scythe level %d\n", int(seed),
                    run.kills, run.outcome.c_str(), run.heroLevel, run.heroHealth, run.weaponLevel);
        EXPECT_GT(run.kills, 0);
    }
}

}  // namespace
}  // namespace hf
