/*
 * Collects a frame's quads in emission order and works out the order and batches to draw them in.
 * Begin() resets the list, SetSource() names the emitter, and the Add calls append items, growing
 * the last run when the new item directly follows it. Finish() then sorts the runs, not the items,
 * and expands them into an index list and batches. Items never move in the sort, so the draw order
 * refers to them by index.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace hf {

namespace {
// Maps a float onto an unsigned integer with the same ordering.
uint32_t OrderedBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    // The bits of negative floats grow as the value falls, so they are inverted; the rest get the
    // top bit to land above them. -1 (0xBF800000) becomes 0x407FFFFF and 1 (0x3F800000) becomes
    // 0xBF800000.
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}
}  // namespace

void DrawList::Begin(const View& view, const SpriteAtlas* atlas) {
    view_ = view;
    atlas_ = atlas;
    Rect b = view.WorldBounds();
    // A margin keeps sprites that straddle the edge.
    cull_ = {b.x - 1, b.y - 1, b.w + 2, b.h + 2};
    items_.clear();
    runs_.clear();
    lastRunOpen_ = false;
    texts_.clear();
    order_.clear();
    batches_.clear();
    source_ = nullptr;
    serial_ = 0;
    sourceCount_ = 0;
}

void DrawList::SetSource(const void* source, uint64_t serial) {
    source_ = source;
    serial_ = serial;
    sourceCount_ = 0;
}

// The returned reference lasts only until the next add, which may move the vector's storage. The
// run has already taken its key, texture and blend, so changing those on the item does not re-sort
// or re-batch it.
DrawItem& DrawList::AddQuad(DrawSpace space, const Vec2 (&corners)[4], const AtlasRect& uv, Color color,
                            int sortingOrder, float sortY, DrawKind kind, BlendMode blend) {
    const Color32 c = Color32::From(color);
    // Built whole in place: a frame adds thousands of these.
    DrawItem& it = items_.emplace_back(DrawItem{
        .corners = {corners[0], corners[1], corners[2], corners[3]},
        .colors = {c, c, c, c},
        .u0 = float(uv.x),
        .v0 = float(uv.y),
        .u1 = float(uv.x + uv.w),
        .v1 = float(uv.y + uv.h),
        .texture = uv.page,
        .sortingOrder = sortingOrder,
        .sortY = sortY,
        .space = space,
        .blend = blend,
        .kind = kind,
        .source = source_,
    });
    const uint64_t key = SortKey(space, sortingOrder, sortY);
    // Serial above, count within the source below: the third item of serial 5 gets (5 << 24) | 2.
    // A different serial breaks the sequence and so starts a new run.
    const uint64_t seq = (serial_ << 24) | (sourceCount_++ & 0xFFFFFF);
    Run* last = lastRunOpen_ ? &runs_.back() : nullptr;
    if (last && !last->Text() && last->key == key && last->seq + last->count == seq && last->texture == uv.page &&
        last->blend == blend)
        ++last->count;
    else
        runs_.push_back({key, seq, uint32_t(items_.size() - 1), 1, uv.page, blend});
    lastRunOpen_ = true;
    return it;
}

uint64_t DrawList::SortKey(DrawSpace space, int sortingOrder, float sortY) {
    const uint64_t s = uint64_t(space) << 62;
    // The order is clamped and shifted to 0..2^30-1, so it fits bits 32 to 61, below the space;
    // order -1 becomes 536870911.
    const int64_t order = std::clamp<int64_t>(sortingOrder, -(1 << 29), (1 << 29) - 1) + (1 << 29);
    // Inverted so that a higher y gives a smaller key: y 2 gives 0x3FFFFFFF, y 1 gives 0x407FFFFF.
    // Other spaces ignore sortY.
    const uint64_t y = space == DrawSpace::World ? ~uint64_t(OrderedBits(sortY)) & 0xFFFFFFFFu : 0;
    return s | (uint64_t(order) << 32) | y;
}

static AtlasRect FlatTexel(const SpriteAtlas* atlas) {
    return atlas ? atlas->FlatTexel() : AtlasRect{};
}

DrawItem& DrawList::AddRect(DrawSpace space, Rect r, Color color, int sortingOrder, float sortY) {
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    return AddQuad(space, c, FlatTexel(atlas_), color, sortingOrder, sortY, DrawKind::Quad);
}

DrawItem& DrawList::AddLine(Vec2 a, Vec2 b, float widthA, float widthB, Color ca, Color cb, int sortingOrder) {
    Vec2 dir = (b - a).Normalized();
    // n is dir turned a quarter left: from (0, 0) to (2, 0) with width 1 the corners are (0,
    // -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
    Vec2 n{-dir.y, dir.x};
    Vec2 c[4] = {a - n * (widthA / 2), b - n * (widthB / 2), b + n * (widthB / 2), a + n * (widthA / 2)};
    DrawItem& it =
        AddQuad(DrawSpace::World, c, FlatTexel(atlas_), ca, sortingOrder, std::max(a.y, b.y), DrawKind::Line);
    it.colors[1] = it.colors[2] = Color32::From(cb);
    return it;
}

DrawItem& DrawList::AddText(DrawSpace space, Rect r, TextDraw&& text, int sortingOrder, float sortY) {
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    Color colour = text.style.color;
    texts_.push_back(std::move(text));
    DrawItem& it = AddQuad(space, c, AtlasRect{kTextTexture, 0, 0, 0, 0}, colour, sortingOrder, sortY, DrawKind::Text);
    it.textIndex = int(texts_.size()) - 1;
    return it;
}

// Tests the corners' bounding box, so a tilted quad just outside may still pass; touching the edge
// counts as visible.
bool DrawList::Visible(const Vec2 (&c)[4]) const {
    float minX = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
    float maxX = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
    float minY = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
    float maxY = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
    return maxX >= cull_.x && minX <= cull_.x + cull_.w && maxY >= cull_.y && minY <= cull_.y + cull_.h;
}

void DrawList::Finish() {
    // Runs are whole ranges of items, so sorting them in place keeps a later Finish() right;
    // the next item starts a run of its own.
    lastRunOpen_ = false;
    // std::sort is not stable, so seq settles equal keys.
    std::sort(runs_.begin(), runs_.end(),
              [](const Run& a, const Run& b) { return a.key != b.key ? a.key < b.key : a.seq < b.seq; });
    order_.clear();
    batches_.clear();
    for (const Run& r : runs_) {
        const DrawSpace space = DrawSpace(r.key >> 62);
        const DrawBatch* last = batches_.empty() ? nullptr : &batches_.back();
        // A text never joins, and nothing joins a text: no other item has its texture.
        const bool joins = last && !r.Text() && last->texture == r.texture && last->blend == r.blend &&
                           last->space == space;
        if (!joins) batches_.push_back({uint32_t(order_.size()), 0, r.texture, r.blend, space});
        batches_.back().count += r.count;
        for (uint32_t i = 0; i < r.count; ++i) order_.push_back(r.first + i);
    }
}

std::vector<const DrawItem*> DrawList::OfKind(DrawKind kind) const {
    std::vector<const DrawItem*> out;
    for (uint32_t i : order_)
        if (items_[i].kind == kind) out.push_back(&items_[i]);
    return out;
}

}  // namespace hf
