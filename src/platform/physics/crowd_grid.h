#pragma once
// Uniform grids over the crowd's circles, rebuilt after each change by a counting sort. A circle
// is filed in the cell of its centre, and a search reaches as far beyond its box as the largest
// circle filed, so it finds whatever overlaps the box. The few largest circles (one in twenty:
// mini-bosses, bosses) go into a second, coarser grid, so the small fry keep small cells.
//
// A grid covers the box around its circles, so an endless map costs nothing; a crowd spread too
// far for a small grid gets larger cells instead.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace hf {

class CrowdGrid {
public:
    // Files circles 0..count-1. Circles with radius 0 (no shape) are left out.
    void Build(const Vec2* centres, const float* radii, size_t count);

    // Calls visit(i) for every filed circle that may overlap the box [lo, hi], in a fixed order
    // (the fine grid's cells row by row, each cell's circles by index, then the coarse grid's).
    template <class Visit>
    void ForEachNear(Vec2 lo, Vec2 hi, const Visit& visit) const {
        fine_.ForEachNear(lo, hi, visit);
        coarse_.ForEachNear(lo, hi, visit);
    }

private:
    struct Level {
        Vec2 origin;
        float cell = 1, inverseCell = 1;
        int columns = 0, rows = 0;
        float reach = 0;                  // the largest radius filed
        std::vector<uint32_t> cellStart;  // rows × columns + 1
        std::vector<uint32_t> sorted;     // circles by cell, by index within a cell
        std::vector<uint32_t> cellOf, fill;

        void Build(const Vec2* centres, const float* radii, const std::vector<uint32_t>& members);
        int CellX(float x) const { return Clamp(std::floor((x - origin.x) * inverseCell), columns); }
        int CellY(float y) const { return Clamp(std::floor((y - origin.y) * inverseCell), rows); }
        // Far off (or not a number) lands in the edge cells.
        static int Clamp(float c, int count) { return !(c > 0) ? 0 : (c >= float(count - 1) ? count - 1 : int(c)); }
        template <class Visit>
        void ForEachNear(Vec2 lo, Vec2 hi, const Visit& visit) const {
            if (columns == 0) return;
            const int x0 = CellX(lo.x - reach), x1 = CellX(hi.x + reach);
            const int y0 = CellY(lo.y - reach), y1 = CellY(hi.y + reach);
            for (int y = y0; y <= y1; ++y) {
                const uint32_t* row = cellStart.data() + size_t(y) * size_t(columns);
                for (uint32_t k = row[x0], end = row[x1 + 1]; k < end; ++k) visit(sorted[k]);
            }
        }
    };

    // The circles with radius above zero, split at the size of one in twenty: small_ for the
    // fine grid, large_ for the coarse.
    void Split(const float* radii, size_t count);

    Level fine_, coarse_;
    std::vector<float> radii_;  // what the split was worked out from
    std::vector<float> sizes_;
    std::vector<uint32_t> small_, large_;
};

}  // namespace hf
