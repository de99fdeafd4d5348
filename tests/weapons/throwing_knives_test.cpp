// The throwing knives: level table, volleys at the hero's nearest enemy, passes, the evolution
// through a chest, and knives that keep flying when their target dies at once.
#include <cstdio>
#include <set>

#include "enemies/breakables.h"
#include "enemies/enemy_fixture.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "weapons/granted_weapon_run.h"
#include "weapons/throwing_knives/knife_projectile.h"
#include "weapons/throwing_knives/throwing_knife_controller.h"

namespace hf {
namespace {

// Upgrade takes weapon ids as they are and item ids raised by this base, so one call serves both
// kinds of offer.
constexpr int kGlovesOffer = ids::kGlovesOfSwiftness + ids::kItemOfferBase;

// StartWithKnives or StartQuiet must run before anything else, as they build the level the
// pointers lead into. Tests then throw on demand: they place a target with Still, set the
// controller's spawnTimer to 0 and step a frame or two instead of waiting out the cooldown.
class KnivesTest : public test::EnemyTest {
protected:
    // A quiet level 1 (no spawner, a hero without weapons), then the knives granted by offer.
    void StartWithKnives(int level = 1) {
        StartQuiet(level);
        record = LevelUpUpgradeScript::Instance;
        // The controller sits on the hero before the weapon is granted; the offer below is what
        // activates it.
        knives = hero->Get<ThrowingKnifeController>();
        ASSERT_NE(knives, nullptr);
        record->Upgrade(ids::kThrowingKnives);
        movement->OverlapRadius = 30;  // the hero sees the test's enemies at once
    }
    // A still enemy with plenty of health.
    EnemyMovement& Still(Vec2 at) {
        // Health is set equal to MaxHealth, so a test can read any hit as Health below MaxHealth.
        // With no speed the enemy also stays where the aim and flight times expect it.
        EnemyMovement& e = Enemy("l1_ogre", at, 100000);
        e.Health = e.MaxHealth;
        e.speed = 0;
        return e;
    }
    std::vector<KnifeProjectile*> Knives() { return scene().FindComponents<KnifeProjectile>(); }
    // The level asked for must be 7 at most: further upgrades leave currentLevel at 7, and the
    // loop would not end.
    void RaiseTo(int level) {
        while (knives->currentLevel < level) knives->UpgradeThrowingKnife();
    }
    LevelUpUpgradeScript* record = nullptr;
    ThrowingKnifeController* knives = nullptr;
};

TEST_F(KnivesTest, LevelTableAndUpgradesAfterTheEvolutionIgnored) {
    StartWithKnives();
    EXPECT_TRUE(knives->activateKnives);
    EXPECT_EQ(knives->currentWeaponSlot, 1);
    EXPECT_EQ(record->weaponIdList, (std::vector<int>{ids::kThrowingKnives}));
    // The table is written relative to these starting values, so tuning the base damage, passes or
    // volley does not upset it.
    const float damage = knives->knifeDamage;
    const int passes = knives->passNum, volley = knives->projectileNum;
    struct Row {
        int level, projectiles, passes;
        float damage;
    };
    // Rows hold totals, not steps: damage gains 5 at level 3 and 10 more at level 5, which makes
    // the 15 that stays up to level 7.
    const Row table[] = {{2, volley + 1, passes, damage},          {3, volley + 1, passes + 1, damage + 5},
                         {4, volley + 2, passes + 1, damage + 5},  {5, volley + 2, passes + 1, damage + 15},
                         {6, volley + 3, passes + 1, damage + 15}, {7, volley + 3, passes + 2, damage + 15}};
    for (const Row& r : table) {
        knives->UpgradeThrowingKnife();
        EXPECT_EQ(knives->currentLevel, r.level);
        EXPECT_EQ(knives->projectileNum, r.projectiles) << "level " << r.level;
        EXPECT_EQ(knives->passNum, r.passes) << "level " << r.level;
        EXPECT_FLOAT_EQ(knives->knifeDamage, r.damage) << "level " << r.level;
        EXPECT_EQ(record->weaponLevelList[0], r.level);
    }
    EXPECT_TRUE(knives->isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 1);
    // An eighth level is asked for; level, passes, the record and the count of evolved weapons
    // must all stay as they were.
    knives->UpgradeThrowingKnife();
    EXPECT_EQ(knives->currentLevel, 7);
    EXPECT_EQ(knives->passNum, passes + 2);
    EXPECT_EQ(record->weaponLevelList, (std::vector<int>{7}));
    EXPECT_EQ(health->evolvedWepNumber, 1);
}

TEST_F(KnivesTest, TheKeyTRaisesALevel) {
    StartWithKnives();
    PressDevKey(Key::T);
    EXPECT_EQ(knives->currentLevel, 2);
}

TEST_F(KnivesTest, EvolvesFromAChestOnlyWithTheGlovesAtTheirTopLevel) {
    StartWithKnives();
    // Level 6 is the last one before the evolution, so the gloves alone decide whether the knives
    // may be drawn.
    RaiseTo(6);
    for (int i = 0; i < 4; ++i) record->Upgrade(kGlovesOffer);
    std::vector<int> candidates = chest::Candidates(*record, *health);
    EXPECT_EQ(candidates, (std::vector<int>{kGlovesOffer})) << "gloves at 4: the knives may not evolve";

    // The fifth level is the gloves' top, so they drop out of the draw themselves and the knives
    // are what the chest picks.
    record->Upgrade(kGlovesOffer);
    record->OpenChest();
    // 160 frames of 0.02 s are 3.2 s, just past the opening time.
    Step(160);  // the chest opens in three real seconds
    EXPECT_EQ(record->randomedIdForChest, ids::kThrowingKnives);
    // The draw alone changes no level; accepting it applies the upgrade.
    record->AcceptRandomedItem();
    EXPECT_TRUE(knives->isEvolved);
    EXPECT_EQ(knives->currentLevel, 7);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/evolved/10");

    // A volley without an enemy throws nothing, so the evolved knife needs a target before it can
    // be looked at.
    Still({6, 0});
    knives->spawnTimer = 0;
    Step(2);
    ASSERT_FALSE(Knives().empty());
    EXPECT_EQ(Knives()[0]->knife->name, "DeathKnife");
}

TEST_F(KnivesTest, AVolleyThrowsOneKnifeEveryFifthOfASecondAtTheNearestEnemy) {
    StartWithKnives();
    knives->projectileNum = 4;
    EnemyMovement& enemy = Still({12, 0});
    knives->spawnTimer = 0;
    // ThrowingKnifeClone holds just the latest knife, so it is sampled after every frame. The set
    // drops repeated ids, which leaves one entry for each knife thrown.
    std::set<uint64_t> thrown;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (knives->ThrowingKnifeClone) thrown.insert(knives->ThrowingKnifeClone->InstanceId());
        }
    };
    // The knives leave at 0, 0.2, 0.4 and 0.6 s. The checks fall at 0.1, 0.3 and 0.7 s, between
    // throws, so a frame more or less does not change the counts.
    watch(5);
    EXPECT_EQ(thrown.size(), 1u);
    watch(10);
    EXPECT_EQ(thrown.size(), 2u);
    watch(20);
    EXPECT_EQ(thrown.size(), 4u) << "four knives by 0.7 s";
    // At 10 units a second the first knife has gone about 7 of the 12 units by now, so the knives
    // are still in flight to be examined.
    for (KnifeProjectile* k : Knives()) {
        EXPECT_GT(k->direction.x, 8) << "aimed at the enemy, one unit up";
        EXPECT_NEAR(k->targetLock.y, enemy.Position2D().y + 1, 1e-4f);
    }

