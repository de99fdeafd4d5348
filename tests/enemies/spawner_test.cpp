// The spawner: its clock and HUD text, the tier table's waves and mini-boss groups, the boss at
// minute 20, where things are placed on each level, and the trees.
#include "enemies/breakables.h"
#include "enemies/enemy_fixture.h"
#include "enemies/map_design_controller.h"
#include "platform/ui/text.h"
#include "run_end/end_game_controller.h"
#include "support/test_engine.h"

namespace hf {
namespace {

using test::EnemyTest;

// Adds to the enemy fixture a running spawner and the sums and clock text the tests compare. One
// step is 0.02 s throughout, so step counts stand for times: 2450 steps are 49 s.
class SpawnerTest : public EnemyTest {
protected:
    // The level running, the hero out of reach of the horde.
    void StartRunning(int level = 2) {
        // StartQuiet comes first because the spawner is then switched on by hand. The hero is made
        // invulnerable because his death would set timeScale to 0 and stop the countdowns the
        // tests wait for.
        StartQuiet(level);
        spawner->SetEnabled(true);
        movement->BeInvulnerable(1e9f);
    }
    int Alive() const { return EnemyMovement::AliveCount(); }
    // Adds up the objects of each name, so a name listed twice would be counted twice.
    int CountAll(const std::vector<std::string>& names) {
        int n = 0;
        for (const std::string& name : names) n += Count(name);
        return n;
    }
    std::string Clock() const { return spawner->minuteTmp->text + ":" + spawner->secondsTmp->text; }
};

// 59.99 s plus one step of 0.02 s is 60.01 s, which is shown as 60 before the minute turns; the
// turn comes in the next frame. The 260 steps after it are 5.2 s, hence 01:05.
TEST_F(SpawnerTest, TheMinuteTurnsOneFrameAfterSixtySecondsWhenTheClockReadsSixty) {
    StartRunning();
    spawner->seconds = 59.99f;
    Step();
    EXPECT_EQ(Clock(), "00:60");
    EXPECT_EQ(spawner->minutes, 0);
    Step();
    EXPECT_EQ(Clock(), "01:00") << "minutes and seconds change in the same frame";
    EXPECT_EQ(spawner->currentTier, 2);
    EXPECT_EQ(EndGameController::Instance->minutes, 1);
    Step(260);
    EXPECT_EQ(Clock(), "01:05");
    spawner->minutes = 12;
    spawner->seconds = 30;
    Step();
    EXPECT_EQ(Clock(), "12:30");
}

// Minutes are passed by calling MinutePassed rather than by waiting. The count in done carries
// over between the rows, so the row for minute 5 adds four calls to the first one, and the last
// row adds six to reach 25.
TEST_F(SpawnerTest, TheTierClimbsToNineteenByMinuteEighteenAndStays) {
    StartQuiet();
    struct {
        int minutes, tier;
    } expected[] = {{1, 2}, {5, 6}, {17, 18}, {18, 19}, {19, 19}, {25, 19}};
    int done = 0;
    for (auto e : expected) {
        for (; done < e.minutes; ++done) spawner->MinutePassed();
        EXPECT_EQ(spawner->currentTier, e.tier) << "minute " << e.minutes;
    }
    // A step of two from 18 passes over 19, the tier where the climb otherwise stops, and lands on
    // 20.
    spawner->currentTier = 18;
    spawner->tierUpPerMinute = 2;
    spawner->MinutePassed();
    EXPECT_EQ(spawner->currentTier, 20) << "tier 20 only by a jump from 18 or below";
}

// The 0.5 s left on the countdown is 25 steps. After 20 steps nothing has come, after 30 the first
// wave has. The next is due ten seconds later, near 10.5 s: 520 steps are 10.4 s and still too
// early, 535 are 10.7 s and past it.
TEST_F(SpawnerTest, TierFourteenFinishesTheShortCountdownThenSendsThirtyEveryTenSeconds) {
    StartRunning();
    spawner->currentTier = 13;
    spawner->enemySpawnTime = 0.5f;
    spawner->MinutePassed();
    ASSERT_EQ(spawner->currentTier, 14);
    int before = Alive();
    Step(20);
    EXPECT_EQ(Alive(), before) << "the running countdown is not reset";
    Step(10);
    EXPECT_EQ(Alive(), before + 30) << "thirty at once";
    Step(490);
    EXPECT_EQ(Alive(), before + 30) << "nothing more within ten seconds";
    Step(15);
    EXPECT_EQ(Alive(), before + 60);
}

TEST_F(SpawnerTest, TierSeventeenSendsOneGroupOfFourBeforeTierEighteenTurnsThemOff) {
    StartRunning();
    for (auto& tier : spawner->tierEnemies) tier.clear();  // only the mini-bosses come
    // Index 4 holds mini-boss tier 5, since the list counts from zero.
    const std::vector<std::string> tier5 = spawner->miniBossesTier[4];
    spawner->currentTier = 16;
    spawner->MinutePassed();
    ASSERT_EQ(spawner->currentTier, 17);
    Step(2450);  // 49 s
    EXPECT_EQ(CountAll(tier5), 0);
    Step(60);
    EXPECT_EQ(CountAll(tier5), 4) << "four of mini-boss tier 5 at 50 s";
    int before = Alive();
    // 2510 steps have run, 50.2 s; 600 more make 62.2 s, so the minute has turned and MinutePassed
    // has raised the tier to 18. The 2500 steps after that are another 50 s, time enough for a
    // second group if the switch had not held.
    Step(600);  // the minute turns at 60 s and tier 18 switches them off
    EXPECT_EQ(spawner->currentTier, 18);
    EXPECT_FALSE(spawner->canSpawnMiniBoss);
    Step(2500);
    EXPECT_EQ(Alive(), before);
}

// The boss comes with the twentieth call. Winding minutes back to 19 makes the count reach 20
// again, so it is canSpawnBoss, already false, that keeps a second one away.
TEST_F(SpawnerTest, TheBossComesOnceAtMinuteTwenty) {
    StartRunning();
    for (int m = 0; m < 19; ++m) spawner->MinutePassed();
    EXPECT_EQ(Count(spawner->boss), 0);
    spawner->MinutePassed();
    EXPECT_EQ(Count(spawner->boss), 1);
    EXPECT_FALSE(spawner->canSpawnBoss);
    spawner->MinutePassed();
    spawner->minutes = 19;
    spawner->MinutePassed();
    EXPECT_EQ(Count(spawner->boss), 1) << "never a second boss";
}

// Placement is random, so 200 enemies are tried on each level and each is destroyed at once. The
// hero stands away from the origin to tell distances measured from him from those measured from
// the middle of the map.
TEST_F(SpawnerTest, LevelOnePlacesInAStripAndLevelsTwoAndThreeInFourSectors) {
    for (int level : {1, 2, 3}) {
        StartQuiet(level);
        hero->SetPosition2D({40, 30});
        const float minX = spawner->minX, maxX = spawner->maxX, minY = spawner->minY, maxY = spawner->maxY;
        for (int i = 0; i < 200; ++i) {
            GameObject* e = spawner->SpawnEnemy(spawner->tierEnemies[0][0]);
            ASSERT_NE(e, nullptr) << "level " << level;
            Vec2 d = e->Position2D() - Vec2{40, 30};
            float ax = std::abs(d.x), ay = std::abs(d.y);
            if (level == 1) {
                EXPECT_TRUE(ax >= minX && ax <= maxX) << d.x;
                // The height is taken from the world's origin, not from the hero at y 30: the
                // strip does not move with him.
                EXPECT_LE(std::abs(e->Position2D().y), maxY) << "across the strip, not around the hero";
            } else {
                // The four sectors leave out the corners: an enemy more than minX to the side and
                // also more than minY up or down fits neither case and fails.
                bool sideways = ax >= minX && ax <= maxX && ay <= minY;
                bool upDown = ax <= minX && ay >= minY && ay <= maxY;
                EXPECT_TRUE(sideways || upDown) << "level " << level << " at " << d.x << ", " << d.y;
            }
            scene().DestroyNow(*e);
        }
        if (level == 1) {
            // One call from minute 19 reaches 20 and brings the boss without playing the time.
            spawner->minutes = 19;
            spawner->MinutePassed();
            GameObject* boss = scene().Find(spawner->boss);
            ASSERT_NE(boss, nullptr);
            EXPECT_GE(boss->Position2D().x - 40, minX) << "level 1's boss comes from the right";
        }
    }
}

// The strip is one chunk high and the hero may walk almost to its edge; the horde must still
// come from above and below the hero there, across the whole strip.
TEST_F(SpawnerTest, LevelOnesBandSpansTheStripsHeight) {
    StartQuiet(1);
    const float half = MapDesignController::kChunkSize / 2;
    EXPECT_FLOAT_EQ(spawner->maxY, half);
    const float edge = movement->groundHalfHeight;
    ASSERT_GT(edge, half - 2) << "the hero walks to the strip's edge";
    // As the edge is less than two units below the strip's top, fewer than seven units lie above
    // the hero. That is why a handful above him is enough, while more than half of the 200 must
    // fall below.
    const float heroY = edge - 5;  // near the edge, well beyond the old band of +-10
    hero->SetPosition2D({0, heroY});
    int above = 0, below = 0;
    // Starts at the top of the strip so that the placements can only lower it.
    float lowest = half;
    for (int i = 0; i < 200; ++i) {
        GameObject* e = spawner->SpawnEnemy(spawner->tierEnemies[0][0]);
        ASSERT_NE(e, nullptr);
        const float y = e->Position2D().y;
        EXPECT_LE(std::abs(y), half);
        (y > heroY ? above : below) += 1;
        lowest = std::min(lowest, y);
        scene().DestroyNow(*e);
    }
    EXPECT_GT(above, 5) << "some come from above the hero";
    EXPECT_GT(below, 100) << "most of the strip lies below a hero near its upper edge";
    EXPECT_LT(lowest, -half / 2) << "the band reaches the far half of the strip";
}

// Each call places one prop, and a tree only while treeNumber is below the maximum: five calls
// give five props but two trees.
TEST_F(SpawnerTest, TreesStayUnderTheirNumberAndABrokenTreeMakesRoom) {
    StartQuiet(2);
    spawner->maxTreeNumber = 2;
    for (int i = 0; i < 5; ++i) spawner->SpawnBreakable();
    EXPECT_EQ(CountAll(spawner->trees), 2);
    EXPECT_EQ(CountAll(spawner->breakables), 5);
    EXPECT_EQ(spawner->treeNumber, 2);
    Step();
    GameObject* tree = scene().Find(spawner->trees[0]);
    ASSERT_NE(tree, nullptr);
    tree->Get<Breakables>()->TakeDamage(1e6f);
    // The number falls as soon as the tree breaks, before the next step. The step after it lets
    // the broken tree leave the scene, so the count of two at the end is one old tree and one new.
    EXPECT_EQ(spawner->treeNumber, 1);
    Step();
    spawner->SpawnBreakable();
    EXPECT_EQ(CountAll(spawner->trees), 2);
}

// A spawner on a scene that is not a level: the clock runs, nothing comes, the boss flag clears.
class BareSpawnerTest : public test::EngineTest {};

// The registered templates have empty setups, so anything spawned would still show as one more
// object. The hero and the spawner are created before the count is taken. Twenty calls reach the
// boss minute, where the flag clears although no boss is placed.
TEST_F(BareSpawnerTest, OutsideTheLevelsTheClockRunsButNothingIsPlaced) {
    // Were anything placed, these would make objects.
    for (const char* name : {"l1_slime", "Pot", "l1_boss"}) engine.templates.Register(name, [](GameObject&) {});
    GameObject& hero = scene().CreateObject("hero");
    hero.tag = "Player";
    Spawner& spawner = scene().CreateObject("Spawner").Add<Spawner>();
    spawner.tierEnemies[0] = {"l1_slime"};
    spawner.breakables = {"Pot"};
    spawner.boss = "l1_boss";
    size_t objects = scene().ObjectCount();
    Step(400);  // 8 s: past the first wave and the first prop
    for (int m = 0; m < 20; ++m) spawner.MinutePassed();
    Step();
    EXPECT_EQ(scene().ObjectCount(), objects);
    EXPECT_GT(spawner.seconds, 0);
    EXPECT_EQ(spawner.minutes, 20);
    EXPECT_FALSE(spawner.canSpawnBoss);
}

}  // namespace
}  // namespace hf
