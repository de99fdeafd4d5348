// The physics world comes and goes with its scene; components must not notice.
#include "physics/physics_fixture.h"

namespace hf {
namespace {

using test::EngineTest;
using test::PhysicsTest;

// Touches its body and collider while the scene is torn down around it.
struct Stubborn : Component {
    void OnDisable() override {
        if (auto* rb = Object().Get<Rigidbody2D>()) rb->AddImpulse({1, 0}), (void)rb->Velocity();
        if (auto* c = Object().Get<Collider>()) c->SetEnabled(false);
        (void)OverlapCircle(Position2D(), 5);
    }
    void OnDestroy() override {
        GameObject& debris = GetScene().CreateObject("debris");
        debris.Add<CircleCollider2D>();
        debris.Add<Rigidbody2D>();
    }
};

TEST_F(PhysicsTest, ScenesCanBeReloadedWhileObjectsTouch) {
    engine.RegisterScene(1, "Arena", [](Scene& s) {
        for (int i = 0; i < 20; ++i) {
            GameObject& o = s.CreateObject("enemy");
            o.transform.SetPosition({float(i % 5) * 0.5f, float(i / 5) * 0.5f, 0});
            o.Add<Stubborn>();
            o.Add<Rigidbody2D>().gravityScale = 0;
            o.Add<BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}, i % 2 == 0);
        }
    });
    for (int round = 0; round < 3; ++round) {
        engine.LoadSceneNow(1);
        Step(3);
        EXPECT_GT(physics.TouchingContactCount(), 10);
        engine.LoadScene(0);  // at the end of a frame, as the game does
        Step(1);
        EXPECT_EQ(physics.BodyCount(), 0);
    }
}

TEST_F(EngineTest, WithoutThePhysicsModuleCollidersAreInert) {
    GameObject& o = scene().CreateObject("lonely");
    auto& rb = o.Add<Rigidbody2D>();
    o.Add<BoxCollider2D>();
    rb.SetVelocity({1, 0});
    Step(3);
    EXPECT_EQ(o.Position2D(), (Vec2{0, 0}));
    EXPECT_TRUE(OverlapCircle({0, 0}, 10).empty());
    IgnoreLayerCollision(1, 2, true);
}

}  // namespace
}  // namespace hf
