// A number read with a range falls back to its default when the file holds nonsense.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/tuning.h"

namespace hf {

TEST(TuningRange, RejectsValuesOutsideTheRangeOrOfTheWrongKind) {
    auto t = Tuning::FromText("a = 2.5\nnan = nan\nbig = 1e30\nneg = -1.0\ntext = \"x\"\ni = 40\nj = 3\n", "test.toml");
    struct Case {
        const char* key;
        float expect;
    } cases[] = {{"a", 2.5f}, {"nan", 7}, {"big", 7}, {"neg", 7}, {"text", 7}, {"missing", 7}, {"j", 3}};
    for (const Case& c : cases) EXPECT_EQ(t->Float(c.key, 7, {0, 100}), c.expect) << c.key;
    EXPECT_EQ(t->Int("i", 9, {0, 31}), 9);
    EXPECT_EQ(t->Int("j", 9, {0, 31}), 3);
    EXPECT_EQ(t->Int("a", 9, {0, 31}), 9);  // not a whole number
}

}  // namespace hf
