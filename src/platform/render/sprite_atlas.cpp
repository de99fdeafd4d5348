/*
 * Packs sprite pixels into pages and finds sprites by name. The constructor packs the generated
 * pictures first, so the placeholder exists before any lookup. LoadDirectory reads files, AddText
 * parses them, and Add reserves space and copies each frame in twice, as art and as a silhouette;
 * Store then keeps the sprite and indexes its name. Packing only moves forward, and space is not
 * given back.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/core/safe_file.h"

namespace hf {

namespace fs = std::filesystem;

const SpriteFrame& Sprite::Frame(int index) const {
    int n = int(frames.size());
    // The remainder keeps the sign of index, hence the correction below: with 4 frames, 5 gives 1
    // and -1 gives 3. The sprite needs at least one frame, since n is the divisor.
    index %= n;
    if (index < 0) index += n;
    return frames[size_t(index)];
}

SpriteAtlas::SpriteAtlas() {
    MakeGenerated();
}

// Reserves a rectangle on the last page, filling shelves from left to right. Each slot has a
// padding pixel on its left and top, so neighbours never touch: the 4x4 white block lands at (1,
// 1) and the 16x16 picture after it at (6, 1).
AtlasRect SpriteAtlas::Allocate(int w, int h) {
    const int pw = w + kPadding, ph = h + kPadding;
    // A full row opens a new shelf below the tallest slot of the current one.
    if (pages_.empty() || shelfX_ + pw > kPageSize) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (pages_.empty() || shelfY_ + ph > kPageSize) {
        AtlasPage page;
        page.width = kPageSize;
        page.height = 64;  // grows with its shelves, so a small game uploads a small texture
        page.pixels.assign(size_t(page.width * page.height), Rgba{});
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    AtlasPage& page = pages_.back();
    AtlasRect r{int(pages_.size()) - 1, shelfX_ + kPadding, shelfY_ + kPadding, w, h};
    shelfX_ += pw;
    shelfH_ = std::max(shelfH_, ph);
    int needed = shelfY_ + shelfH_ + kPadding;
    if (needed > page.height) {
        // Doubles until the shelf fits: the 64-pixel vignette makes a shelf of 65, needs 66 rows
        // and takes the page from 64 to 128.
        int grown = page.height;
        while (grown < needed) grown *= 2;
        // Only rows are added and the width is fixed, so packed pixels keep their index. The cap
        // matters when a shelf ends exactly at the page's foot: needed is then 2049 and doubling
        // gives 4096.
        page.pixels.resize(size_t(page.width * std::min(grown, kPageSize)), Rgba{});
        page.height = std::min(grown, kPageSize);
    }
    return r;
}

// Expects at least at.w * at.h pixels, row by row from the top.
void SpriteAtlas::Blit(const AtlasRect& at, const std::vector<Rgba>& pixels, bool silhouette) {
    AtlasPage& page = pages_[size_t(at.page)];
    for (int y = 0; y < at.h; ++y)
        for (int x = 0; x < at.w; ++x) {
            Rgba p = pixels[size_t(y * at.w + x)];
            // Alpha is kept, so the silhouette has the same shape and soft edges as the art.
            if (silhouette) p = {255, 255, 255, p.a};
            page.pixels[size_t((at.y + y) * page.width + at.x + x)] = p;
        }
    ++generation_;
}

const Sprite& SpriteAtlas::Store(Sprite sprite) {
    // Each sprite has its own allocation, so the pointers in byName_ and references handed out
    // survive growth of the vector.
    sprites_.push_back(std::make_unique<Sprite>(std::move(sprite)));
    const Sprite* s = sprites_.back().get();
    // The placeholder stays out of the index, so Find cannot return it and SpriteCount does not
    // include it.
    if (!s->placeholder) byName_[s->name] = s;
    return *s;
}

void SpriteAtlas::MakeGenerated() {
    std::vector<Rgba> white(16, Rgba{255, 255, 255, 255});
    white_ = Allocate(4, 4);
    Blit(white_, white, false);

    // Magenta and black checks: impossible to mistake for art.
    Sprite ph;
    ph.name = "<missing>";
    ph.width = ph.height = 16;
    ph.pivot = {8, 8};
    ph.placeholder = true;
    std::vector<Rgba> checks(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            checks[size_t(y * 16 + x)] = ((x / 4 + y / 4) % 2) ? Rgba{255, 0, 255, 255} : Rgba{0, 0, 0, 255};
    SpriteFrame f{Allocate(16, 16), Allocate(16, 16)};
    Blit(f.image, checks, false);
    Blit(f.silhouette, checks, true);
    ph.frames.push_back(f);
    placeholder_ = &Store(std::move(ph));

    // Radial ramps for the overlays: the vignette darkens towards the corners, the glow is
    // brightest in the middle.
    const int n = 64;
    std::vector<Rgba> vig(size_t(n * n)), glow(size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Maps pixel centres to -1..1; d is then 0 in the middle and close to 1 in the
            // corners.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            // Clear up to 0.45, then squared for a soft start: d = 0.725 gives v = 0.5 and an
            // alpha of 63.
            float v = Clamp01((d - 0.45f) / 0.55f);
            vig[size_t(y * n + x)] = {255, 255, 255, uint8_t(255 * v * v)};
            // Fades out at d = 1 / 1.4, about where the circle meets the edges, so the quad's
            // border does not show.
            float g = Clamp01(1 - d * 1.4f);
            glow[size_t(y * n + x)] = {255, 255, 255, uint8_t(255 * g * g)};
        }
    vignette_ = Allocate(n, n);
    Blit(vignette_, vig, false);
    glow_ = Allocate(n, n);
    Blit(glow_, glow, false);
}

bool SpriteAtlas::Add(const std::vector<SpriteDef>& defs, std::string* error) {
    for (const SpriteDef& d : defs) {
        // Store indexes each sprite at once, so this also catches a name repeated within defs.
        // Sprites added before the clash stay packed.
        if (auto it = byName_.find(d.name); it != byName_.end()) {
            if (error)
                *error = d.origin + ": sprite '" + Escaped(d.name) + "' is already defined at " + it->second->origin;
            return false;
        }
        Sprite s;
        s.name = d.name;
        s.width = d.width;
        s.height = d.height;
        s.pivot = {d.pivotX, d.pivotY};
        s.origin = d.origin;
        for (const auto& pixels : d.frames) {
            SpriteFrame f{Allocate(d.width, d.height), Allocate(d.width, d.height)};
            Blit(f.image, pixels, false);
            Blit(f.silhouette, pixels, true);
            s.frames.push_back(f);
        }
        Store(std::move(s));
    }
    return true;
}

bool SpriteAtlas::AddText(std::string_view text, std::string_view fileName, std::string* error) {
    SpriteFileResult parsed = ParseSpriteFile(text, fileName);
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return false;
    }
    return Add(parsed.sprites, error);
}

bool SpriteAtlas::LoadDirectory(const std::string& dir, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Warn("no sprite folder at ", dir, "; every sprite will show the placeholder");
        return true;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".sprite") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the packing, and which duplicate is reported,
    // the same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // A sprite file is a few kilobytes; 4 MiB of pixels would already be 32 MB of atlas.
        FileContents text = ReadRegularFile(file.string(), 4 << 20);
        if (text.status != FileRead::Ok) {
            if (error) *error = Escaped(file.string()) + ": cannot be read (" + text.error + ")";
            return false;
        }
        std::string shown = fs::relative(file, dir, ec).string();
        if (ec) shown = file.string();
        if (!AddText(text.bytes, "sprites/" + Escaped(shown), error)) return false;
    }
    return true;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    // NameHash and std::equal_to<> are transparent, so the lookup builds no temporary string.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const Sprite& SpriteAtlas::Get(std::string_view name) const {
    if (const Sprite* s = Find(name)) return *s;
    // An empty name gets the placeholder without a warning.
    if (!name.empty())
        Log::WarnOnce(std::string("missing sprite ") + std::string(name), "no sprite named '", Escaped(name),
                      "'; drawing the placeholder");
    return *placeholder_;
}

float SpriteAtlas::AlphaAt(const Sprite& sprite, int frame, int x, int y) const {
    // Checked before Frame is called, which would divide by zero on a sprite without frames.
    if (x < 0 || y < 0 || x >= sprite.width || y >= sprite.height || sprite.frames.empty()) return 0;
    const AtlasRect& r = sprite.Frame(frame).image;
    const AtlasPage& page = pages_[size_t(r.page)];
    return page.pixels[size_t((r.y + y) * page.width + r.x + x)].a / 255.0f;
}

}  // namespace hf
