#pragma once
// Where a text breaks and how large it is drawn. The fill and the outline of a text are drawn
// from the same lines, so both always break alike; a text breaks only at spaces (a no-break
// space, U+00A0, keeps "25 %" or "3 s" together), and a text that does not fit its box shrinks,
// down to a floor, before a word would stick out.
//
//   FontSet fonts;
//   TextLayout l = FitText(fonts, "Verbesserungen", {.size = 44, .bold = true}, 44, 300, 60);
//   if (!l.fits) ...the text is wider or taller than its box even at the floor...
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"

typedef struct _TTF_Font TTF_Font;

namespace hf {

// The DejaVu fonts by pixel size and weight, opened when first asked for.
class FontSet {
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    // nullptr (reported once) when SDL_ttf or the font file is missing.
    TTF_Font* Get(int pixelSize, bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

struct TextLayout {
    int pixelSize = 0;
    std::vector<std::string> lines;
    int width = 0, height = 0;  // pixels: the widest line, and all lines from the top
    bool fits = true;           // false: wider or taller than the box even at the floor
    // The lines joined by line breaks, as SDL_ttf draws them.
    std::string Joined() const;
};

// The smallest size a shrinking text may take: `minSize` when the style gives one, else a share
// of its size, never below a readable floor.
float MinTextSize(const TextStyle& style);

// The text at `pixelSize`, broken at spaces to `wrapWidth` pixels (0: only at line breaks).
TextLayout LayOutText(FontSet& fonts, const std::string& text, bool bold, int pixelSize, int wrapWidth);

// The text laid out in a box of boxWidth x boxHeight pixels: at `pixelSize` when it fits (a
// wrapping style breaks at spaces), else at the largest size down to `minPixelSize` that fits,
// else at `minPixelSize` with `fits` false.
TextLayout FitText(FontSet& fonts, const std::string& text, const TextStyle& style, int pixelSize, int minPixelSize,
                   int boxWidth, int boxHeight);

}  // namespace hf
