/*
 * Keeps rasterized texts between frames, keyed by the text and the settings that shape it. Get
 * returns a stored entry or fits the text, renders fill and outline through Rasterize and stores
 * the result. Each Get stamps the entry with the current frame_, and EndFrame advances that
 * counter and frees entries left unused, so it has to be called once per frame.
 */
#include "platform/render/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace hf {

// Entries hold raw textures that nothing else here frees. SDL destroys a renderer's textures along
// with it, so the cache must go first.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_) {
        if (e.fill) SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
}

static SDL_Texture* Rasterize(SDL_Renderer* r, TTF_Font* font, const TextDraw& t, const std::string& lines, int* w,
                              int* h) {
    SDL_Color white{255, 255, 255, 255};
    int align = t.style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                : t.style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(font, align);
    // Wrap length 0: the lines break only where the layout put a line break.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, 0);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

const TextCache::Entry* TextCache::Get(const TextDraw& t, int pixelSize, int minPixelSize, int boxWidth, int boxHeight,
                                       int outlinePixels) {
    if (t.text.empty() || pixelSize <= 0) return nullptr;
    // Capped before the key is built, so sizes 400 and 500 share an entry if the rest matches.
    pixelSize = std::min(pixelSize, 400);
    std::string key = t.text;
    // Whatever changes the pixels must be part of the key. Colour is left out because the textures
    // are white and tinted later.
    key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(minPixelSize) + '/' + std::to_string(boxWidth) +
           '/' + std::to_string(boxHeight) + '/' + std::to_string(outlinePixels) + '/' + char('0' + t.style.bold) +
           char('0' + int(t.style.align)) + char('0' + t.style.wrap) + char('0' + t.style.shrinkToFit);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TextLayout layout = FitText(fonts_, t.text, t.style, pixelSize, minPixelSize, boxWidth, boxHeight);
    TTF_Font* font = fonts_.Get(layout.pixelSize, t.style.bold);
    if (!font) return nullptr;
    Entry e;
    e.lastFrame = frame_;
    const std::string lines = layout.Joined();
    e.fill = Rasterize(renderer_, font, t, lines, &e.w, &e.h);
    if (!e.fill) return nullptr;
    if (outlinePixels > 0) {
        // The font is shared through fonts_, so the outline must be set back to 0 or later fills
        // would be rendered with it.
        TTF_SetFontOutline(font, outlinePixels);
        e.outline = Rasterize(renderer_, font, t, lines, &e.ow, &e.oh);
        TTF_SetFontOutline(font, 0);
        e.outlinePx = outlinePixels;
    }
    // The map now owns the textures. The pointer survives later insertions, but only until
    // EndFrame erases the entry.
    return &entries_.emplace(std::move(key), e).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 is freed when frame_ reaches 131.
        if (frame_ - it->second.lastFrame > 120) {
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hf
