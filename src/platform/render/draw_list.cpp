#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace hf {

namespace {
// Maps a float onto an unsigned integer with the same ordering.
uint32_t OrderedBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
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
    seqs_.clear();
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
    seqs_.push_back((serial_ << 24) | (sourceCount_++ & 0xFFFFFF));
    return it;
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

bool DrawList::Visible(const Vec2 (&c)[4]) const {
    float minX = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
    float maxX = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
    float minY = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
    float maxY = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
    return maxX >= cull_.x && minX <= cull_.x + cull_.w && maxY >= cull_.y && minY <= cull_.y + cull_.h;
}

void DrawList::Finish() {
    keys_.clear();
    keys_.reserve(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const DrawItem& it = items_[i];
        uint64_t space = uint64_t(it.space) << 62;
        int64_t order = std::clamp<int64_t>(it.sortingOrder, -(1 << 29), (1 << 29) - 1) + (1 << 29);
        uint64_t y = it.space == DrawSpace::World ? ~uint64_t(OrderedBits(it.sortY)) & 0xFFFFFFFFu : 0;
        keys_.push_back({space | (uint64_t(order) << 32) | y, seqs_[i], i});
    }
    std::sort(keys_.begin(), keys_.end(),
              [](const Key& a, const Key& b) { return a.key != b.key ? a.key < b.key : a.seq < b.seq; });
    order_.resize(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i) order_[i] = keys_[i].index;

    batches_.clear();
    for (uint32_t i = 0; i < order_.size(); ++i) {
        const DrawItem& it = items_[order_[i]];
        bool alone = it.kind == DrawKind::Text;
        if (batches_.empty() || alone || batches_.back().texture != it.texture || batches_.back().blend != it.blend ||
            batches_.back().space != it.space || items_[order_[i - 1]].kind == DrawKind::Text)
            batches_.push_back({i, 0, it.texture, it.blend, it.space});
        ++batches_.back().count;
    }
}

std::vector<const DrawItem*> DrawList::OfKind(DrawKind kind) const {
    std::vector<const DrawItem*> out;
    for (uint32_t i : order_)
        if (items_[i].kind == kind) out.push_back(&items_[i]);
    return out;
}

}  // namespace hf
