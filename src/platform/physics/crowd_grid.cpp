#include "platform/physics/crowd_grid.h"

#include <algorithm>
#include <cmath>

namespace hf {

void CrowdGrid::Build(const Vec2* centres, const float* radii, size_t count) {
    // Which circles go to which grid depends on the radii alone, and those seldom change
    // between two builds (a step builds twice): the split is worked out again only if they did.
    if (count != radii_.size() || !std::equal(radii, radii + count, radii_.begin())) {
        radii_.assign(radii, radii + count);
        Split(radii, count);
    }
    fine_.Build(centres, radii, small_);
    coarse_.Build(centres, radii, large_);
}

void CrowdGrid::Split(const float* radii, size_t count) {
    sizes_.clear();
    small_.clear();
    large_.clear();
    for (size_t i = 0; i < count; ++i)
        if (radii[i] > 0) sizes_.push_back(radii[i]);
    float cut = 0;
    if (!sizes_.empty()) {
        auto at = sizes_.begin() + std::ptrdiff_t((sizes_.size() - 1) * 19 / 20);
        std::nth_element(sizes_.begin(), at, sizes_.end());
        cut = *at;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!(radii[i] > 0)) continue;
        (radii[i] <= cut ? small_ : large_).push_back(uint32_t(i));
    }
}

void CrowdGrid::Level::Build(const Vec2* centres, const float* radii, const std::vector<uint32_t>& members) {
    columns = rows = 0;
    reach = 0;
    sorted.clear();
    if (members.empty()) return;
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (uint32_t i : members) {
        const Vec2 c = centres[i];
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        reach = std::max(reach, radii[i]);
    }
    cell = std::max(2 * reach, 1e-3f);
    // A crowd spread over a wide field gets larger cells rather than a huge, empty grid.
    const double most = double(std::max<size_t>(4096, members.size() * 4));
    const double needed = (double(hi.x - lo.x) / cell + 1) * (double(hi.y - lo.y) / cell + 1);
    if (needed > most) cell = float(double(cell) * std::sqrt(needed / most));
    inverseCell = 1 / cell;
    origin = lo;
    columns = int(std::floor((hi.x - lo.x) * inverseCell)) + 1;
    rows = int(std::floor((hi.y - lo.y) * inverseCell)) + 1;

    // Counting sort by cell; within a cell the circles keep their index order.
    cellStart.assign(size_t(columns) * size_t(rows) + 1, 0);
    cellOf.resize(members.size());
    for (size_t k = 0; k < members.size(); ++k) {
        const Vec2 c = centres[members[k]];
        cellOf[k] = uint32_t(CellY(c.y)) * uint32_t(columns) + uint32_t(CellX(c.x));
        ++cellStart[cellOf[k] + 1];
    }
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    sorted.resize(members.size());
    fill.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t k = 0; k < members.size(); ++k) sorted[fill[cellOf[k]]++] = members[k];
}

}  // namespace hf
