// Pick-ups: they lie still out of range, drift to the hero within it, and grant their effect to
// whoever walks into them.
#include "enemies/enemy_fixture.h"
#include "enemies/gold_projectile.h"
#include "enemies/xp_projectile.h"
#include "platform/physics/circle_collider_2d.h"
#include "progression/level_up_upgrade_script.h"

namespace hf {
namespace {

using test::EnemyTest;

TEST_F(EnemyTest, APickUpBeyondItsRangeLiesStillAndOneWithinDriftsToTheHero) {
    StartQuiet();
    GameObject& far = Place("XpGem", {0, 0});
    float range = far.Get<XpProjectile>()->pickUpRange;
    far.SetPosition2D({range + 0.05f, 0});
    GameObject& near = Place("XpGem", {-(range - 0.2f), 0});
    Step(3);
    EXPECT_EQ(far.Position2D(), Vec2(range + 0.05f, 0)) << "not even a bob";
    EXPECT_GT(near.Position2D().x, -(range - 0.2f)) << "drifts to the hero";

    // A hero who walks away leaves it where it stopped.
    GameObject& left = Place("GoldCoin", {0, -(range - 0.5f)});
    Step(3);
    hero->SetPosition2D({20, 0});
    Step();
    Vec2 stopped = left.Position2D();
    Step(10);
    EXPECT_EQ(left.Position2D(), stopped);
}

// Drifting pick-ups head for a point one unit above the hero's feet; their trigger must reach the
// hero's body from there, or a gem hovers over a hero who stands still (or walks its way).
TEST_F(EnemyTest, EveryDriftingPickUpReachesAStandingHero) {
    StartQuiet();
    // The gem last: the level-up it brings stops the clock.
    for (const char* name : {"GoldCoin", "HealthPotion", "SwiftnessPotion", "AssassinsCloak", "XpGem"}) {
        Place(name, {1.5f, 0.3f});
        Step(100);
        EXPECT_EQ(Count(name), 0) << name << " was not collected";
    }
}

TEST_F(EnemyTest, WithNoPickUpRangeNothingDriftsButWalkingOverItStillCollects) {
    StartQuiet();
    health->pickUpRangeMultiplier = 0;
    GameObject& aside = Place("XpGem4", {1.5f, 0});
    Place("XpGem4", {0.2f, 0.5f});  // under the hero's feet
    float xp = health->experience;
    Step();
    EXPECT_FLOAT_EQ(health->experience, xp + 4) << "collected on contact";
    Step(20);
    EXPECT_EQ(aside.Position2D(), Vec2(1.5f, 0)) << "nothing drifts";
    EXPECT_EQ(Count("XpGem4"), 1);
}

TEST_F(EnemyTest, EachPickUpGrantsItsEffectWithItsSound) {
    StartQuiet();
    int powerUps = Sounds("power_up");

    health->Health = 50;
    Place("HealthPotion", {0, 0.5f});
    Place("GoldBag", {0, 0.5f});
    Place("GoldCoin", {0, 0.5f});
    Step();
    EXPECT_FLOAT_EQ(health->Health, 80);
    EXPECT_EQ(health->currentGold, 11);

    Place("SwiftnessPotion", {0, 0.5f});
    Step();
    EXPECT_TRUE(movement->speedBuffed);
    EXPECT_FLOAT_EQ(movement->speedBuffPercent, 0.5f);

    Place("AssassinsCloak", {0, 0.5f});
    Step();
    EXPECT_TRUE(movement->becameInvulnerable);
    EXPECT_EQ(Sounds("power_up") - powerUps, 5);

    Handle<GameObject> chest = &Place("Chest", {0, 0.5f});
    Step(2);
    EXPECT_FALSE(chest) << "opened and gone";
    EXPECT_TRUE(LevelUpUpgradeScript::Instance->ChestScreenOpen());
    EXPECT_EQ(Count("HealthPotion") + Count("GoldBag") + Count("SwiftnessPotion") + Count("AssassinsCloak"), 0);
}

TEST_F(EnemyTest, GoldPaysWhoeverTouchesIt) {
    StartQuiet();
    Place("GoldCoin", {30, 30});
    Step();
    // Another body with a purse walks into the coin: it is paid, the hero found at start is not.
    GameObject& other = scene().CreateObject("Purse");
    other.tag = "Player";
    other.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    other.Add<CircleCollider2D>(0.4f);
    other.Add<CharHealth>();
    other.SetPosition2D({30, 30});
    Step(2);
    EXPECT_EQ(other.Get<CharHealth>()->currentGold, 1);
    EXPECT_EQ(health->currentGold, 0);
    EXPECT_EQ(Count("GoldCoin"), 0);
}

}  // namespace
}  // namespace hf
