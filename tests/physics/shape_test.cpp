// Collider shapes follow the object's world scale and mirroring, and change at run time.
#include "physics/physics_fixture.h"

namespace hf {
namespace {

using test::PhysicsTest;

class ShapeTest : public PhysicsTest {
protected:
    // Whether any collider covers the point.
    bool Hit(Vec2 p) { return !OverlapCircle(p, 0.01f).empty(); }
};

TEST_F(ShapeTest, AHalfTurnAboutYMirrorsAnOffsetBox) {
    GameObject& o = Make("slash", {0, 0});
    o.Add<BoxCollider2D>(Vec2{1, 1}, Vec2{2, 0.5f}, true);
    Step(1);
    EXPECT_TRUE(Hit({2, 0.5f}));
    EXPECT_FALSE(Hit({-2, 0.5f}));

    o.transform.SetLocalEulerAngles({0, 180, 0});  // facing left
    Step(1);
    EXPECT_TRUE(Hit({-2, 0.5f}));
    EXPECT_FALSE(Hit({2, 0.5f}));

    o.transform.SetLocalEulerAngles({180, 0, 0});  // upside down
    Step(1);
    EXPECT_TRUE(Hit({2, -0.5f}));
    EXPECT_FALSE(Hit({2, 0.5f}));
}

TEST_F(ShapeTest, ShapesFollowTheWorldScaleOfTheObjectAndItsParents) {
    GameObject& parent = Make("parent", {0, 0});
    parent.transform.SetLocalScale({-2, 1, 0});  // mirrored by scale, z scale zero
    GameObject& child = scene().CreateObject("child", &parent);
    child.transform.SetLocalPosition({1, 0, 0});
    child.Add<BoxCollider2D>(Vec2{1, 1}, Vec2{1, 0});
    GameObject& ring = Make("ring", {0, 10});
    ring.Add<CircleCollider2D>(0.5f);
    ring.transform.SetLocalScale({1, 3, 1});
    Step(1);
    EXPECT_TRUE(Hit({-4.9f, 0}));  // centre at -4, 2 wide
    EXPECT_FALSE(Hit({-5.1f, 0}));
    EXPECT_FALSE(Hit({3, 0}));
    EXPECT_TRUE(Hit({1.4f, 10})) << "a circle grows with the larger scale";
    EXPECT_FALSE(Hit({1.6f, 10}));

    child.transform.SetLocalScale({0, 1, 1});  // shrunk to nothing: no shape, no crash
    Step(1);
    EXPECT_FALSE(Hit({-4, 0}));
    child.transform.SetLocalScale({1, 1, 1});
    Step(1);
    EXPECT_TRUE(Hit({-4, 0}));
}

TEST_F(ShapeTest, OffsetSizeRadiusAndTriggerChangeAtRunTime) {
    GameObject& o = Make("o", {0, 0});
    auto& box = o.Add<BoxCollider2D>(Vec2{1, 1});
    GameObject& c = Make("c", {0, 10});
    auto& circle = c.Add<CircleCollider2D>(0.5f);
    Step(1);
    box.offset = {0, 3};
    box.size = {4, 0.5f};
    circle.radius = 2;
    EXPECT_TRUE(Hit({0, 0})) << "changes apply at the next step";
    Step(1);
    EXPECT_FALSE(Hit({0, 0}));
    EXPECT_TRUE(Hit({1.9f, 3}));
    EXPECT_FALSE(Hit({0, 3.4f}));
    EXPECT_TRUE(Hit({0, 11.9f}));

    // Switching a box to a trigger turns solid contacts into enter and exit.
    GameObject& walker = Make("walker", {0, 3});
    MakeMoving(walker);
    walker.Add<CircleCollider2D>(0.2f);
    Watch(walker);
    Step(1);
    EXPECT_EQ(Count("walker:collide:o"), 1);
    box.isTrigger = true;
    Step(1);
    EXPECT_EQ(Count("walker:enter:o"), 1);
    EXPECT_EQ(Count("walker:collide:o"), 1);
}

}  // namespace
}  // namespace hf
