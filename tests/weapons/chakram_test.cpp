// The chakram: level table, random targets in range, a cooldown that waits for an enemy, the
// push that sends the body flying, the evolution through a chest, and chakrams that fly on
// when their target dies at once.
#include <cstdio>
#include <set>

#include "enemies/enemy_fixture.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "weapons/chakram/chakram_controller.h"
#include "weapons/chakram/chakram_damage_collider_script.h"
#include "weapons/chakram/chakram_projectile.h"
#include "weapons/granted_weapon_run.h"

namespace hf {
namespace {

constexpr int kStrengthRuneOffer = ids::kStrengthRune + ids::kItemOfferBase;
constexpr int kCurseRuneOffer = ids::kCurseRune + ids::kItemOfferBase;

class ChakramTest : public test::EnemyTest {
protected:
    // A quiet level 1 (no spawner, a hero without weapons), then the chakram granted by offer.
    void StartWithChakram() {
        StartQuiet(1);
        record = LevelUpUpgradeScript::Instance;
        chakram = hero->Get<ChakramController>();
        ASSERT_NE(chakram, nullptr);
        record->Upgrade(ids::kChakram);
    }
    EnemyMovement& Still(Vec2 at) {
        EnemyMovement& e = Enemy("l1_ogre", at, 100000);
        e.Health = e.MaxHealth;
        e.speed = 0;
        return e;
    }
    std::vector<ChakramProjectile*> Chakrams() { return scene().FindComponents<ChakramProjectile>(); }
    void RaiseTo(int level) {
        while (chakram->currentLevel < level) chakram->UpgradeChakram();
    }
    // Throws one chakram now, outside the cooldown.
    GameObject* ThrowOne() {
        chakram->spawnTimer = 100;
        chakram->StartRoutine(chakram->spawner(1));
        return chakram->ChakramClone.Get();
    }
    LevelUpUpgradeScript* record = nullptr;
    ChakramController* chakram = nullptr;
};

TEST_F(ChakramTest, LevelTableAndUpgradesAfterTheEvolutionIgnored) {
    StartWithChakram();
    EXPECT_TRUE(chakram->activateChakram);
    EXPECT_EQ(record->weaponIdList, (std::vector<int>{ids::kChakram}));
    const float d = chakram->chakramDamage, life = chakram->chakramDuration, base = chakram->baseScale;
    const int n = chakram->projectileNum;
    struct Row {
        int level;
        float damage, scale, duration;
        int projectiles;
    };
    const Row table[] = {
        {2, d + 5, base * 1.1f, life, n},
        {3, d + 5, base * 1.1f, life + 1, n + 1},
        {4, d + 5, base * 1.3f, life + 1.5f, n + 1},
        {5, d + 15, base * 1.3f, life + 1.5f, n + 2},
        {6, d + 25, base * 1.4f, life + 2.5f, n + 2},
        {7, d + 25, base * 1.4f, life + 2.5f, n + 2},
    };
    for (const Row& r : table) {
        chakram->UpgradeChakram();
        EXPECT_EQ(chakram->currentLevel, r.level);
        EXPECT_FLOAT_EQ(chakram->chakramDamage, r.damage) << "level " << r.level;
        EXPECT_NEAR(chakram->scale, r.scale, 1e-5f) << "level " << r.level;
        EXPECT_FLOAT_EQ(chakram->chakramDuration, r.duration) << "level " << r.level;
        EXPECT_EQ(chakram->projectileNum, r.projectiles) << "level " << r.level;
    }
    EXPECT_TRUE(chakram->isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 1);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/evolved/13");
    chakram->UpgradeChakram();
    EXPECT_EQ(chakram->currentLevel, 7);
    EXPECT_EQ(record->weaponLevelList, (std::vector<int>{7}));
    EXPECT_EQ(health->evolvedWepNumber, 1);

    PressDevKey(Key::C);  // the key C is one more upgrade call: ignored now
    EXPECT_EQ(chakram->currentLevel, 7);
}

TEST_F(ChakramTest, TheKeyCRaisesALevel) {
    StartWithChakram();
    PressDevKey(Key::C);
    EXPECT_EQ(chakram->currentLevel, 2);
}

TEST_F(ChakramTest, EvolvesFromAChestOnlyWithTheStrengthRuneAtItsTopLevel) {
    StartWithChakram();
    RaiseTo(6);
    for (int i = 0; i < 4; ++i) record->Upgrade(kStrengthRuneOffer);
    EXPECT_EQ(chest::Candidates(*record, *health), (std::vector<int>{kStrengthRuneOffer}))
        << "the rune at 4: the chakram may not evolve";
    record->Upgrade(kStrengthRuneOffer);
    record->OpenChest();
    Step(160);  // the chest opens in three real seconds
    EXPECT_EQ(record->randomedIdForChest, ids::kChakram);
    record->AcceptRandomedItem();
    EXPECT_TRUE(chakram->isEvolved);

    Still({5, 0});
    GameObject* thrown = ThrowOne();
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->name, "EvolvedChakram");
    EXPECT_FLOAT_EQ(thrown->Get<ChakramProjectile>()->speed, chakram->evolvedSpeed);
}

TEST_F(ChakramTest, EachChakramAimsAtEitherOfTwoEnemiesInRangeAlike) {
    StartWithChakram();
    EnemyMovement& a = Still({3, 2});
    EnemyMovement& b = Still({-4, -1});
    Still({chakram->enemyCheckRadius + 3, 0});  // out of range
    int atA = 0, atB = 0;
    for (int i = 0; i < 600; ++i) {
        chakram->TargetFinder();
        ASSERT_TRUE(chakram->enemyCheck);
        ASSERT_EQ(chakram->enemiesInRange.size(), 2u);
        if (chakram->randomEnemy.Get() == &a.Object()) ++atA;
        if (chakram->randomEnemy.Get() == &b.Object()) ++atB;
    }
    EXPECT_EQ(atA + atB, 600);
    EXPECT_GT(atA, 240);
    EXPECT_GT(atB, 240);
}

TEST_F(ChakramTest, TheCooldownWaitsRunOutForTheFirstEnemyInRange) {
    StartWithChakram();
    Step(int(chakram->spawnTimerSet / 0.02f) + 20);
    EXPECT_LE(chakram->spawnTimer, 0) << "run out";
    EXPECT_FALSE(chakram->enemyCheck);
    EXPECT_TRUE(Chakrams().empty());
    Step(50);
    EXPECT_LE(chakram->spawnTimer, 0) << "it does not restart without an enemy";

    Still({4, 0});  // started by one frame: found and thrown at in that frame
    EXPECT_EQ(Chakrams().size(), 1u);
    EXPECT_NEAR(chakram->spawnTimer, chakram->spawnTimerSet, 1e-5f);
}

TEST_F(ChakramTest, TheAreaBonusIsAddedToTheScale) {
    StartWithChakram();
    Still({4, 0});
    health->damageAreaMultiplier = 0.25f;
    EXPECT_FLOAT_EQ(ThrowOne()->transform.LocalScale().x, 1.25f);
    chakram->UpgradeChakram();
    EXPECT_FLOAT_EQ(ThrowOne()->transform.LocalScale().x, 1.35f);
}

// The push is a force for one physics step: the body leaves at push x step / mass and slows
// with its drag; it spins, and it is gone after its duration.
TEST_F(ChakramTest, OnePushSendsTheBodyFlyingSpinningForItsLifetime) {
    StartWithChakram();
    Still({8, -1});
    GameObject* thrown = ThrowOne();
    ASSERT_NE(thrown, nullptr);
    Handle<GameObject> h = thrown;
    auto* body = thrown->Get<Rigidbody2D>();
    const Vec2 start = thrown->Position2D();
    const float angle0 = thrown->transform.EulerAngles().z;
    Step(3);
    const float expected = chakram->speed * 0.02f / body->mass;
    EXPECT_NEAR(body->Velocity().Length(), expected, expected * 0.1f);
    const Vec2 aim = (Vec2{8, 0} - start).Normalized();
    EXPECT_NEAR(Dot(body->Velocity().Normalized(), aim), 1, 1e-3f);
    EXPECT_NE(thrown->transform.EulerAngles().z, angle0) << "it spins";
    Step(40);
    EXPECT_LT(body->Velocity().Length(), expected) << "drag";
    Step(int(chakram->chakramDuration / 0.02f) - 47);
    EXPECT_TRUE(h);
    Step(6);
    EXPECT_FALSE(h);
}

// Mended: the chakram used to read its target in its own first frame, one frame after the
// throw; a target killed in between left it spinning in place for its whole life.
TEST_F(ChakramTest, AChakramWhoseTargetDiesAtOnceFliesOnToWhereItStood) {
    StartWithChakram();
    EnemyMovement& enemy = Still({-6, 2});
    const Vec2 stood = enemy.Position2D();
    GameObject* thrown = ThrowOne();
    ASSERT_NE(thrown, nullptr);
    const Vec2 start = thrown->Position2D();
    scene().DestroyNow(enemy.Object());
    Step(10);
    const Vec2 moved = thrown->Position2D() - start;
    EXPECT_GT(moved.Length(), 1);
    EXPECT_NEAR(Dot(moved.Normalized(), (stood + Vec2{0, 1} - start).Normalized()), 1, 1e-3f);
}

TEST_F(ChakramTest, ItHitsAnEnemyAgainEachTimeItComesBackIntoIt) {
    StartWithChakram();
    GameObject* thrown = scene().Instantiate("Chakram", {0, 20, 0});
    auto* hits = thrown->Child("DamageCollider")->Get<ChakramDamageColliderScript>();
    hits->damage = 7;
    EnemyMovement& e = Still({3, 20});
    Collider& c = *e.Object().Get<Collider>();
    for (int i = 1; i <= 3; ++i) {
        const float before = e.Health;
        hits->OnContactEnter(c);
        EXPECT_LE(e.Health, before - 7) << "hit " << i;
    }
}

TEST_F(ChakramTest, AThrownChakramHurtsTheEnemiesOnItsWay) {
    StartWithChakram();
    EnemyMovement& enemy = Still({5, 0});
    chakram->spawnTimer = 0;
    Step(60);
    EXPECT_LT(enemy.Health, enemy.MaxHealth) << "the chakram's layer meets the enemies'";
}

TEST_F(ChakramTest, RunesTakenBeforeOrAfterTheChakramActOnTheNextThrow) {
    for (bool runesFirst : {true, false}) {
        StartQuiet(1);
        record = LevelUpUpgradeScript::Instance;
        chakram = hero->Get<ChakramController>();
        auto runes = [&] {
            record->Upgrade(kStrengthRuneOffer);
            record->Upgrade(kCurseRuneOffer);
        };
        if (runesFirst) runes();
        record->Upgrade(ids::kChakram);
        if (!runesFirst) runes();
        Still({4, 0});
        GameObject* thrown = ThrowOne();
        ASSERT_NE(thrown, nullptr) << runesFirst;
        EXPECT_FLOAT_EQ(thrown->transform.LocalScale().x, chakram->scale + health->damageAreaMultiplier);
        EXPECT_GT(health->damageAreaMultiplier, 0);
        EXPECT_FLOAT_EQ(thrown->Child("DamageCollider")->Get<ChakramDamageColliderScript>()->slowPercent,
                        health->slowDownMultiplier);
        EXPECT_GT(health->slowDownMultiplier, 0);
    }
}

// Pictures for a person to look at: written only when HF_WEAPON_SHOTS names a folder (run under
// xvfb-run), skipped otherwise.
TEST(ChakramSnapshot, PlainAndEvolvedChakramsInFlight) {
    const std::string dir = test::AskedFolder("HF_WEAPON_SHOTS");
    if (dir.empty()) GTEST_SKIP() << "set HF_WEAPON_SHOTS (and a display) to write the pictures";
    test::WindowedLevel level(dir);
    ASSERT_TRUE(level.Ok());
    auto& chakram = *level.Hero().Get<ChakramController>();
    auto volley = [&](const char* name) {
        chakram.spawnTimer = 0;
        level.Step(22);
        level.Shot(name);
    };
    level.Record().Upgrade(ids::kChakram);
    chakram.projectileNum = 3;  // a fuller picture than one chakram
    level.Step(20);
    volley("chakram_level1");
    for (int i = 0; i < 6; ++i) level.Record().Upgrade(ids::kChakram);
    level.Step(150);
    volley("chakram_evolved");
}

// The autoplayer with the chakram alone (the sword put away): HF_WEAPON_RUNS=1 prints the kills
// and the outcome of five-minute runs, seeds 1 to 5.
TEST(ChakramBotRun, KillsWithTheChakramAlone) {
    if (test::AskedFolder("HF_WEAPON_RUNS").empty()) GTEST_SKIP() << "set HF_WEAPON_RUNS=1 to play the runs";
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        test::GrantedRun run = test::PlayWithWeapon(ids::kChakram, seed, 300);
        std::printf("chakram seed %d: kills %d, outcome %s, hero level %d health %.0f, chakram level %d\n", int(seed),
                    run.kills, run.outcome.c_str(), run.heroLevel, run.heroHealth, run.weaponLevel);
        EXPECT_GT(run.kills, 0);
    }
}

}  // namespace
}  // namespace hf