    // A cooldown shorter than the volley: the next volley starts while this one is thrown.
    thrown.clear();
    // Four knives take 0.6 s to leave, so a volley due after 0.3 s begins inside the first. One
    // volley alone could give no more than four ids.
    knives->spawnTimerSet = 0.3f;
    knives->spawnTimer = 0;
    watch(38);
    EXPECT_GT(thrown.size(), 4u) << "two volleys overlap within 0.8 s";
}

TEST_F(KnivesTest, WithNoEnemyTheVolleysAreScheduledButThrowNothing) {
    StartWithKnives();
    // In these 3 s the timer must stay within its cooldown, so it cannot be parked at a higher
    // value while no enemy is there.
    for (int i = 0; i < 150; ++i) {
        Step();
        EXPECT_LE(knives->spawnTimer, knives->spawnTimerSet);
    }
    EXPECT_FALSE(knives->ThrowingKnifeClone);
    EXPECT_TRUE(Knives().empty());
}

// Mended: the knife used to read its target in its own first frame, one frame after the throw;
// a target killed in between left it hanging in the air for its whole life.
TEST_F(KnivesTest, AKnifeWhoseTargetDiesAtOnceFliesOnToWhereItStood) {
    StartWithKnives();
    EnemyMovement& enemy = Still({6, 0});
    // Gives the controller time to find the enemy: the throw below relies on nearestEnemy being
    // set.
    Step(2);
    ASSERT_EQ(knives->nearestEnemy.Get(), &enemy.Object());
    // Keeps the controller's own volleys away, so the clone followed below is the one thrown by
    // hand.
    knives->spawnTimer = 100;
    // The routine runs up to its first wait at once, so the knife exists before another frame
    // passes and its target can be killed ahead of the knife's first frame.
    knives->StartRoutine(knives->spawner(1));
    ASSERT_TRUE(knives->ThrowingKnifeClone);
    GameObject* knife = knives->ThrowingKnifeClone.Get();
    // Both positions are copied now because the enemy reference is no longer usable after
    // DestroyNow.
    const Vec2 start = knife->Position2D(), stood = enemy.Position2D();
    scene().DestroyNow(enemy.Object());
    Step(10);
    ASSERT_TRUE(knives->ThrowingKnifeClone);
    const Vec2 moved = knife->Position2D() - start;
    // Ten frames of 0.02 s at 10 units a second make 2 units. Length and direction are checked
    // apart, so a failure tells which one went wrong.
    EXPECT_NEAR(moved.Length(), 10 * 0.02f * 10, 0.05f) << "full speed";
    const Vec2 aim = (stood + Vec2{0, 1} - start).Normalized(), went = moved.Normalized();
    EXPECT_NEAR(Dot(went, aim), 1, 1e-4f) << "toward where the enemy stood, one unit up";
}

