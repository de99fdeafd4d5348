#include "platform/physics/crowd_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/random.h"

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

// What every search in a spread of boxes visits, in order.
std::vector<std::vector<uint32_t>> Visits(const CrowdGrid& grid) {
    std::vector<std::vector<uint32_t>> all;
    for (float x = -2; x <= 22; x += 1.7f)
        for (float y = -2; y <= 22; y += 2.3f) all.push_back(Near(grid, {x, y}, {x + 0.6f, y + 0.9f}));
    all.push_back(Near(grid, {-50, -50}, {50, 50}));
    return all;
}

// Mending the grid for a body that joins, loses its circle or leaves must leave it exactly as
// a rebuild would: the same circles found, in the same order, for every search.
TEST(CrowdGrid, AMendedGridSearchesAsARebuiltOne) {
    Random rng(11);
    std::vector<Vec2> centres;
    std::vector<float> radii;
    for (int i = 0; i < 300; ++i) {
        centres.push_back({rng.Range(0.0f, 20.0f), rng.Range(0.0f, 20.0f)});
        radii.push_back(i % 25 == 0 ? rng.Range(1.5f, 3.0f) : rng.Range(0.3f, 0.6f));
    }
    CrowdGrid mended;
    mended.Build(centres.data(), radii.data(), centres.size());
    int mends = 0, rebuilds = 0, joins = 0;
    while (centres.size() > 20) {
        const auto i = uint32_t(rng.Range(0, int(centres.size()) - 1));
        bool ok;
        const int what = rng.Range(0, 5);
        if (what == 0) {
            // A newcomer, now and then outside the box or larger than the rest.
            mended.Append();
            centres.push_back({rng.Range(-1.0f, 21.0f), rng.Range(-1.0f, 21.0f)});
            const float r = rng.Range(0, 9) == 0 ? rng.Range(1.5f, 4.0f) : rng.Range(0.3f, 0.6f);
            radii.push_back(r);
            ok = mended.File(uint32_t(centres.size() - 1), centres.back(), r);
            joins += ok;
        } else if (what <= 2) {
            ok = mended.Unfile(i, centres[i], radii[i]);
            radii[i] = 0;
        } else {
            const auto last = uint32_t(centres.size() - 1);
            ok = mended.Remove(i, centres[i], radii[i], last, centres[last], radii[last]);
            centres[i] = centres[last], radii[i] = radii[last];
            centres.pop_back(), radii.pop_back();
        }
        if (!ok) mended.Build(centres.data(), radii.data(), centres.size());
        ++(ok ? mends : rebuilds);
        CrowdGrid rebuilt;
        rebuilt.Build(centres.data(), radii.data(), centres.size());
        ASSERT_EQ(Visits(mended), Visits(rebuilt)) << "after " << mends << " mends and " << rebuilds << " rebuilds";
    }
    EXPECT_GT(mends, 3 * rebuilds) << "most changes are mended, not rebuilt";
    EXPECT_GT(joins, 20) << "newcomers inside the horde are filed";
}

}  // namespace
}  // namespace hf
