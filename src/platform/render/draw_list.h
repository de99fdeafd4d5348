#pragma once
// Everything one frame draws, as plain data: the desktop backend turns it into batched
// SDL_RenderGeometry calls, headless runs keep it for tests to read.
//
// Order: world items by sorting order, then higher y first (so lower y is in front), then the
// order their components were created; then overlays on the camera's viewport; then the screen
// canvas items by canvas sorting order and emission order. A batch is a run of items sharing a
// texture, a blend mode and a space; each batch is one draw call.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/view.h"

namespace hf {

enum class DrawSpace : uint8_t {
    World,     // world units
    Viewport,  // 0..1 across the camera's viewport (overlays)
    Screen,    // screen canvas units (1920x1080 reference)
};

enum class BlendMode : uint8_t { Alpha, Additive, Multiply };

enum class DrawKind : uint8_t { Sprite, Flash, Quad, Line, Particle, Text, Overlay };

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 36;  // font pixel height at the reference canvas size
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = true;         // break lines at the rectangle's width (at spaces only)
    bool shrinkToFit = true;  // a text too big for its rectangle is drawn smaller...
    float minSize = 0;        // ...down to this size (0: a share of `size`, see MinTextSize)
    float outlineWidth = 0;   // reference pixels; 0 for none
    Color outlineColor = Color::Black();
    bool operator==(const TextStyle&) const = default;
};

struct TextDraw {
    std::string text;
    TextStyle style;
};

// Text is rasterized by the backend; its items name this texture and their text index.
constexpr int kTextTexture = -1;

// 104 bytes, with no padding but the byte after `kind`: a frame writes a thousand or more.
struct DrawItem {
    Vec2 corners[4];                       // bottom-left, bottom-right, top-right, top-left, in the item's space
    Color32 colors[4];                     // per corner
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas pixels: u0/v0 at the top-left corner's texel
    int texture = 0;                       // atlas page, or kTextTexture
    int textIndex = -1;                    // into DrawList::Texts() for text items
    int sortingOrder = 0;
    float sortY = 0;
    int frame = 0;  // sprites and flashes: the frame of `sprite` drawn
    DrawSpace space = DrawSpace::World;
    BlendMode blend = BlendMode::Alpha;
    DrawKind kind = DrawKind::Sprite;
    const Sprite* sprite = nullptr;  // sprites and flashes: what is drawn
    const void* source = nullptr;    // the component that emitted it

    Vec2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
    Color TintColor() const { return Color::Bytes(colors[0].r, colors[0].g, colors[0].b, colors[0].a); }
};
static_assert(sizeof(void*) != 8 || sizeof(DrawItem) == 104, "a field added or moved leaves a gap");

struct DrawBatch {
    uint32_t first = 0, count = 0;  // a range of Sorted()
    int texture = 0;
    BlendMode blend = BlendMode::Alpha;
    DrawSpace space = DrawSpace::World;
};

class DrawList {
public:
    // Starts a frame seen through `view`. World items wholly outside the view may be skipped by
    // their emitters (Visible()).
    void Begin(const View& view, const SpriteAtlas* atlas);
    const View& GetView() const { return view_; }
    const SpriteAtlas* Atlas() const { return atlas_; }
    // The colour behind the world inside the camera's viewport.
    void SetBackground(Color c) { background_ = c; }
    Color Background() const { return background_; }

    // Items that follow belong to this source; `serial` orders equal sort keys.
    void SetSource(const void* source, uint64_t serial);

    // A quad with corners bottom-left, bottom-right, top-right, top-left.
    DrawItem& AddQuad(DrawSpace space, const Vec2 (&corners)[4], const AtlasRect& uv, Color color, int sortingOrder,
                      float sortY, DrawKind kind = DrawKind::Quad, BlendMode blend = BlendMode::Alpha);
    // An axis-aligned rectangle of flat colour.
    DrawItem& AddRect(DrawSpace space, Rect r, Color color, int sortingOrder = 0, float sortY = 0);
    // A band from a to b, `width` world units wide (per end), its colour blending from ca to cb.
    DrawItem& AddLine(Vec2 a, Vec2 b, float widthA, float widthB, Color ca, Color cb, int sortingOrder);
    // A text inside a rectangle of the given space.
    DrawItem& AddText(DrawSpace space, Rect r, TextDraw&& text, int sortingOrder = 0, float sortY = 0);

    bool Visible(const Vec2 (&corners)[4]) const;

    // Sorts and splits into batches. Items added later need another Finish().
    void Finish();

    const std::vector<DrawItem>& Items() const { return items_; }  // emission order
    const std::vector<uint32_t>& Order() const { return order_; }  // indexes of Items(), draw order
    const DrawItem& Sorted(size_t i) const { return items_[order_[i]]; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }
    const std::vector<TextDraw>& Texts() const { return texts_; }
    size_t Size() const { return items_.size(); }

    // Items of one kind, in draw order (for tests and tools).
    std::vector<const DrawItem*> OfKind(DrawKind kind) const;

private:
    // Items that sort as one: added one after another by one source, with the same sort key,
    // texture and blend (a particle system's particles, a sprite and its flash). No other item
    // can sort between two of them, so the frame sorts and batches runs, not items.
    struct Run {
        uint64_t key;           // space, sorting order, then higher y first
        uint64_t seq;           // the first item's emission sequence
        uint32_t first, count;  // a range of items_
        int texture;  // kTextTexture: a text, a run and a batch of its own
        BlendMode blend;
        bool Text() const { return texture == kTextTexture; }
    };
    static uint64_t SortKey(DrawSpace space, int sortingOrder, float sortY);
    View view_;
    Color background_ = Color::Black();
    Rect cull_;
    const SpriteAtlas* atlas_ = nullptr;
    const void* source_ = nullptr;
    uint64_t serial_ = 0;
    uint32_t sourceCount_ = 0;
    std::vector<DrawItem> items_;
    std::vector<Run> runs_;
    bool lastRunOpen_ = false;  // the last run may grow (not after a Finish)
    std::vector<uint32_t> order_;
    std::vector<DrawBatch> batches_;
    std::vector<TextDraw> texts_;
};

}  // namespace hf
