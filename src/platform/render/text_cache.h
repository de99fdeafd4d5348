#pragma once
// Rasterizes texts with SDL2_ttf (DejaVu from the fonts folder) into white textures that the
// backend tints; keeps them while they are still drawn. The fill and the outline are drawn from
// one layout (text_layout.h), so they break at the same places.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"

namespace hf {

class TextCache {
public:
    struct Entry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0;    // fill texture, pixels
        int ow = 0, oh = 0;  // outline texture, pixels
        int outlinePx = 0;
        uint64_t lastFrame = 0;
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for a text fitted into a box of boxWidth x boxHeight pixels at `pixelSize`, or
    // smaller down to `minPixelSize`; nullptr when the font is missing or the text empty.
    const Entry* Get(const TextDraw& text, int pixelSize, int minPixelSize, int boxWidth, int boxHeight,
                     int outlinePixels);
    // Frees what was not used for a while.
    void EndFrame();

private:
    SDL_Renderer* renderer_;
    FontSet fonts_;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace hf
