#include "platform/physics/crowd_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hf {
namespace {

std::vector<uint32_t> Near(const CrowdGrid& grid, Vec2 lo, Vec2 hi) {
    std::vector<uint32_t> found;
    grid.ForEachNear(lo, hi, [&](uint32_t i) {
        found.push_back(i);
        return true;
    });
    return found;
}

// A grid is built twice a step from the same radii; when a radius does change between two
// builds (a body loses its shape, a boss grows) the second build must follow it.
TEST(CrowdGrid, ARebuildFollowsRadiiThatChanged) {
    std::vector<Vec2> centres;
    std::vector<float> radii;
    for (int i = 0; i < 40; ++i) centres.push_back({float(i % 8), float(i / 8)}), radii.push_back(0.4f);
    CrowdGrid grid;
    grid.Build(centres.data(), radii.data(), centres.size());
    const Vec2 at = centres[9];
    std::vector<uint32_t> around = Near(grid, at, at);
    ASSERT_NE(std::find(around.begin(), around.end(), 9u), around.end());

    radii[9] = 0;  // the body left the crowd's shapes
    grid.Build(centres.data(), radii.data(), centres.size());
    around.erase(std::find(around.begin(), around.end(), 9u));
    EXPECT_EQ(Near(grid, at, at), around) << "the same neighbours without it";

    radii[39] = 6;  // one grows past the others: it reaches from the far corner
    grid.Build(centres.data(), radii.data(), centres.size());
    const std::vector<uint32_t> found = Near(grid, {0, 0}, {0, 0});
    EXPECT_EQ(found.back(), 39u) << "the large circle is filed in the coarse grid, searched last";
}

}  // namespace
}  // namespace hf