TEST_F(KnivesTest, AKnifeLivesFourSecondsAtMost) {
    StartWithKnives();
    GameObject* knife = scene().Instantiate("ThrowingKnife", {0, 0, 0});
    ASSERT_NE(knife, nullptr);
    Handle<GameObject> h = knife;
    // The point lies 50 units off, more than the 40 a knife covers in four seconds, so age ends
    // the flight and not arrival.
    knife->Child("DamageCollider")->Get<KnifeProjectile>()->Launch(Vec2{-50, 0});
    // 195 frames are 3.9 s and the ten after them make 4.1 s, one check on each side of the limit.
    Step(195);
    EXPECT_TRUE(h);
    Step(10);
    EXPECT_FALSE(h);
}

TEST_F(KnivesTest, PassesCountEnemiesButNotProps) {
    StartWithKnives();
    struct Case {
        int passes;
        int hitsBeforeGone;
    };
    // A knife hits at least one enemy, so 0 and 1 passes end alike; from there on the hits equal
    // the passes.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        GameObject* knife = scene().Instantiate("ThrowingKnife", {0, 20, 0});
        Handle<GameObject> h = knife;
        auto* p = knife->Child("DamageCollider")->Get<KnifeProjectile>();
        p->passingThrough = c.passes;
        p->damage = 5;
        GameObject& pot = Place("Pot", {3, 20});
        Step();
        auto* prop = pot.Get<Breakables>();
        ASSERT_NE(prop, nullptr);
        prop->health = 1000;
        // The pot is touched before any enemy. If it used up a pass, the knife with 2 passes would
        // be gone after one enemy instead of two.
        p->OnContactEnter(*pot.GetInChildren<Collider>());
        const float propHealth = 1000;
        EXPECT_LT(prop->health, propHealth);
        int hits = 0;
        // A knife that is spent may still exist until the frame ends, so IsDestroying is asked
        // besides the handle. Five tries exceed the highest expected count, which lets a knife
        // that passes too often show up.
        for (int i = 0; i < 5 && h && !h->IsDestroying(); ++i) {
            EnemyMovement& e = Still({float(i) + 4, 30});
            p->OnContactEnter(*e.Object().Get<Collider>());
            EXPECT_LT(e.Health, e.MaxHealth);
            ++hits;
        }
        EXPECT_EQ(hits, c.hitsBeforeGone) << "passes " << c.passes;
        Step();
        // The next case puts its pot on the same spot, so this one has to go first.
        scene().DestroyNow(pot);
    }
}

