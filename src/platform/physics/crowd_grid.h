#pragma once
// A uniform grid over the crowd's circles, rebuilt after each change by one counting sort. A
// circle is filed in the cell of its centre; the cell is at least as wide as the largest circle
// it holds, so whatever touches a circle lies in the 3 × 3 cells around it. Circles too large
// for a cell (bosses) are kept apart in a short list that every search also reads.
//
// The grid covers the box around the circles, so an endless map costs nothing; a crowd spread
// too far for a small grid gets larger cells instead.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace hf {

class CrowdGrid {
public:
    // Files circles 0..count-1. Circles with radius 0 (no shape) are left out.
    void Build(const Vec2* centres, const float* radii, size_t count, float cellSize);

    // Calls visit(i) for every filed circle whose cell lies within `reach` of the box
    // [lo, hi], and for every large one; in a fixed order (cells row by row, then each cell's
    // circles by index, then the large ones by index). visit may return false to stop.
    template <class Visit>
    void ForEachNear(Vec2 lo, Vec2 hi, const Visit& visit) const;

    // The largest radius among the circles in cells (what a search must reach beyond its box).
    float CellReach() const { return cellReach_; }
    bool Empty() const { return sorted_.empty() && large_.empty(); }

private:
    int CellX(float x) const;
    int CellY(float y) const;

    Vec2 origin_;
    float cell_ = 1, inverseCell_ = 1;
    int columns_ = 0, rows_ = 0;
    float cellReach_ = 0;
    std::vector<uint32_t> cellOf_;     // per circle; ~0u when not in a cell
    std::vector<uint32_t> cellStart_;  // rows × columns + 1
    std::vector<uint32_t> sorted_;     // circles by cell, by index within a cell
    std::vector<uint32_t> large_;      // circles too large for a cell
    std::vector<uint32_t> scratch_;
};

template <class Visit>
void CrowdGrid::ForEachNear(Vec2 lo, Vec2 hi, const Visit& visit) const {
    if (columns_ > 0) {
        const int x0 = CellX(lo.x - cellReach_), x1 = CellX(hi.x + cellReach_);
        const int y0 = CellY(lo.y - cellReach_), y1 = CellY(hi.y + cellReach_);
        for (int y = y0; y <= y1; ++y) {
            const uint32_t* row = cellStart_.data() + size_t(y) * size_t(columns_);
            for (uint32_t k = row[x0], end = row[x1 + 1]; k < end; ++k)
                if (!visit(sorted_[k])) return;
        }
    }
    for (uint32_t i : large_)
        if (!visit(i)) return;
}

}  // namespace hf
