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
    cut_ = cut;
    filed_ = sizes_.size();
    below_ = size_t(std::count_if(sizes_.begin(), sizes_.end(), [cut](float s) { return s < cut; }));
    at_ = size_t(std::count(sizes_.begin(), sizes_.end(), cut));
}

namespace {
// The cut is the size at place (n - 1) * 19 / 20 of the n sorted sizes: with `filed` sizes,
// `below` of them under the cut and `at` equal to it, it stays while that place still falls
// among the sizes equal to it.
bool CutStays(size_t filed, size_t below, size_t at) {
    const size_t place = (filed - 1) * 19 / 20;
    return below <= place && place < below + at;
}
}  // namespace

bool CrowdGrid::KeepsSplitWithout(float r) const {
    return filed_ >= 2 && CutStays(filed_ - 1, below_ - (r < cut_), at_ - (r == cut_));
}

bool CrowdGrid::KeepsSplitWith(float r) const {
    return filed_ >= 1 && CutStays(filed_ + 1, below_ + (r < cut_), at_ + (r == cut_));
}

void CrowdGrid::Forget(uint32_t i, float r) {
    std::vector<uint32_t>& members = r <= cut_ ? small_ : large_;
    members.erase(std::lower_bound(members.begin(), members.end(), i));
    --filed_;
    below_ -= r < cut_;
    at_ -= r == cut_;
}

bool CrowdGrid::Unfile(uint32_t i, Vec2 c, float r) {
    if (!(r > 0)) return true;  // it was not filed
    Level& level = r <= cut_ ? fine_ : coarse_;
    if (!KeepsSplitWithout(r) || !level.KeepsShapeWithout(c, r) || !level.Erase(i, c)) return false;
    Forget(i, r);
    radii_[i] = 0;
    return true;
}

bool CrowdGrid::Remove(uint32_t gone, Vec2 c, float r, uint32_t last, Vec2 lastC, float lastR) {
    if (!Unfile(gone, c, r)) return false;
    if (last != gone && lastR > 0) {
        // The last number is the largest: it stands last in its list and its cell.
        std::vector<uint32_t>& members = lastR <= cut_ ? small_ : large_;
        members.pop_back();
        members.insert(std::lower_bound(members.begin(), members.end(), gone), gone);
        (lastR <= cut_ ? fine_ : coarse_).Renumber(last, gone, lastC);
    }
    radii_[gone] = radii_[last];
    radii_.pop_back();
    return true;
}

bool CrowdGrid::File(uint32_t i, Vec2 c, float r) {
    if (!(r > 0) || i >= radii_.size() || radii_[i] != 0 || !KeepsSplitWith(r)) return false;
    const bool small = r <= cut_;
    Level& level = small ? fine_ : coarse_;
    if (!level.KeepsShapeWith(c, r)) return false;
    level.Insert(i, c);
    std::vector<uint32_t>& members = small ? small_ : large_;
    members.insert(std::lower_bound(members.begin(), members.end(), i), i);
    ++filed_;
    below_ += r < cut_;
    at_ += r == cut_;
    radii_[i] = r;
    return true;
}

bool CrowdGrid::Level::StrictlyInside(Vec2 c) const {
    return c.x > origin.x && c.x < high.x && c.y > origin.y && c.y < high.y;
}

bool CrowdGrid::Level::KeepsShapeWithout(Vec2 c, float r) const {
    // Strictly inside the box: the box is the same without it.
    if (sorted.size() < 2 || !(r < reach) || !StrictlyInside(c)) return false;
    const double most = CellBudget(sorted.size()), fewer = CellBudget(sorted.size() - 1);
    return most == fewer || needed <= fewer;
}

bool CrowdGrid::Level::KeepsShapeWith(Vec2 c, float r) const {
    if (sorted.empty() || !(r <= reach) || !StrictlyInside(c)) return false;
    const double most = CellBudget(sorted.size()), more = CellBudget(sorted.size() + 1);
    return most == more || needed <= most;
}

void CrowdGrid::Level::Insert(uint32_t i, Vec2 c) {
    const size_t cellIndex = CellAt(c);
    auto first = sorted.begin() + cellStart[cellIndex], end = sorted.begin() + cellStart[cellIndex + 1];
    sorted.insert(std::lower_bound(first, end, i), i);
    for (size_t k = cellIndex + 1; k < cellStart.size(); ++k) ++cellStart[k];
}

bool CrowdGrid::Level::Erase(uint32_t i, Vec2 c) {
    const size_t cellIndex = CellAt(c);
    auto first = sorted.begin() + cellStart[cellIndex], end = sorted.begin() + cellStart[cellIndex + 1];
    auto at = std::find(first, end, i);
    if (at == end) return false;
    sorted.erase(at);
    for (size_t k = cellIndex + 1; k < cellStart.size(); ++k) --cellStart[k];
    return true;
}

void CrowdGrid::Level::Renumber(uint32_t from, uint32_t to, Vec2 c) {
    const size_t cellIndex = CellAt(c);
    auto first = sorted.begin() + cellStart[cellIndex], end = sorted.begin() + cellStart[cellIndex + 1];
    auto at = std::find(first, end, from);
    if (at == end) return;
    auto place = std::lower_bound(first, at, to);
    std::move_backward(place, at, at + 1);
    *place = to;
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
    const double most = CellBudget(members.size());
    needed = (double(hi.x - lo.x) / cell + 1) * (double(hi.y - lo.y) / cell + 1);
    if (needed > most) cell = float(double(cell) * std::sqrt(needed / most));
    inverseCell = 1 / cell;
    origin = lo;
    high = hi;
    columns = int(std::floor((hi.x - lo.x) * inverseCell)) + 1;
    rows = int(std::floor((hi.y - lo.y) * inverseCell)) + 1;

    // Counting sort by cell; within a cell the circles keep their index order.
    cellStart.assign(size_t(columns) * size_t(rows) + 1, 0);
    cellOf.resize(members.size());
    for (size_t k = 0; k < members.size(); ++k) {
        const Vec2 c = centres[members[k]];
        cellOf[k] = uint32_t(CellAt(c));
        ++cellStart[cellOf[k] + 1];
    }
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    sorted.resize(members.size());
    fill.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t k = 0; k < members.size(); ++k) sorted[fill[cellOf[k]]++] = members[k];
}

}  // namespace hf