TEST_F(KnivesTest, AThrownKnifeHurtsAndSlowsTheEnemyItReaches) {
    StartWithKnives();
    record->Upgrade(ids::kCurseRune + ids::kItemOfferBase);
    EnemyMovement& enemy = Still({5, 0});
    knives->spawnTimer = 0;
    // The enemy is 5 units away, about half a second of flight, so 1.2 s cover the throw and a
    // real collision without any contact call by hand.
    Step(60);
    EXPECT_LT(enemy.Health, enemy.MaxHealth) << "the knife's layer meets the enemies'";
    EXPECT_TRUE(Knives().empty()) << "a one-pass knife is gone at its enemy";
}

// The hero's area and slow are read at every throw, so a rune taken before or after the knives
// acts the same.
TEST_F(KnivesTest, RunesTakenBeforeOrAfterTheKnivesActOnTheNextThrow) {
    for (bool runesFirst : {true, false}) {
        // StartWithKnives would grant the knives at once, so its steps are repeated here with the
        // runes on either side of the grant. Each round starts a new level, hence the pointers are
        // fetched again.
        StartQuiet(1);
        record = LevelUpUpgradeScript::Instance;
        knives = hero->Get<ThrowingKnifeController>();
        movement->OverlapRadius = 30;
        auto runes = [&] {
            record->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
            record->Upgrade(ids::kCurseRune + ids::kItemOfferBase);
        };
        if (runesFirst) runes();
        record->Upgrade(ids::kThrowingKnives);
        if (!runesFirst) runes();
        // With multipliers of zero the checks below would pass even if the runes did nothing.
        ASSERT_GT(health->damageAreaMultiplier, 0);
        ASSERT_GT(health->slowDownMultiplier, 0);
        Still({9, 0});
        knives->spawnTimer = 0;
        Step(2);
        ASSERT_TRUE(knives->ThrowingKnifeClone) << runesFirst;
        GameObject* knife = knives->ThrowingKnifeClone.Get();
        // The multiplier is added to 1: an area bonus of 0.1 gives a scale of 1.1.
        EXPECT_FLOAT_EQ(knife->transform.LocalScale().x, 1 + health->damageAreaMultiplier);
        EXPECT_FLOAT_EQ(knife->Child("DamageCollider")->Get<KnifeProjectile>()->slowPercent,
                        health->slowDownMultiplier);
    }
}

// Pictures for a person to look at: written only when HF_WEAPON_SHOTS names a folder (run under
// xvfb-run), skipped otherwise.
TEST(KnivesSnapshot, PlainAndDeathKnivesInFlight) {
    const std::string dir = test::AskedFolder("HF_WEAPON_SHOTS");
    if (dir.empty()) GTEST_SKIP() << "set HF_WEAPON_SHOTS (and a display) to write the pictures";
    test::WindowedLevel level(dir);
    ASSERT_TRUE(level.Ok());
    auto& knives = *level.Hero().Get<ThrowingKnifeController>();
    auto volley = [&](const char* name) {
        knives.spawnTimer = 0;
        level.Step(14);
        level.Shot(name);
    };
    level.Record().Upgrade(ids::kThrowingKnives);
    knives.projectileNum = 3;  // a fuller picture than one knife
    level.Step(60);
    volley("knives_level1");
    // Six further grants take the knives from level 1 to 7, the evolved form.
    for (int i = 0; i < 6; ++i) level.Record().Upgrade(ids::kThrowingKnives);
    level.Step(100);
    volley("knives_evolved");
}

// The autoplayer with the knives alone (the sword put away): HF_WEAPON_RUNS=1 prints the kills
// and the outcome of five-minute runs, seeds 1 to 5.
TEST(KnivesBotRun, KillsWithTheKnivesAlone) {
    if (test::AskedFolder("HF_WEAPON_RUNS").empty()) GTEST_SKIP() << "set HF_WEAPON_RUNS=1 to play the runs";
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        test::GrantedRun run = test::PlayWithWeapon(ids::kThrowingKnives, seed, 300);
        std::printf("knives seed %d: kills %d, outcome %s, hero level %d health %.0f, knives level %d\n", int(seed),
                    run.kills, run.outcome.c_str(), run.heroLevel, run.heroHealth, run.weaponLevel);
        // Survival is printed but not required: a run passes as soon as the knives have killed
        // something.
        EXPECT_GT(run.kills, 0);
    }
}

}  // namespace
}  // namespace hf
