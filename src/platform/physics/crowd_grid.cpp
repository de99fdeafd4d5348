#include "platform/physics/crowd_grid.h"

#include <algorithm>
#include <cmath>

namespace hf {

int CrowdGrid::CellX(float x) const {
    const float c = std::floor((x - origin_.x) * inverseCell_);
    return c <= 0 ? 0 : (c >= float(columns_ - 1) ? columns_ - 1 : int(c));
}

int CrowdGrid::CellY(float y) const {
    const float c = std::floor((y - origin_.y) * inverseCell_);
    return c <= 0 ? 0 : (c >= float(rows_ - 1) ? rows_ - 1 : int(c));
}

void CrowdGrid::Build(const Vec2* centres, const float* radii, size_t count, float cellSize) {
    cellOf_.assign(count, ~0u);
    sorted_.clear();
    large_.clear();
    columns_ = rows_ = 0;
    cellReach_ = 0;
    cell_ = std::max(cellSize, 1e-3f);
    const float largeDiameter = cell_;  // the cells may grow below; what counts as large does not
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    size_t filed = 0;
    for (size_t i = 0; i < count; ++i) {
        const float r = radii[i];
        if (!(r > 0)) continue;
        if (r * 2 > largeDiameter) {
            large_.push_back(uint32_t(i));
            continue;
        }
        const Vec2 c = centres[i];
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        cellReach_ = std::max(cellReach_, r);
        ++filed;
    }
    if (filed == 0) return;
    // A crowd spread over a wide field gets larger cells rather than a huge, empty grid.
    const double most = double(std::max<size_t>(4096, filed * 4));
    const double w = double(hi.x - lo.x), h = double(hi.y - lo.y);
    const double needed = (w / cell_ + 1) * (h / cell_ + 1);
    if (needed > most) cell_ = float(double(cell_) * std::sqrt(needed / most));
    inverseCell_ = 1 / cell_;
    origin_ = lo;
    columns_ = int(std::floor((hi.x - lo.x) * inverseCell_)) + 1;
    rows_ = int(std::floor((hi.y - lo.y) * inverseCell_)) + 1;

    // Counting sort by cell; within a cell the circles keep their index order.
    cellStart_.assign(size_t(columns_) * size_t(rows_) + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        const float r = radii[i];
        if (!(r > 0) || r * 2 > largeDiameter) continue;
        const uint32_t cell = uint32_t(CellY(centres[i].y)) * uint32_t(columns_) + uint32_t(CellX(centres[i].x));
        cellOf_[i] = cell;
        ++cellStart_[cell + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    sorted_.resize(filed);
    std::vector<uint32_t>& fill = scratch_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < count; ++i)
        if (cellOf_[i] != ~0u) sorted_[fill[cellOf_[i]]++] = uint32_t(i);
}

}  // namespace hf
