#pragma once
// Every sprite of the game packed into one atlas (more pages only if it outgrows one), with a
// white silhouette of each frame for the hit flash and a few generated pictures: a white block
// for plain quads and lines, the placeholder for missing sprites, and the overlay gradients.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite_file.h"

namespace hf {

constexpr float kPixelsPerUnit = 16.0f;

// A rectangle of atlas pixels on one page.
struct AtlasRect {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

struct SpriteFrame {
    AtlasRect image;
    AtlasRect silhouette;  // same shape, every visible pixel white
};

struct Sprite {
    std::string name;
    int width = 0, height = 0;  // pixels
    Vec2 pivot;                 // pixels, x from the left, y from the top
    std::vector<SpriteFrame> frames;
    std::string origin;  // "file:line"
    bool placeholder = false;

    int FrameCount() const { return int(frames.size()); }
    // Natural size in world units (16 pixels per unit).
    Vec2 WorldSize() const { return {width / kPixelsPerUnit, height / kPixelsPerUnit}; }
    const SpriteFrame& Frame(int index) const;  // wraps out-of-range indexes
};

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
};

class SpriteAtlas {
public:
    SpriteAtlas();

    // Reads every *.sprite below `dir` (in name order) and packs them. On a malformed file or a
    // duplicate name, returns false with a message naming the file and line; the atlas then keeps
    // only what was packed before.
    bool LoadDirectory(const std::string& dir, std::string* error);
    // Adds parsed sprites (tests build atlases from text this way).
    bool Add(const std::vector<SpriteDef>& defs, std::string* error);
    bool AddText(std::string_view text, std::string_view fileName, std::string* error);

    // The sprite, or nullptr.
    const Sprite* Find(std::string_view name) const;
    // The sprite, or the placeholder (logged once per missing name).
    const Sprite& Get(std::string_view name) const;
    const Sprite& Placeholder() const { return *placeholder_; }
    size_t SpriteCount() const { return byName_.size(); }

    // Generated pictures.
    const AtlasRect& WhiteBlock() const { return white_; }
    // The inside of the white block: flat colour that no filtering can blend with a neighbour.
    AtlasRect FlatTexel() const { return {white_.page, white_.x + 1, white_.y + 1, white_.w - 2, white_.h - 2}; }
    const AtlasRect& Vignette() const { return vignette_; }
    const AtlasRect& Glow() const { return glow_; }

    const std::vector<AtlasPage>& Pages() const { return pages_; }
    // Rises whenever pixels change, so a GPU copy knows to upload again.
    uint32_t Generation() const { return generation_; }

    // Opacity 0..1 of a frame's pixel (x from the left, y from the top); 0 outside.
    float AlphaAt(const Sprite& sprite, int frame, int x, int y) const;

private:
    AtlasRect Allocate(int w, int h);
    void Blit(const AtlasRect& at, const std::vector<Rgba>& pixels, bool silhouette);
    const Sprite& Store(Sprite sprite);
    void MakeGenerated();

    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 1;
    std::vector<AtlasPage> pages_;
    // Shelf packing: the current shelf's top, height and filled width on the last page.
    int shelfY_ = 0, shelfH_ = 0, shelfX_ = 0;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, const Sprite*, NameHash, std::equal_to<>> byName_;
    const Sprite* placeholder_ = nullptr;
    AtlasRect white_, vignette_, glow_;
    uint32_t generation_ = 1;
};

}  // namespace hf
