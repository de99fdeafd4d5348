// The game's data: every template the spawner names exists, and every enemy is built the way the
// rest of the game expects (tag, layer, solid body, animation, numbers).
#include "enemies/breakables.h"
#include "enemies/enemy_fixture.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"

namespace hf {
namespace {

using test::EnemyTest;

TEST_F(EnemyTest, EveryLevelsSpawnerNamesOnlyBuiltEnemiesAndProps) {
    for (int level : {1, 2, 3}) {
        // Each round loads another level, and StartQuiet fetches the spawner again, so nothing
        // read from the last level's spawner may be kept.
        StartQuiet(level);
        std::vector<std::string> enemies;
        for (int tier = 0; tier < Spawner::kTiers; ++tier) {
            EXPECT_FALSE(spawner->tierEnemies[size_t(tier)].empty()) << "level " << level << " tier " << tier + 1;
            for (auto& k : spawner->tierEnemies[size_t(tier)]) enemies.push_back(k);
        }
        for (auto& group : spawner->miniBossesTier) {
            EXPECT_FALSE(group.empty()) << "level " << level;
            for (auto& k : group) enemies.push_back(k);
        }
        // The boss joins the same list, so tiers, mini-bosses and boss all pass through the same
        // checks.
        enemies.push_back(spawner->boss);
        for (const std::string& kind : enemies) {
            GameObject& e = Place(kind, {30, 30});
            EXPECT_TRUE(e.HasTag("Enemy")) << kind;
            EXPECT_EQ(e.Layer(), 6) << kind;
            auto* anim = e.Get<Animator>();
            // An assertion and not an expectation, because the next line reads through the
            // pointer.
            ASSERT_NE(anim, nullptr) << kind;
            EXPECT_NE(anim->Controller(), nullptr) << kind << ": no animation controller";
            auto* enemy = e.Get<EnemyMovement>();
            EXPECT_GT(enemy->MaxHealth, 0) << kind;
            // No frame has run since Place, so the template itself must fill the health; the first
            // frame cannot have done it.
            EXPECT_EQ(enemy->Health, enemy->MaxHealth) << kind << " is whole before its first frame";
            EXPECT_GT(enemy->speed, 0) << kind;
            auto* shape = e.Get<CircleCollider2D>();
            ASSERT_NE(shape, nullptr) << kind;
            EXPECT_FALSE(shape->isTrigger) << kind;
            EXPECT_EQ(e.Get<Rigidbody2D>()->gravityScale, 0) << kind;
            // Removed at once, so the next kind is not placed on top of it.
            scene().DestroyNow(e);
        }
        // The braces copy both lists, so the loop does not depend on the spawner's own vectors
        // while props come and go.
        for (const auto& list : {spawner->breakables, spawner->trees})
            for (const std::string& prop : list) {
                GameObject& p = Place(prop, {30, 30});
                EXPECT_TRUE(p.HasTag("Breakable")) << prop;
                EXPECT_NE(p.Get<Breakables>(), nullptr) << prop;
                // The broken form is found by name alone: the prop's template name with "Broken"
                // added, as in Pot and PotBroken.
                EXPECT_TRUE(engine.templates.Has(prop + "Broken")) << prop;
                scene().DestroyNow(p);
            }
    }
}

TEST_F(EnemyTest, OnlyTheBossWinsAndEveryMiniBossCarriesAChest) {
    for (int level : {1, 2, 3}) {
        StartQuiet(level);
        EXPECT_TRUE(Place(spawner->boss, {30, 30}).Get<EnemyMovement>()->endGame);
        for (auto& group : spawner->miniBossesTier)
            for (auto& kind : group) {
                auto* e = Place(kind, {30, 30}).Get<EnemyMovement>();
                // Both flags are read straight after Place, so they come from the template and not
                // from the spawner.
                EXPECT_TRUE(e->dropChest) << kind;
                EXPECT_FALSE(e->endGame) << kind;
            }
        for (auto& tier : spawner->tierEnemies)
            for (auto& kind : tier) EXPECT_FALSE(Place(kind, {30, 30}).Get<EnemyMovement>()->endGame) << kind;
    }
}

// Every kind's numbers are its own times the horde's factor times its level's ([scale.lN]).
TEST_F(EnemyTest, AKindsHealthAndDamageCarryTheHordesAndItsLevelsFactors) {
    const Tuning& t = Tuning::Load("data/enemies.toml");
    // Level 2 is loaded, yet kinds of all three levels are placed: the factor follows the kind's
    // own prefix, not the level being played.
    StartQuiet(2);
    for (const char* kind : {"l1_slime", "l2_boar", "l3_assassin"}) {
        // The first two characters name the level, so "l1_slime" reads its factors under
        // "scale.l1.".
        const std::string level = std::string("scale.") + std::string(kind).substr(0, 2) + ".";
        auto* e = Place(kind, {30, 30}).Get<EnemyMovement>();
        const std::string k = std::string("kinds.") + kind + ".";
        // A factor missing from the data counts as 1 and leaves the product as it is.
        EXPECT_FLOAT_EQ(e->MaxHealth,
                        t.Float(k + "health", 0) * t.Float("scale.health", 1) * t.Float(level + "health", 1))
            << kind;
        EXPECT_FLOAT_EQ(e->damage, t.Float(k + "damage", 0) * t.Float("scale.damage", 1) * t.Float(level + "damage", 1))
            << kind;
    }
    // If the factor were 1, the products above would be equal whether or not the game applied it,
    // and the test would prove nothing for this level.
    EXPECT_LT(t.Float("scale.l2.health", 1), 1) << "the fixture needs a level factor to show";
}

}  // namespace
}  // namespace hf
