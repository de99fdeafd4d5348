/*
 * Reads small TOML texts held in the test and checks what the typed getters give back: tables and
 * array entries are reached by dotted keys, and a value that is absent or of the wrong kind yields
 * the caller's default. Each test silences the log first and turns it back on at its end.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/tuning.h"

namespace hf {
namespace {

TEST(Tuning, ReadsDottedKeysArraysAndDefaults) {
    Log::SetQuiet(true);
    auto t = Tuning::FromText(R"(
[hero]
maxHealth = 120
speed = 4.5
name = "Dovizaz"
levels = [1, 2.5, 3]
[[enemy]]
kind = "slime"
health = 10
[[enemy]]
kind = "bat"
)", "test.toml");
    ASSERT_TRUE(t->Ok());
    EXPECT_EQ(t->Float("hero.maxHealth", 0), 120) << "integers read as floats";
    EXPECT_EQ(t->Int("hero.maxHealth", 0), 120);
    EXPECT_EQ(t->Float("hero.speed", 0), 4.5f);
    EXPECT_EQ(t->Int("hero.speed", 7), 7) << "a float is not read as an int";
    EXPECT_EQ(t->String("hero.name", ""), "Dovizaz");
    EXPECT_EQ(t->Floats("hero.levels"), (std::vector<float>{1, 2.5f, 3}));
    EXPECT_EQ(t->Count("enemy"), 2u);
    EXPECT_EQ(t->String("enemy.1.kind", ""), "bat");
    // The second enemy has no health of its own, and the 10 of the first entry does not leak into
    // it.
    EXPECT_EQ(t->Int("enemy.1.health", -1), -1);
    EXPECT_EQ(t->Float("missing.key", 3), 3);
    Log::SetQuiet(false);
}

TEST(Tuning, AMalformedFileFallsBackToDefaults) {
    Log::SetQuiet(true);
    auto t = Tuning::FromText("[hero\nmaxHealth = ", "broken.toml");
    EXPECT_FALSE(t->Ok());
    EXPECT_EQ(t->Float("hero.maxHealth", 100), 100);
    const Tuning& missing = Tuning::Load("data/no_such_file.toml");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Int("x", 5), 5);
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace hf
