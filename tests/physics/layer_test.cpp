// Switching collisions between two layers at run time, as the hero's invulnerability does with
// layers 3 and 6, and objects that change layer.
#include "physics/physics_fixture.h"

namespace hf {
namespace {

using test::PhysicsTest;

// Keeps putting its object back at one spot, so overlapping solid bodies stay in touch.
struct Pin : Component {
    // Where Tick puts the object back, in world units; set once and not changed by the tests.
    Vec2 at;
    explicit Pin(Vec2 a) : at(a) {}
    void Tick(float) override { SetPosition2D(at); }
};

constexpr int kHeroLayer = 3;
constexpr int kEnemyLayer = 6;

// Three overlapping objects. The hero's unit box spans x from -0.5 to 0.5 and the enemy's, centred
// at 0.6, from 0.1 to 1.1, so they share 0.4 units. The pickup's circle reaches into both boxes.
// It shares the hero's layer, so the pair 3 and 6 governs both hero-enemy and pickup-enemy, but
// not hero-pickup.
class LayerTest : public PhysicsTest {
protected:
    LayerTest() {
        GameObject& hero = Make("hero", {0, 0}, kHeroLayer);
        MakeMoving(hero);
        hero.Add<BoxCollider2D>(Vec2{1, 1});
        hero.Add<Pin>(Vec2{0, 0});
        Watch(hero);
        GameObject& pickup = Make("pickup", {0.2f, 0.2f}, kHeroLayer);  // a trigger on the hero's layer
        pickup.Add<CircleCollider2D>(0.4f, Vec2{}, true);
        Watch(pickup);
        enemy = &Make("enemy", {0.6f, 0}, kEnemyLayer);
        MakeMoving(*enemy);
        enemy->Add<BoxCollider2D>(Vec2{1, 1});
        enemy->Add<Pin>(Vec2{0.6f, 0});
        Watch(*enemy);
        // Lets the first contacts form, then drops their callbacks, so the tests count from a
        // steady state of touching.
        Step(2);
        journal.clear();
    }
    GameObject* enemy = nullptr;
};

TEST_F(LayerTest, SwitchingAPairOffEndsContactsAndOnAgainBeginsThem) {
    Step(1);
    EXPECT_EQ(Count("hero:collide:enemy"), 1);
    EXPECT_EQ(Count("pickup:stay:enemy"), 1);

    IgnoreLayerCollision(kHeroLayer, kEnemyLayer, true);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(kEnemyLayer, kHeroLayer)) << "the matrix is symmetric";
    // Cleared after the switch and before the step: the exits expected below therefore have to
    // come from a step, not from the call itself.
    journal.clear();
    Step(3);
    EXPECT_EQ(Count("pickup:exit:enemy"), 1);
    EXPECT_EQ(Count("enemy:exit:pickup"), 1);
    EXPECT_EQ(Count("hero:collide:enemy"), 0);
    EXPECT_EQ(Count("pickup:stay:enemy"), 0);
    EXPECT_EQ(Count("hero:collide:pickup"), 0) << "the hero and pickup are on one layer and stay in touch";
    EXPECT_EQ(Count("pickup:stay:hero"), 3);

    IgnoreLayerCollision(kHeroLayer, kEnemyLayer, false);
    journal.clear();
    Step(2);
    EXPECT_EQ(Count("pickup:enter:enemy"), 1);
    EXPECT_EQ(Count("enemy:enter:pickup"), 1);
    // Two steps give one enter but two stays, so the step that reports the enter reports a stay as
    // well.
    EXPECT_EQ(Count("pickup:stay:enemy"), 2);
    EXPECT_EQ(Count("hero:collide:enemy"), 2);
    EXPECT_EQ(Count("enemy:collide:hero"), 2);
}

// The matrix takes effect when a step runs, so only its state at that moment counts and no exit or
// enter pair appears.
TEST_F(LayerTest, SwitchingOffAndOnBeforeAStepChangesNothing) {
    IgnoreLayerCollision(kHeroLayer, kEnemyLayer, true);
    IgnoreLayerCollision(kHeroLayer, kEnemyLayer, false);
    Step(2);
    EXPECT_EQ(Count("pickup:exit:enemy"), 0);
    EXPECT_EQ(Count("pickup:enter:enemy"), 0);
    EXPECT_EQ(Count("pickup:stay:enemy"), 2);
    EXPECT_EQ(Count("hero:collide:enemy"), 2);
}

TEST_F(LayerTest, ALayerChangeIsPickedUpAtTheNextStep) {
    IgnoreLayerCollision(kHeroLayer, kEnemyLayer, true);
    Step(1);
    journal.clear();
    // Layer 7 is not part of the ignored pair, so contact begins. The switch for 3 and 6 stays in
    // force, which is why moving back to layer 6 ends it.
    enemy->SetLayer(7);
    Step(1);
    EXPECT_EQ(Count("pickup:enter:enemy"), 1);
    EXPECT_EQ(Count("hero:collide:enemy"), 1);
    enemy->SetLayer(kEnemyLayer);
    journal.clear();
    Step(1);
    EXPECT_EQ(Count("pickup:exit:enemy"), 1);
    EXPECT_EQ(Count("hero:collide:enemy"), 0);
}

TEST_F(LayerTest, EachSceneStartsFromTheDefaultMatrix) {
    IgnoreLayerCollision(kHeroLayer, kEnemyLayer, true);
    engine.LoadSceneNow(0);  // the run ended while the hero was invulnerable
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(kHeroLayer, kEnemyLayer));
    IgnoreLayerCollision(40, 2, true);  // out of range: a warning, nothing else
    // Layer 31 is asked about because a 40 clamped to 31 would show up here.
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(31, 2));
}

}  // namespace
}  // namespace hf
