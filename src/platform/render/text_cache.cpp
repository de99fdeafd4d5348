#include "platform/render/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace hf {

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) {
        if (e.fill) SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::WarnOnce("ttf init", "text: SDL_ttf cannot start: ", TTF_GetError());
        return fonts_[key] = nullptr;
    }
    std::string path = FontDir() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) Log::WarnOnce("font " + path, "text: cannot open ", path, ": ", TTF_GetError(), "; texts are not drawn");
    return fonts_[key] = f;
}

static SDL_Texture* Rasterize(SDL_Renderer* r, TTF_Font* font, const TextDraw& t, int wrap, int* w, int* h) {
    SDL_Color white{255, 255, 255, 255};
    int align = t.style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                : t.style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), white, Uint32(std::max(0, wrap)));
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

const TextCache::Entry* TextCache::Get(const TextDraw& t, int pixelSize, int wrapPixels, int outlinePixels) {
    if (t.text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 400);
    std::string key = t.text;
    key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(wrapPixels) + '/' + std::to_string(outlinePixels) +
           '/' + char('0' + t.style.bold) + char('0' + int(t.style.align));
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, t.style.bold);
    if (!font) return nullptr;
    Entry e;
    e.lastFrame = frame_;
    e.fill = Rasterize(renderer_, font, t, wrapPixels, &e.w, &e.h);
    if (!e.fill) return nullptr;
    if (outlinePixels > 0) {
        TTF_SetFontOutline(font, outlinePixels);
        e.outline = Rasterize(renderer_, font, t, wrapPixels, &e.ow, &e.oh);
        TTF_SetFontOutline(font, 0);
        e.outlinePx = outlinePixels;
    }
    return &entries_.emplace(std::move(key), e).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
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
