// A picture of a shrine visit for a person to look at: the hero inside a shrine of two colours,
// with a swiftness potion running too, so five buff lines stand under the item slots; then
// beside it, its glow gone; then a shrine on each of the other levels. Runs only when
// HF_SHRINE_SHOTS names a folder (and a display is there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "hero/char_movement.h"
#include "hero/shrine_buffer.h"
#include "platform/core/scene.h"
#include "scenes/level/shrines.h"
#include "support/bot_game.h"
#include "weapons/granted_weapon_run.h"

namespace hf {
namespace {

TEST(ShrineSnapshot, AHeroInsideAShrineOfTwoColours) {
    const std::string dir = test::AskedFolder("HF_SHRINE_SHOTS");
    if (dir.empty()) GTEST_SKIP() << "set HF_SHRINE_SHOTS (and a display) to write the picture";
    test::WindowedLevel level(dir);
    ASSERT_TRUE(level.Ok());
    GameObject& hero = level.Hero();
    ShrineBuffer* chosen =
        BuildShrine(level.engine.ActiveScene(), nullptr, hero.Position2D() + Vec2{-3, 2}, {true, true, false, false})
            .Get<ShrineBuffer>();
    hero.SetPosition2D(chosen->Position2D() + Vec2{0.6f, -1.2f});
    level.Step(2);
    hero.Get<CharMovement>()->SpeedUp(0.5f, 8);
    level.Step(40);
    EXPECT_TRUE(chosen->HeroInside());
    level.Shot("shrine_visit");
    hero.SetPosition2D(chosen->Position2D() + Vec2{4, -2});
    level.Step(40);
    EXPECT_FALSE(chosen->HeroInside());
    level.Shot("shrine_left");

    // The other two levels' grounds, with the hero in the shrine nearest to the start.
    for (int other : {2, 3}) {
        level.engine.LoadSceneNow(other);
        level.Step(2);
        ShrineBuffer* nearest = nullptr;
        for (ShrineBuffer* s : level.engine.ActiveScene().FindComponents<ShrineBuffer>())
            if (!nearest || s->Position2D().Length() < nearest->Position2D().Length()) nearest = s;
        ASSERT_NE(nearest, nullptr);
        level.Hero().SetPosition2D(nearest->Position2D() + Vec2{0.3f, -0.8f});
        level.Step(40);
        level.Shot("shrine_level" + std::to_string(other));
    }
}

// How often the autoplayer meets a shrine: HF_SHRINE_RUNS=1 plays five minutes on each level,
// seeds 1 to 3, and prints the meetings (a shrine comes into the camera's view, 26.7 by 15
// units, after half a minute or more out of it), the longest time with no shrine in view, and
// the visits.
struct ShrineTally {
    int meetings = 0, visits = 0;
    float longestWait = 0;
    Vec2 low, high;  // where the hero went
};

ShrineTally PlayAndCountShrines(int levelNumber, uint64_t seed, float seconds) {
    test::BotGame game(seed, levelNumber);
    Engine& engine = game.engine;
    ShrineTally tally;
    std::map<const ShrineBuffer*, float> lastSeen;
    float lastInView = 0;
    bool wasInside = false;
    for (float t = 0; t < seconds && engine.ActiveSceneIndex() == levelNumber; t += 1.0f / 60) {
        engine.Frame(1.0f / 60);
        GameObject* hero = engine.ActiveScene().FindWithTag("Player");
        if (!hero) break;
        const Vec2 at = hero->Position2D();
        tally.low = {std::min(tally.low.x, at.x), std::min(tally.low.y, at.y)};
        tally.high = {std::max(tally.high.x, at.x), std::max(tally.high.y, at.y)};
        bool inside = false;
        for (ShrineBuffer* s : engine.ActiveScene().FindComponents<ShrineBuffer>()) {
            inside = inside || s->HeroInside();
            const Vec2 d = s->Position2D() - at;
            if (std::abs(d.x) > 13.3f || std::abs(d.y) > 7.5f) continue;
            auto seen = lastSeen.find(s);
            if (seen == lastSeen.end() || t - seen->second > 30) ++tally.meetings;
            tally.longestWait = std::max(tally.longestWait, t - lastInView);
            lastInView = t;
            lastSeen[s] = t;
        }
        if (inside && !wasInside) ++tally.visits;
        wasInside = inside;
    }
    tally.longestWait = std::max(tally.longestWait, seconds - lastInView);
    return tally;
}

TEST(ShrineBotRun, HowOftenTheBotMeetsAShrine) {
    if (test::AskedFolder("HF_SHRINE_RUNS").empty()) GTEST_SKIP() << "set HF_SHRINE_RUNS=1 to play the runs";
    for (int level = 1; level <= 3; ++level)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            const ShrineTally t = PlayAndCountShrines(level, seed, 300);
            std::printf(
                "level %d seed %d: %d shrines met, longest without one in view %.0f s, %d visits; x %.0f to %.0f, y "
                "%.0f to %.0f\n",
                level, int(seed), t.meetings, t.longestWait, t.visits, t.low.x, t.high.x, t.low.y, t.high.y);
        }
}

}  // namespace
}  // namespace hf
