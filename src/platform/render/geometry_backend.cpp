/*
 * Draws a finished DrawList through an SDL renderer. Render() uploads the atlas pages when they
 * have changed, clears the window, fills the camera's viewport, then walks the batches in order:
 * quads become one SDL_RenderGeometry call per batch, texts go through the text cache in
 * DrawText(). Points pass through ToPixels(), which depends on the output height Render() stores
 * first. On the software renderer large quads are cut into a grid before they are queued.
 * SavePng() reads back whatever the renderer holds at that moment.
 */
#include "platform/render/geometry_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/render/png_file.h"

namespace hf {

namespace {
SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}
SDL_Color ToSdl(Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mix8 = [&](uint8_t x, uint8_t y) { return uint8_t(std::lround(mix(x, y))); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
             mix8(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// SDL's software renderer (2.26) fills a triangle with a 32-bit product of a texel coordinate and the
// triangle's doubled area in half pixels. A quad that is big on screen and samples far into an
// atlas page overflows it, and the renderer then reads outside the texture. The number of pieces
// along each side that keeps every piece's product in range; 0 when no sensible number does.
int SoftwarePieces(const SDL_Vertex (&c)[4], Vec2 pageSize) {
    constexpr double kLimit = double(1 << 30);  // half the int range, for SDL's rounding
    constexpr int kMaxPieces = 64;
    double ax = c[1].position.x - c[0].position.x, ay = c[1].position.y - c[0].position.y;
    double bx = c[3].position.x - c[0].position.x, by = c[3].position.y - c[0].position.y;
    // The cross product of two sides is twice the area of either triangle when the quad is a
    // parallelogram.
    double area = std::abs(ax * by - ay * bx);
    double texel = 0;
    for (const SDL_Vertex& v : c)
        texel = std::max({texel, double(v.tex_coord.x * pageSize.x), double(v.tex_coord.y * pageSize.y)});
    // Half pixels double both sides, hence the 4. A 1920x1080 quad reaching texel 2047 gives 4 *
    // 2073600 * 2048, about 15.8 times the limit. Cutting each side into n divides the area by n *
    // n, so the root, 3.98, rounds up to 4 pieces.
    double product = 4 * area * (texel + 1);
    if (product < kLimit) return 1;
    int pieces = int(std::ceil(std::sqrt(product / kLimit)));
    return pieces <= kMaxPieces ? pieces : 0;
}
}  // namespace

GeometryBackend::GeometryBackend(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {
    SDL_RendererInfo info;
    // A failed query counts as not software, and info is then not read.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The renderer is borrowed and must outlive this object, because destroying an SDL renderer frees
// its textures too.
GeometryBackend::~GeometryBackend() {
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
}

void GeometryBackend::Upload(const SpriteAtlas& atlas) {
    if (uploaded_ == atlas.Generation() && pages_.size() == atlas.Pages().size()) return;
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
    pages_.clear();
    pageSizes_.clear();
    for (const AtlasPage& page : atlas.Pages()) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        if (!t) {
            Log::WarnOnce("atlas texture", "cannot make the atlas texture: ", SDL_GetError());
        } else {
            SDL_UpdateTexture(t, nullptr, page.pixels.data(), page.width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        }
        // A failed page is kept as null so page numbers still match the atlas and the count check
        // above does not force a new upload each frame; Render() skips its batches.
        pages_.push_back(t);
        pageSizes_.push_back({float(page.width), float(page.height)});
    }
    uploaded_ = atlas.Generation();
}

// Returns window pixels with y down: at height 1080 a point 100 above the bottom comes out at 980.
Vec2 GeometryBackend::ToPixels(const DrawList& list, DrawSpace space, Vec2 p) const {
    const View& v = list.GetView();
    Vec2 s;
    switch (space) {
        case DrawSpace::World:
            s = v.WorldToScreen(p);
            break;
        case DrawSpace::Viewport: {
            Rect vp = v.ViewportPixels();
            s = {vp.x + p.x * vp.w, vp.y + p.y * vp.h};
            break;
        }
        case DrawSpace::Screen:
            s = v.CanvasToScreen(p);
            break;
    }
    return {s.x, outputHeight_ - s.y};  // SDL counts y downwards
}

int GeometryBackend::Render(const DrawList& list, const SpriteAtlas& atlas) {
    Upload(atlas);
    const View& view = list.GetView();
    outputHeight_ = view.screenSize.y;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // No blending, so the clear and the background overwrite the last frame. Whatever the viewport
    // leaves uncovered stays black unless a screen item draws there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Rect vp = view.ViewportPixels();
    // SDL wants the top edge: in a window 1080 high a viewport with y 0 and height 540 starts at
    // 540.
    SDL_Rect clip{int(std::lround(vp.x)), int(std::lround(outputHeight_ - vp.y - vp.h)), int(std::lround(vp.w)),
                  int(std::lround(vp.h))};
    Color32 bg = Color32::From(list.Background());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &clip);

    int calls = 0;
    for (const DrawBatch& b : list.Batches()) {
        // Canvas items may cover the whole window; world and overlay items stay inside the
        // camera's viewport.
        if (b.space == DrawSpace::Screen)
            SDL_RenderSetClipRect(renderer_, nullptr);
        else
            SDL_RenderSetClipRect(renderer_, &clip);
        if (b.texture == kTextTexture) {
            for (uint32_t i = 0; i < b.count; ++i) calls += DrawText(list, list.Sorted(b.first + i));
            continue;
        }
        if (b.texture < 0 || size_t(b.texture) >= pages_.size() || !pages_[size_t(b.texture)]) continue;
        SDL_Texture* tex = pages_[size_t(b.texture)];
        Vec2 ps = pageSizes_[size_t(b.texture)];
        vertices_.clear();
        indices_.clear();
        for (uint32_t i = 0; i < b.count; ++i) {
            const DrawItem& it = list.Sorted(b.first + i);
            // Corners start at the bottom-left while v0 is the top texel row, so the bottom pair
            // takes v1.
            const float us[4] = {it.u0, it.u1, it.u1, it.u0};
            const float vs[4] = {it.v1, it.v1, it.v0, it.v0};
            SDL_Vertex corners[4];
            for (int c = 0; c < 4; ++c) {
                Vec2 p = ToPixels(list, it.space, it.corners[c]);
                corners[c] = {{p.x, p.y}, ToSdl(it.colors[c]), {us[c] / ps.x, vs[c] / ps.y}};
            }
            int pieces = software_ ? SoftwarePieces(corners, ps) : 1;
            if (pieces == 0) {
                Log::WarnOnce("huge quad", "a quad too big for the software renderer is not drawn");
                continue;
            }
            AddQuad(corners, pieces);
        }
        // Set for each batch because batches with different blends can share a page texture.
        SDL_SetTextureBlendMode(tex, ToSdl(b.blend));
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++calls;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
    return calls;
}

void GeometryBackend::AddQuad(const SDL_Vertex (&corners)[4], int pieces) {
    // A grid of pieces x pieces quads, row by row from the bottom-left corner.
    int base = int(vertices_.size());
    for (int row = 0; row <= pieces; ++row) {
        float t = float(row) / float(pieces);
        SDL_Vertex left = Lerp(corners[0], corners[3], t), right = Lerp(corners[1], corners[2], t);
        for (int col = 0; col <= pieces; ++col) vertices_.push_back(Lerp(left, right, float(col) / float(pieces)));
    }
    for (int row = 0; row < pieces; ++row)
        for (int col = 0; col < pieces; ++col) {
            // With 2 pieces a row holds 3 vertices, so row 1, column 0 uses base + 3, + 4, + 6 and
            // + 7.
            int bl = base + row * (pieces + 1) + col, br = bl + 1, tl = bl + pieces + 1, tr = tl + 1;
            for (int k : {bl, br, tr, bl, tr, tl}) indices_.push_back(k);
        }
}

// Returns the number of copies made: 0 if nothing is drawn, 1 for the fill alone, 2 with an
// outline.
int GeometryBackend::DrawText(const DrawList& list, const DrawItem& item) {
    if (item.textIndex < 0) return 0;
    const TextDraw& t = list.Texts()[size_t(item.textIndex)];
    Vec2 a = ToPixels(list, item.space, item.corners[0]);
    Vec2 b = ToPixels(list, item.space, item.corners[1]);
    Vec2 d = ToPixels(list, item.space, item.corners[3]);
    float unitsHigh = (item.corners[3] - item.corners[0]).Length();
    float pxHigh = (d - a).Length();
    if (unitsHigh <= 0 || pxHigh <= 0) return 0;
    // Pixels per unit of the item's space: a rectangle 100 units high shown 50 pixels high gives
    // 0.5, so size 36 becomes 18 pixels. The zero check above guards this division.
    float scale = pxHigh / unitsHigh;
    bool mirrored = b.x < a.x;
    float left = std::min(a.x, b.x), width = std::abs(b.x - a.x);
    float top = std::min(a.y, d.y);
    int px = int(std::lround(t.style.size * scale));
    // A wanted outline is at least one pixel: width 2 at scale 0.2 rounds to 0 and is raised to 1.
    int outline = t.style.outlineWidth > 0 ? std::max(1, int(std::lround(t.style.outlineWidth * scale))) : 0;
    int minPx = t.style.minSize > 0 ? int(std::lround(t.style.minSize * scale)) : px;
    const TextCache::Entry* e = text_.Get(t, px, minPx, int(width), int(pxHigh), outline);
    if (!e) return 0;
    // Left and top are the defaults. A centred text 120 wide in a width of 200 starts 40 in; one
    // wider than the rectangle hangs out evenly on both sides.
    float x = left, y = top;
    if (t.style.align == TextAlign::Center)
        x = left + (width - e->w) / 2;
    else if (t.style.align == TextAlign::Right)
        x = left + width - e->w;
    if (t.style.valign == TextVAlign::Middle)
        y = top + (pxHigh - e->h) / 2;
    else if (t.style.valign == TextVAlign::Bottom)
        y = top + pxHigh - e->h;
    SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    int calls = 0;
    if (e->outline) {
        Color32 oc = Color32::From(t.style.outlineColor);
        SDL_SetTextureColorMod(e->outline, oc.r, oc.g, oc.b);
        // The item's alpha scales the outline's, so fill and outline fade together: alphas 128 and
        // 128 give 64.
        SDL_SetTextureAlphaMod(e->outline, uint8_t(oc.a * item.colors[0].a / 255));
        SDL_FRect dst{x - e->outlinePx, y - e->outlinePx, float(e->ow), float(e->oh)};
        SDL_RenderCopyExF(renderer_, e->outline, nullptr, &dst, 0, nullptr, flip);
        ++calls;
    }
    Color32 c = item.colors[0];
    SDL_SetTextureColorMod(e->fill, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->fill, c.a);
    SDL_FRect dst{x, y, float(e->w), float(e->h)};
    SDL_RenderCopyExF(renderer_, e->fill, nullptr, &dst, 0, nullptr, flip);
    return calls + 1;
}

// Call after Render() and before presenting: SDL does not promise the back buffer's contents
// afterwards.
bool GeometryBackend::SavePng(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("screenshot: ", SDL_GetError());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("screenshot ", path, " not written: ", SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (ok) {
        // Drop alpha so the picture looks like the window did.
        auto* p = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[y * s->pitch + x * 4 + 3] = 255;
    }
    // Taken now, before a later SDL call can replace the message; if the read worked, SavePngFile
    // gets the string to report its own failure.
    std::string why = ok ? std::string() : SDL_GetError();
    ok = ok && SavePngFile(s, path, &why);
    if (ok)
        Log::Info("screenshot written to ", Escaped(path));
    else
        Log::Error("screenshot ", Escaped(path), " not written: ", why);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace hf
