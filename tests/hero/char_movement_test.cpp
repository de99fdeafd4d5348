#include "enemies/spawner.h"
#include "hero/ghost_effect.h"
#include "platform/core/named_layers.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

using test::LevelTest;

TEST_F(LevelTest, TheStickMovesAtFullSpeedPastTheDeadZoneAndTurnsTheHeroInsideIt) {
    Start();
    movement->Flip();  // face left
    Vec2 start = hero->Position2D();
    // A finger on the on-screen stick at (0.15, 0.15) of its radius: the base (260 canvas units
    // wide) comes under the press, and the canvas is 2/3 of a pixel per unit in a 1280x720 window.
    InputSystem* input = InputSystem::Get();
    const float px = 2.0f / 3, radius = 130 * px;
    input->PointerDown(1, {300, 200});
    Step();
    input->PointerMove(1, {300 + 0.15f * radius, 200 + 0.15f * radius});
    Step(10);
    EXPECT_EQ(hero->Position2D(), start) << "inside the dead zone the hero stands";
    EXPECT_TRUE(movement->FaceRight) << "but turns toward the stick";
    input->PointerUp(1);
    Step();

    Stick({0.3f, 0});
    Step(50);  // one second
    EXPECT_NEAR(hero->Position2D().x - start.x, movement->currentSpeed, 0.05f) << "full speed, not 30 % of it";
    EXPECT_NEAR(hero->Position2D().y, start.y, 1e-4);
    EXPECT_TRUE(movement->FaceRight);
    Stick({-0.9f, 0});
    Step();
    EXPECT_FALSE(movement->FaceRight);
    EXPECT_TRUE(hero->transform.World().Mirrored2D()) << "turning is a half turn about y";
}

// The first level is a strip of ground one chunk high: the hero walks along its edge rather than
// off it, and still moves sideways there. The second level's grid has no such edge.
TEST_F(LevelTest, OnTheStripLevelTheHeroStaysOnTheGround) {
    Start(1);
    if (Spawner::Instance) Spawner::Instance->SetEnabled(false);
    Stick({0.6f, 1});
    Step(50 * 12);  // 12 s at about 3.3 units a second upward
    const float edge = movement->groundHalfHeight;
    ASSERT_GT(edge, 0);
    EXPECT_FLOAT_EQ(hero->Position2D().y, edge);
    const float x = hero->Position2D().x;
    Step(50);
    EXPECT_GT(hero->Position2D().x, x + 1) << "sliding along the edge";
    Stick({0, -1});
    Step(50);
    EXPECT_LT(hero->Position2D().y, edge - 3) << "and back onto the ground";

    Start(2);
    EXPECT_EQ(movement->groundHalfHeight, 0);
}

TEST_F(LevelTest, TheEnemySearchGrowsToThirtyAndTightensToTheNearestPlusFive) {
    Start();
    Spawner::Instance->SetEnabled(false);  // no waves: the search finds only the enemy placed below
    EXPECT_NEAR(movement->OverlapRadius, 1 + 5 * 0.02f, 1e-4);
    Step(50);
    EXPECT_NEAR(movement->OverlapRadius, 1 + 5 * 1.02f, 1e-3);
    Step(400);
    EXPECT_GE(movement->OverlapRadius, 30);
    EXPECT_LT(movement->OverlapRadius, 30 + 5 * 0.02f + 1e-4) << "it stops once it reaches 30";

    // An enemy 7 units from the search centre: the next radius is 12.
    Vec2 centre = hero->Find("SpawnPoint")->Position2D();
    GameObject& enemy = engine.ActiveScene().CreateObject("Enemy");
    enemy.tag = "Enemy";
    enemy.SetLayer(LayerNamed("enemy"));
    enemy.SetPosition2D(centre + Vec2{7, 0});
    enemy.Add<CircleCollider2D>(0.4f, Vec2{}, true);
    Step(3);
    EXPECT_EQ(movement->nearestEnemy.Get(), &enemy);
    EXPECT_NEAR(movement->OverlapRadius, 12, 1e-3);
}

TEST_F(LevelTest, ASecondSwiftnessPotionRefreshesPercentAndTime) {
    Start();
    movement->SpeedUp(0.5f, 3);
    Step(50);
    movement->SpeedUp(0.2f, 5);
    EXPECT_FLOAT_EQ(movement->speedBuffPercent, 0.2f);
    EXPECT_FLOAT_EQ(movement->speedBuffTime, 5);
    EXPECT_TRUE(movement->speedBuffed);
    Step(251);
    EXPECT_FALSE(movement->speedBuffed);
}

TEST_F(LevelTest, InvulnerabilityStopsTheTrailAndSwitchesHeroEnemyContactsOff) {
    Start();
    auto* ghost = hero->Get<GhostEffect>();
    Stick({1, 0});
    Step(5);
    EXPECT_TRUE(ghost->makeGhost);
    movement->BeInvulnerable(1);
    PhysicsWorld* physics = PhysicsWorld::Find();
    EXPECT_TRUE(physics->GetIgnoreLayerCollision(3, 6));
    Step(40);
    EXPECT_FALSE(ghost->makeGhost) << "no trail while invulnerable, even walking";
    EXPECT_FLOAT_EQ(hero->Get<SpriteRenderer>()->color.a, 0.5f);
    Step(15);
    EXPECT_FALSE(movement->becameInvulnerable);
    EXPECT_FALSE(physics->GetIgnoreLayerCollision(3, 6));
    EXPECT_FLOAT_EQ(hero->Get<SpriteRenderer>()->color.a, 1);
    Step();
    EXPECT_TRUE(ghost->makeGhost);
}

TEST_F(LevelTest, ADeadHeroNeitherMovesNorCountsDown) {
    Start();
    movement->SpeedUp(0.5f, 3);
    health->dead = true;
    Vec2 at = hero->Position2D();
    Stick({1, 0});
    Step(20);
    EXPECT_EQ(hero->Position2D(), at);
    EXPECT_FLOAT_EQ(movement->speedBuffTime, 3);
}

}  // namespace
}  // namespace hf
