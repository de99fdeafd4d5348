/*
 * Draws a chunk's tiles and decorations from its seed. OnStart scatters the decorations once and
 * stores them relative to the centre; tile variants are not stored but recomputed from column, row
 * and seed on each Emit. Both therefore follow the object when it moves, without changing their
 * pattern.
 */
#include "enemies/ground_tiles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/draw_list.h"

namespace hf {

namespace {
// Mixes the three inputs into repeatable, scattered bits; unsigned overflow simply wraps, so the
// result is well defined.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t seed) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}
}  // namespace

void GroundTiles::OnStart() {
    // Decorations are placed once, from the chunk's own seed, so every visit looks the same.
    Random r(seed);
    decorations_.clear();
    if (decor.empty()) return;
    for (int i = 0; i < decorCount; ++i) {
        // Keeps points one unit inside the edge: size 60 gives -29 to 29. The order of draws (x,
        // y, kind) fixes the layout, so changing it rearranges every chunk.
        Vec2 p{r.Range(-size / 2 + 1, size / 2 - 1), r.Range(-size / 2 + 1, size / 2 - 1)};
        decorations_.push_back({p, r.Range(0, int(decor.size()) - 1)});
    }
}

int GroundTiles::TileAt(int col, int row) const {
    // A single tile needs no choice, and would make the modulo below divide by zero.
    if (tiles.size() <= 1) return 0;
    // Mostly the plain tile, with the variants sprinkled in.
    uint32_t h = Hash(uint32_t(col), uint32_t(row), seed) % 100;
    if (h < 70) return 0;
    // With three tiles, a hash of 75 gives 1 + 75 % 2 = 2, and 80 gives 1.
    return 1 + int(h % uint32_t(tiles.size() - 1));
}

void GroundTiles::Emit(DrawList& list) {
    const SpriteAtlas* atlas = list.Atlas();
    if (!atlas || tiles.empty()) return;
    Vec2 centre = Position2D();
    Rect view = list.GetView().WorldBounds();
    const float half = size / 2;
    const int count = int(std::lround(size / tileSize));
    // Only the columns and rows the camera can see.
    int c0 = std::max(0, int(std::floor((view.x - (centre.x - half)) / tileSize)));
    // For a chunk of size 60 centred at 0 with tiles of 2, a view from -10 to 10 spans columns 10
    // to 20. A view wholly outside gives a first index above the last, and the loops draw nothing.
    int c1 = std::min(count - 1, int(std::floor((view.x + view.w - (centre.x - half)) / tileSize)));
    int r0 = std::max(0, int(std::floor((view.y - (centre.y - half)) / tileSize)));
    int r1 = std::min(count - 1, int(std::floor((view.y + view.h - (centre.y - half)) / tileSize)));
    std::vector<const Sprite*> sprites;
    for (const std::string& t : tiles) sprites.push_back(&atlas->Get(t));
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
            float x = centre.x - half + float(col) * tileSize, y = centre.y - half + float(row) * tileSize;
            Vec2 c[4] = {{x, y}, {x + tileSize, y}, {x + tileSize, y + tileSize}, {x, y + tileSize}};
            const Sprite* s = sprites[size_t(TileAt(col, row))];
            list.AddQuad(DrawSpace::World, c, s->Frame(0).image, Color::White(), sortingOrder, 0);
        }
    }
    for (const Decoration& d : decorations_) {
        const Sprite& s = atlas->Get(decor[size_t(d.kind)]);
        Vec2 sz = s.WorldSize();
        // Shifts the corner so that the sprite's pivot lands on the decoration's point.
        Vec2 p = centre + d.local - Vec2{s.pivot.x / kPixelsPerUnit, (s.height - s.pivot.y) / kPixelsPerUnit};
        Vec2 c[4] = {p, {p.x + sz.x, p.y}, {p.x + sz.x, p.y + sz.y}, {p.x, p.y + sz.y}};
        if (!list.Visible(c)) continue;
        list.AddQuad(DrawSpace::World, c, s.Frame(0).image, Color::White(), sortingOrder + 1, 0);
    }
}

}  // namespace hf
