#include "support/test_engine.h"

namespace hf {
namespace {

using test::EngineTest;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Euler, AppliesZThenXThenYAndReadsBack) {
    // A quarter turn about z, then a half turn about y: +x goes to +y, then stays (+y is the y axis).
    Quat q = Quat::Euler(0, 180, 90);
    ExpectNear(q.Rotate({1, 0, 0}), {0, 1, 0});
    // Had y been applied first, +x would go to -x and then to -y.
    struct Case {
        Vec3 euler;
    } cases[] = {{{0, 0, 0}}, {{0, 0, 45}}, {{30, 0, 0}}, {{0, 180, 0}}, {{10, 20, 30}}, {{0, 180, 270}}};
    for (auto& c : cases) {
        Vec3 back = Quat::Euler(c.euler).EulerAngles();
        Quat again = Quat::Euler(back);
        ExpectNear(again.Rotate({1, 2, 3}), Quat::Euler(c.euler).Rotate({1, 2, 3}));
    }
    EXPECT_NEAR(Quat::Euler(0, 0, -90).EulerAngles().z, 270, 1e-3);
}

TEST_F(EngineTest, AHalfTurnAboutYMirrorsLeftRight) {
    GameObject& hero = scene().CreateObject("hero");
    GameObject& blade = scene().CreateObject("blade", &hero);
    blade.transform.SetLocalPosition({2, 1, 0});
    hero.transform.SetPosition({10, 0, 0});
    ExpectNear(blade.transform.Position(), {12, 1, 0});
    hero.transform.SetEulerAngles({0, 180, 0});
    ExpectNear(blade.transform.Position(), {8, 1, 0});
    EXPECT_TRUE(blade.transform.World().Mirrored2D());
    hero.transform.SetEulerAngles({180, 0, 0});
    ExpectNear(blade.transform.Position(), {12, -1, 0});  // a half turn about x flips up-down
}

TEST_F(EngineTest, SetParentKeepsOrDropsWorldPlacement) {
    GameObject& parent = scene().CreateObject("parent");
    parent.transform.SetPosition({5, 5, 0});
    parent.transform.SetEulerAngles({0, 0, 90});
    parent.transform.SetLocalScale({2, 2, 0});  // z = 0 is allowed in 2D
    GameObject& o = scene().CreateObject("o");
    o.transform.SetPosition({7, 5, 0});

    o.transform.SetParent(&parent, true);
    ExpectNear(o.transform.Position(), {7, 5, 0});
    ExpectNear(o.transform.LocalPosition(), {0, -1, 0});
    EXPECT_NEAR(o.transform.LossyScale().x, 1, 1e-5);

    o.transform.SetParent(nullptr, true);
    ExpectNear(o.transform.Position(), {7, 5, 0});

    o.transform.SetLocalPosition({1, 0, 0});
    o.transform.SetParent(&parent, false);
    ExpectNear(o.transform.Position(), {5, 7, 0});  // without keeping, the local values ride on the parent
    EXPECT_EQ(parent.transform.ChildCount(), 1);
    parent.transform.SetParent(&o);  // would be a cycle: refused
    EXPECT_EQ(parent.transform.Parent(), nullptr);
}

TEST_F(EngineTest, MovingAParentMovesChildrenAndBumpsTheirVersion) {
    GameObject& parent = scene().CreateObject("parent");
    GameObject& child = scene().CreateObject("child", &parent);
    child.transform.SetLocalPosition({1, 0, 0});
    (void)child.transform.World();
    uint32_t v = child.transform.Version();
    parent.transform.Translate({3, 0, 0});
    EXPECT_NE(child.transform.Version(), v);
    ExpectNear(child.transform.Position(), {4, 0, 0});
    child.transform.SetPosition({0, 0, 0});
    ExpectNear(child.transform.LocalPosition(), {-3, 0, 0});
}

}  // namespace
}  // namespace hf
