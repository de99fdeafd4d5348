// Where texts break and how they shrink: at spaces only, a number kept with its unit, smaller
// before a word sticks out, and the outline drawn from the very lines of the fill.
#include "platform/render/text_layout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/text_cache.h"

namespace hf {
namespace {

TextStyle Style(float size, bool wrap) {
    TextStyle s;
    s.size = size;
    s.bold = true;
    s.wrap = wrap;
    return s;
}

TEST(TextLayout, BreaksAtSpacesOnlyAndShrinksBeforeAWordSticksOut) {
    FontSet fonts;
    ASSERT_NE(fonts.Get(40, true), nullptr) << "the DejaVu fonts are copied next to the tests";
    const int wide = LayOutText(fonts, "Verbesserungen", true, 44, 0).width;
    struct Case {
        const char* what;
        std::string text;
        bool wrap;
        int boxW, boxH;
        size_t lines;  // expected line count
        bool smaller;  // drawn below its size
        bool fits;
    } cases[] = {
        {"fits as it is", "Heroes", false, 400, 60, 1, false, true},
        {"a long word in a narrow tab shrinks whole", "Verbesserungen", true, wide * 9 / 10, 60, 1, true, true},
        {"a caption on one line shrinks", "Velocidad de proyectil", false, 420, 46, 1, true, true},
        {"a paragraph breaks at spaces", "Tap a level to see its map and boss.", true, 600, 200, 2, false, true},
        {"past the floor it does not fit, still whole", "Geschossgeschwindigkeit", true, 120, 60, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayout l = FitText(fonts, c.text, Style(44, c.wrap), 44, 26, c.boxW, c.boxH);
        EXPECT_EQ(l.lines.size(), c.lines) << l.Joined();
        EXPECT_EQ(l.pixelSize < 44, c.smaller) << l.pixelSize;
        EXPECT_EQ(l.fits, c.fits);
        if (c.fits) {
            EXPECT_LE(l.width, c.boxW);
        }
        std::string rejoined;
        for (const std::string& line : l.lines) rejoined += (rejoined.empty() ? "" : " ") + line;
        EXPECT_EQ(rejoined, c.text) << "no word is cut, no letter lost";
    }
}

TEST(TextLayout, ANumberKeepsItsUnit) {
    FontSet fonts;
    // "25 %" with a no-break space: wherever the box ends, the number and its sign share a line.
    const std::string text = "aus 25\u00a0% größerer Entfernung";
    for (int width = 120; width <= 700; width += 7) {
        TextLayout l = LayOutText(fonts, text, false, 32, width);
        for (const std::string& line : l.lines) {
            EXPECT_NE(line.rfind("25"), line.size() - 2) << "a line ends in the number at " << width;
            EXPECT_NE(line.find('%'), 0u) << "a line starts with the sign at " << width;
        }
    }
    EXPECT_GT(MinTextSize(Style(44, true)), 0);
    EXPECT_LE(MinTextSize(Style(44, true)), 44);
    EXPECT_EQ(MinTextSize(Style(12, true)), 12) << "a small text does not grow";
}

// The outline used to wrap on its own, with its wider letters, so some words appeared twice.
TEST(TextLayout, TheOutlineHasTheLinesOfTheFill) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(soft, nullptr);
    {
        TextCache cache(soft);
        TextDraw t;
        t.text = "Watch an advert to rise again with full health?";
        t.style = Style(38, true);
        t.style.align = TextAlign::Center;
        FontSet fonts;
        for (int width = 300; width <= 1000; width += 50) {
            SCOPED_TRACE(width);
            const TextCache::Entry* e = cache.Get(t, 38, 24, width, 400, 3);
            ASSERT_NE(e, nullptr);
            ASSERT_NE(e->outline, nullptr);
            EXPECT_LE(e->w, width);
            EXPECT_EQ(e->oh, e->h + 2 * e->outlinePx) << "the same number of lines";
            EXPECT_LE(e->ow, e->w + 2 * e->outlinePx + 1);
        }
    }
    SDL_DestroyRenderer(soft);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace hf
