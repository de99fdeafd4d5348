// Overlap-circle queries: layer masks, triggers, disabled and destroyed colliders, and a
// stable order.
#include "physics/physics_fixture.h"

namespace hf {
namespace {

using test::PhysicsTest;

using List = std::vector<std::string>;

// Four enabled colliders lie around the origin, "far" lies at x = 6, and "off" is disabled. The
// names come back in creation order, so the order of the calls in the constructor is part of what
// the tests expect.
class QueryTest : public PhysicsTest {
protected:
    QueryTest() {
        // Made in this order, scattered so that Box2D's tree sees them in another.
        AddBox("e1", {0.5f, 0.4f}, 6);
        AddBox("far", {6, 0}, 6);
        AddBox("e2", {-0.7f, -0.3f}, 6);
        GameObject& gem = Make("gem", {0.1f, -0.9f}, 9);
        gem.Add<CircleCollider2D>(0.2f, Vec2{}, true);
        AddBox("e3", {-0.2f, 0.8f}, 7);
        // Sits right at the centre of the queries, so nothing but its disabled state keeps it out
        // of the results.
        AddBox("off", {0, 0}, 6).Get<Collider>()->SetEnabled(false);
        Step(1);
    }
    GameObject& AddBox(std::string name, Vec2 at, int layer) {
        GameObject& o = Make(std::move(name), at, layer);
        MakeMoving(o);
        o.Add<BoxCollider2D>(Vec2{0.3f, 0.3f});
        o.Add<test::Walker>(Vec2{});  // the game keeps setting its position
        return o;
    }
    // The default radius takes in the whole group: the gem's centre is the farthest, about 0.91
    // from the origin.
    std::vector<std::string> Query(LayerMask layers, float radius = 1.2f) {
        return Names(OverlapCircle({0, 0}, radius, layers));
    }
};

TEST_F(QueryTest, FindsCollidersOnTheMaskedLayersInCreationOrder) {
    EXPECT_EQ(Query(kAllLayers), (List{"e1", "e2", "gem", "e3"})) << "triggers count, disabled ones do not";
    EXPECT_EQ(Query(LayerBit(6)), (List{"e1", "e2"}));
    EXPECT_EQ(Query(LayerBit(6) | LayerBit(7)), (List{"e1", "e2", "e3"}));
    EXPECT_EQ(Query(LayerBit(9)), (List{"gem"}));
    EXPECT_TRUE(Query(kNoLayers).empty());
    // The nearest enabled shape is e1, whose closest corner (0.35, 0.25) is about 0.43 away, so a
    // radius of 0.1 reaches nothing.
    EXPECT_TRUE(Query(kAllLayers, 0.1f).empty());
    EXPECT_EQ(Names(OverlapCircle({6, 0}, 0, kAllLayers)), (List{"far"})) << "a point inside a shape";
}

TEST_F(QueryTest, SeesThisFramesChangesOfTheSceneButNotOfPositions) {
    GameObject& late = Make("late", {0.3f, -0.3f}, 6);
    late.Add<CircleCollider2D>(0.1f);
    // No step runs between this call and the query, so e1 must drop out as soon as its destruction
    // is asked for.
    scene().Destroy(*scene().Find("e1"));
    EXPECT_EQ(Query(LayerBit(6)), (List{"e2", "late"})) << "new colliders count at once, ones going do not";

    scene().Find("far")->SetPosition2D({0.5f, 0});
    EXPECT_EQ(Query(LayerBit(6)), (List{"e2", "late"})) << "bodies stay where the last step left them";
    Step(1);
    // "far" comes first although it arrived last: results follow creation, and it was made before
    // e2.
    EXPECT_EQ(Query(LayerBit(6)), (List{"far", "e2", "late"}));
}

TEST_F(QueryTest, TheOrderIsTheSameOnEveryRun) {
    // Names are kept rather than pointers, because the colliders found here belong to a scene that
    // the loop replaces.
    auto first = Query(kAllLayers);
    for (int i = 0; i < 2; ++i) {
        engine.LoadSceneNow(0);
        // The same scene again, built while other objects come and go.
        for (int j = 0; j < 5; ++j) {
            GameObject& noise = Make("noise", {0, 0});
            noise.Add<CircleCollider2D>();
            // Made and removed before the real objects, so an order that leaned on memory
            // addresses or reused slots could differ between rounds.
            scene().DestroyNow(noise);
        }
        AddBox("e1", {0.5f, 0.4f}, 6);
        AddBox("far", {6, 0}, 6);
        AddBox("e2", {-0.7f, -0.3f}, 6);
        Make("gem", {0.1f, -0.9f}, 9).Add<CircleCollider2D>(0.2f, Vec2{}, true);
        AddBox("e3", {-0.2f, 0.8f}, 7);
        // Three steps against the single one behind the first list: the order must not depend on
        // how long the world has run.
        Step(3);
        EXPECT_EQ(Query(kAllLayers), first);
    }
}

}  // namespace
}  // namespace hf
