// The autoplayer and a cyclops's boulder: the shadow marks where it lands two seconds later, and
// the bot must be out of the impact's reach by then, even when the spot from which it holds its
// target lies in the shadow. (How much the shadow weighs against a crowd pressing from every
// side is the balance sweep's to measure: the boulders were what felled Mira on level 3.)
#include <gtest/gtest.h>

#include "app/autoplayer.h"
#include "enemies/enemy_movement.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

class AutoplayerBoulderTest : public test::LevelTest {
protected:
    // Mira (a bow: she holds her target five units off) with the horde switched off, an ogre
    // standing still `enemyX` units to her side (it outlives the two seconds), and a boulder
    // shadow `shadowX` units to her side.
    Autoplayer& Arrange(float enemyX, float shadowX) {
        Start(1, 2);
        Scene& scene = engine.ActiveScene();
        for (auto& o : scene.Objects())
            if (o->tag == "Enemy") scene.Destroy(*o);
        if (GameObject* spawner = scene.Find("Spawner")) spawner->SetActive(false);
        Step();
        Autoplayer& bot = scene.CreateObject("Autoplayer").Add<Autoplayer>();
        const Vec2 at = hero->Position2D();
        // The ogre stands still, so the ring on which the bot holds it stays where it is.
        if (GameObject* ogre = scene.Instantiate("l1_ogre", {at.x + enemyX, at.y, 0}))
            if (auto* e = ogre->Get<EnemyMovement>()) e->speed = e->baseSpeed = 0;
        shadow = at + Vec2{shadowX, 0};
        scene.Instantiate("BoulderArea", {shadow.x, shadow.y, 0});
        return bot;
    }
    // Where the hero stands when the boulder lands (the shadow's two seconds, less a frame).
    float DistanceAtImpact() {
        const float flight = Tuning::Load("data/enemies.toml").Float("attacks.BoulderArea.lifetime", 2);
        Step(int(flight / 0.02f) - 1);
        return Distance(hero->Position2D(), shadow);
    }
    Vec2 shadow;
};

TEST_F(AutoplayerBoulderTest, LeavesTheShadowBeforeTheBoulderLands) {
    // The impact reaches 1.6 units from the shadow's middle; the hero's body is 0.35 wide.
    const float safe = Tuning::Load("data/enemies.toml").Float("attacks.BoulderImpactHeavy.radius", 1.6f) + 0.35f;
    struct Case {
        const char* what;
        float enemyX, shadowX;
    };
    // The still ogre is held five units off, so the shadow lies on the spot the bot walks to,
    // past it or short of it.
    for (const Case& c : {Case{"on the spot it holds from", -3, 2.0f}, Case{"past that spot", -3, 2.8f},
                          Case{"short of that spot", -3.5f, 0.8f}}) {
        SCOPED_TRACE(c.what);
        Arrange(c.enemyX, c.shadowX);
        EXPECT_GT(DistanceAtImpact(), safe);
    }
}

}  // namespace
}  // namespace hf
