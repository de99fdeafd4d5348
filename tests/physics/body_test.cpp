// Rigid bodies: the game moving objects directly, knock-back on top, forces, damping, mass,
// rotation, and bodies that write back to their transforms.
#include <cmath>

#include "physics/physics_fixture.h"

namespace hf {
namespace {

using test::PhysicsTest;

// Chases a point the way enemies chase the hero: sets the position, never the velocity.
struct Chaser : Component {
    // Speed is in units per second: at the default 1 and a step of 0.02 s, one tick moves 0.02
    // units.
    Vec2 target;
    float speed = 1;
    void Tick(float dt) override { SetPosition2D(MoveTowards(Position2D(), target, speed * dt)); }
};

TEST_F(PhysicsTest, KnockBackActsOnTopOfAChaseThatSetsThePosition) {
    GameObject& enemy = Make("enemy", {0, 0}, 6);
    Rigidbody2D& rb = MakeMoving(enemy);
    enemy.Add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    enemy.Add<Chaser>().target = {0, 100};

    // Five steps of 0.02 s at speed 1 carry the enemy 0.1 units up. The target is straight above,
    // so a sideways shift could only come from the body.
    Step(5);
    EXPECT_FLOAT_EQ(enemy.Position2D().x, 0) << "no drift from the body while nothing pushes";
    EXPECT_NEAR(enemy.Position2D().y, 5 * 0.02f, 1e-5);

    rb.SetVelocity({0, 0});
    rb.AddImpulse({2, 0});  // mass 1: 2 units per second sideways
    EXPECT_NEAR(rb.Velocity().x, 2, 1e-5);
    Step(10);
    // Ten steps of 0.02 s at 2 units per second give 0.4. The target 100 units up makes the chase
    // almost vertical, so its sideways pull fits in the tolerance.
    EXPECT_NEAR(enemy.Position2D().x, 10 * 0.02f * 2, 1e-3) << "the push moves it (the chase pulls back a hair)";
    EXPECT_NEAR(enemy.Position2D().y, 15 * 0.02f, 1e-4) << "and the chase goes on";
    // Positions set by the chase must not be turned into velocity, or the push would change here.
    EXPECT_NEAR(rb.Velocity().x, 2, 1e-5);
}

// The bodies stand 10 units apart so that they do not touch, and differ in one or two fields each.
// Gravity is on, so those meant to show something else have their gravity scale at 0.
TEST_F(PhysicsTest, DampingMassForcesAndGravityScale) {
    auto make = [&](const char* name, float x) -> Rigidbody2D& {
        GameObject& o = Make(name, {x, 0});
        o.Add<CircleCollider2D>(0.2f);
        return o.Add<Rigidbody2D>();
    };
    Rigidbody2D& heavy = make("heavy", 0);
    heavy.mass = 4;
    heavy.gravityScale = 0;
    Rigidbody2D& damped = make("damped", 10);
    damped.linearDamping = 5;
    damped.gravityScale = 0;
    Rigidbody2D& falling = make("falling", 20);
    Rigidbody2D& floating = make("floating", 30);
    floating.gravityScale = 0;
    physics.SetGravity({0, -10});
    // Lets the bodies be built with the masses and scales set above before impulses are applied.
    Step(1);

    heavy.AddImpulse({8, 0});
    EXPECT_NEAR(heavy.Velocity().x, 2, 1e-5) << "impulse / mass";
    heavy.AddForce({400, 0});  // for one step: 400 / 4 × 0.02 = 2 more
    damped.SetVelocity({4, 0});
    Step(1);
    EXPECT_NEAR(heavy.Velocity().x, 4, 1e-4);
    Step(1);
    EXPECT_NEAR(heavy.Velocity().x, 4, 1e-4) << "a force lasts one step";
    // Damping of 5 over two steps of 0.02 s takes off roughly a sixth, leaving about 3.3, clearly
    // under the 3.8 checked.
    EXPECT_LT(damped.Velocity().x, 4 * 0.95f);
    // Three steps under gravity 10 give about -0.6, so the limit leaves room for how the solver
    // integrates.
    EXPECT_LT(falling.Velocity().y, -0.3f);
    EXPECT_FLOAT_EQ(floating.Velocity().y, 0);
    EXPECT_LT(falling.Object().Position2D().y, 0) << "the body writes back";

    damped.mass = 2;  // fields apply at the next step
    damped.SetVelocity({0, 0});
    Step(1);
    damped.AddImpulse({2, 0});
    // The step above took in the new mass, so an impulse of 2 on mass 2 gives 1.
    EXPECT_NEAR(damped.Velocity().x, 1, 1e-5);
}

TEST_F(PhysicsTest, TorqueTurnsTheBodyAndItsTransformUnlessRotationIsFixed) {
    GameObject& piece = Make("piece", {0, 0});
    piece.Add<BoxCollider2D>(Vec2{1, 0.2f});
    Rigidbody2D& rb = piece.Add<Rigidbody2D>();
    rb.gravityScale = 0;
    GameObject& locked = Make("locked", {5, 0});
    locked.Add<BoxCollider2D>(Vec2{1, 0.2f});
    Rigidbody2D& fixed = locked.Add<Rigidbody2D>();
    fixed.gravityScale = 0;
    // Both bodies have the same shape and get the same torque, so this flag alone accounts for the
    // difference.
    fixed.fixedRotation = true;
    Step(1);
    rb.AddTorque(5);
    fixed.AddTorque(5);
    Step(1);
    EXPECT_GT(rb.AngularVelocity(), 1);
    EXPECT_FLOAT_EQ(fixed.AngularVelocity(), 0);
    Step(5);
    EXPECT_GT(piece.transform.EulerAngles().z, 1);
    EXPECT_FLOAT_EQ(locked.transform.EulerAngles().z, 0);

    // A mirrored object keeps its mirror while the body turns it.
    GameObject& facingLeft = Make("left", {10, 0});
    // Half a turn about y points the x axis left, which in 2D is a mirror image.
    facingLeft.transform.SetLocalEulerAngles({0, 180, 0});
    Rigidbody2D& spinner = facingLeft.Add<Rigidbody2D>();
    spinner.gravityScale = 0;
    // With no damping the spin holds at 90 degrees per second, so 50 steps of 0.02 s make exactly
    // a quarter turn.
    spinner.angularDamping = 0;
    Step(1);
    spinner.SetAngularVelocity(90);
    Step(50);  // one second
    const Affine& m = facingLeft.transform.World();
    EXPECT_TRUE(m.Mirrored2D());
    // The axis starts at 180 degrees and ends at 270, which reads as -90.
    EXPECT_NEAR(AngleDegrees(m.AxisX().XY()), -90, 0.5) << "x axis: from 180 turned on by 90";
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityAndStaticOnesOnlyByTheTransform) {
    GameObject& lift = Make("lift", {0, 0});
    Rigidbody2D& kinematic = lift.Add<Rigidbody2D>(BodyType::Kinematic);
    kinematic.SetVelocity({0, 1});  // before the first step: the body keeps it
    GameObject& post = Make("post", {3, 0});
    Rigidbody2D& still = post.Add<Rigidbody2D>(BodyType::Static);
    Step(50);
    // Fifty steps of 0.02 s at 1 unit per second make 1 unit, with no force involved.
    EXPECT_NEAR(lift.Position2D().y, 1, 1e-3);
    // An impulse leaves a static body in place, while setting its transform below does move it.
    still.AddImpulse({5, 5});
    Step(5);
    EXPECT_EQ(post.Position2D(), (Vec2{3, 0}));
    post.SetPosition2D({4, 0});
    Step(1);
    EXPECT_EQ(post.Position2D(), (Vec2{4, 0}));
    // Neither object has a collider, so a Rigidbody2D alone is enough to get a body.
    EXPECT_EQ(physics.BodyCount(), 2);
}

TEST_F(PhysicsTest, APositionThatIsNotANumberLeavesTheBodyWhereItWas) {
    GameObject& o = Make("lost", {1, 1});
    MakeMoving(o);
    o.Add<BoxCollider2D>();
    Step(1);
    // One component is enough to make the position unusable. The body must keep (1, 1), where the
    // overlap query still finds it.
    o.SetPosition2D({std::nanf(""), 0});
    Step(2);
    EXPECT_EQ(Names(OverlapCircle({1, 1}, 0.1f)), std::vector<std::string>{"lost"});
    // A proper position afterwards is accepted again, so the bad one leaves no lasting state
    // behind.
    o.SetPosition2D({3, 3});
    Step(1);
    EXPECT_EQ(Names(OverlapCircle({3, 3}, 0.1f)), std::vector<std::string>{"lost"});
}

TEST_F(PhysicsTest, ChildrenWithoutABodyFollowTheirParentsBody) {
    GameObject& chakram = Make("chakram", {0, 0});
    Rigidbody2D& rb = MakeMoving(chakram);
    GameObject& edge = scene().CreateObject("DamageCollider", &chakram);
    // The collider sits half a unit ahead of the parent, so when the body reaches 2 it must be
    // found at 2.5.
    edge.transform.SetLocalPosition({0.5f, 0, 0});
    auto& col = edge.Add<CircleCollider2D>(0.2f, Vec2{}, true);
    Step(1);
    rb.SetVelocity({10, 0});
    Step(10);  // 0.2 s at 10 units/s
    EXPECT_NEAR(chakram.Position2D().x, 2, 1e-3);
    EXPECT_NEAR(edge.Position2D().x, 2.5f, 1e-3);
    EXPECT_EQ(Names(OverlapCircle({2.5f, 0}, 0.05f)), std::vector<std::string>{"DamageCollider"});

    chakram.RemoveComponent(rb);  // the child gets a body of its own, where it is
    Step(1);
    // There is no Rigidbody2D left above it, yet the collider still has a body, which now belongs
    // to its own object.
    EXPECT_EQ(col.AttachedRigidbody(), nullptr);
    EXPECT_EQ(col.BodyObject(), &edge);
    EXPECT_EQ(Names(OverlapCircle({2.5f, 0}, 0.05f)), std::vector<std::string>{"DamageCollider"});

    // Moved under another body's object, it rides on that body.
    GameObject& hero = Make("hero", {-5, 0});
    Rigidbody2D& heroBody = MakeMoving(hero);
    // The collider switches to the hero's body at the next step, not inside SetParent.
    chakram.transform.SetParent(&hero);
    Step(1);
    EXPECT_EQ(col.AttachedRigidbody(), &heroBody);
}

}  // namespace
}  // namespace hf
