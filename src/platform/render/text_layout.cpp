#include "platform/render/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace hf {

namespace {
// Below this a text is no longer read at a glance on a phone (reference pixels).
constexpr float kReadableFloor = 18;
// A text shrinks to this share of its size unless its style says otherwise.
constexpr float kDefaultShrink = 0.6f;

int Width(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> Split(const std::string& s, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == at) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}
}  // namespace

FontSet::~FontSet() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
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

std::string TextLayout::Joined() const {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
}

float MinTextSize(const TextStyle& style) {
    float floor = style.minSize > 0 ? style.minSize : style.size * kDefaultShrink;
    return std::min(style.size, std::max(floor, kReadableFloor));
}

TextLayout LayOutText(FontSet& fonts, const std::string& text, bool bold, int pixelSize, int wrapWidth) {
    TextLayout l;
    l.pixelSize = pixelSize;
    TTF_Font* font = fonts.Get(pixelSize, bold);
    if (!font) return l;
    for (const std::string& paragraph : Split(text, '\n')) {
        if (wrapWidth <= 0) {
            l.lines.push_back(paragraph);
            continue;
        }
        // Greedy, word by word; a word wider than the box keeps a line of its own (and the
        // text does not fit) rather than being cut.
        std::string line;
        for (const std::string& word : Split(paragraph, ' ')) {
            std::string longer = line.empty() ? word : line + ' ' + word;
            if (!line.empty() && Width(font, longer) > wrapWidth) {
                l.lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        l.lines.push_back(line);
    }
    for (const std::string& line : l.lines) l.width = std::max(l.width, Width(font, line));
    int n = int(l.lines.size());
    l.height = n == 0 ? 0 : TTF_FontLineSkip(font) * (n - 1) + TTF_FontHeight(font);
    return l;
}

TextLayout FitText(FontSet& fonts, const std::string& text, const TextStyle& style, int pixelSize, int minPixelSize,
                   int boxWidth, int boxHeight) {
    minPixelSize = std::clamp(minPixelSize, 1, std::max(1, pixelSize));
    auto fits = [&](const TextLayout& l) {
        if (l.width > boxWidth) return false;
        // The last line counts by its letters, not the font's gap below them.
        int lines = int(l.lines.size());
        TTF_Font* font = fonts.Get(l.pixelSize, style.bold);
        int skip = font ? TTF_FontLineSkip(font) : l.pixelSize;
        return skip * (lines - 1) + l.pixelSize <= boxHeight + 1;
    };
    int wrap = style.wrap ? boxWidth : 0;
    TextLayout l = LayOutText(fonts, text, style.bold, pixelSize, wrap);
    if (fits(l)) return l;
    if (!style.shrinkToFit || boxWidth <= 0 || boxHeight <= 0) {
        l.fits = false;
        return l;
    }
    // Sizes step down by about 4 % until one fits.
    for (int px = pixelSize; px > minPixelSize;) {
        px = std::max(minPixelSize, std::min(px - 1, int(std::floor(px * 0.96f))));
        l = LayOutText(fonts, text, style.bold, px, wrap);
        if (fits(l)) return l;
    }
    l.fits = false;
    return l;
}

}  // namespace hf
