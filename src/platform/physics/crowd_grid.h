#pragma once
// Uniform grids over the crowd's circles, rebuilt after each change by a counting sort. A circle
// is filed in the cell of its centre, and a search reaches as far beyond its box as the largest
// circle filed, so it finds whatever overlaps the box. The few largest circles (one in twenty:
// mini-bosses, bosses) go into a second, coarser grid, so the small fry keep small cells.
//
// A grid covers the box around its circles, so an endless map costs nothing; a crowd spread too
// far for a small grid gets larger cells instead.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace hf {

class CrowdGrid {
public:
    // Files circles 0..count-1. Circles with radius 0 (no shape) are left out.
    void Build(const Vec2* centres, const float* radii, size_t count);

    // A body that joins, loses its circle or leaves costs no rebuild when the grid can be
    // mended to stand exactly as a rebuild would leave it (same split, boxes and cells, same
    // order in each cell). They answer false, and change nothing, when it cannot: build again
    // then.
    // `c` and `r` are the circle's centre and radius as filed.
    //   Circle i is no longer filed (its radius became 0).
    bool Unfile(uint32_t i, Vec2 c, float r);
    //   Circle `gone` leaves and the last one, `last` (centre lastC, radius lastR), takes its
    //   number, as the crowd's arrays do on a removal.
    bool Remove(uint32_t gone, Vec2 c, float r, uint32_t last, Vec2 lastC, float lastR);
    //   A new last circle with no shape yet, as a body joins the crowd: a rebuild would leave it
    //   out, so nothing is filed.
    void Append() { radii_.push_back(0); }
    //   Circle i, not filed, gets its circle (a joining body's shape): most land inside the
    //   horde, where the grid keeps its shape.
    bool File(uint32_t i, Vec2 c, float r);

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
        Vec2 high;                        // the box's upper corner (origin is the lower)
        double needed = 0;                // cells the box would take at the reach's size
        std::vector<uint32_t> cellStart;  // rows × columns + 1
        std::vector<uint32_t> sorted;     // circles by cell, by index within a cell
        std::vector<uint32_t> cellOf, fill;

        void Build(const Vec2* centres, const float* radii, const std::vector<uint32_t>& members);
        // Whether taking out a member at c with radius r leaves the box, reach and cell size
        // as they are; then Erase takes it out.
        bool KeepsShapeWithout(Vec2 c, float r) const;
        bool Erase(uint32_t i, Vec2 c);  // false if it is not filed where c says
        bool StrictlyInside(Vec2 c) const;  // inside the box, off its edges
        // The same for adding a member at c with radius r; then Insert files it.
        bool KeepsShapeWith(Vec2 c, float r) const;
        void Insert(uint32_t i, Vec2 c);
        // A member's number changes; it stays in its cell, in number order there.
        void Renumber(uint32_t from, uint32_t to, Vec2 c);
        // The most cells a grid of `members` circles may take before its cells grow.
        static double CellBudget(size_t members) { return double(std::max<size_t>(4096, members * 4)); }
        size_t CellAt(Vec2 c) const { return size_t(CellY(c.y)) * size_t(columns) + size_t(CellX(c.x)); }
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

    // Whether the split stays where it is without a circle of radius r; then Forget takes it
    // out of the split's lists.
    bool KeepsSplitWithout(float r) const;
    void Forget(uint32_t i, float r);
    bool KeepsSplitWith(float r) const;

    Level fine_, coarse_;
    std::vector<float> radii_;  // what the split was worked out from
    std::vector<float> sizes_;
    std::vector<uint32_t> small_, large_;
    float cut_ = 0;                          // the largest radius of the fine grid
    size_t filed_ = 0, below_ = 0, at_ = 0;  // circles filed; of them, below the cut and at it
};

}  // namespace hf
