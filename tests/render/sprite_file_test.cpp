/*
 * Checks the sprite text format from parser to atlas. The first tests call ParseSpriteFile
 * directly and compare its definitions or its error text; the later ones feed the same format
 * through SpriteAtlas::AddText and inspect the packed pixels and rectangles. Each test builds its
 * own input, and each atlas test its own atlas, so none depends on another having run.
 */
#include "platform/render/sprite_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/render/sprite_atlas.h"

namespace hf {
namespace {

TEST(SpriteFile, ReadsSizePivotPaletteFramesAndInheritedPalettes) {
    const char* text = R"(# a knight
  # indented remark
sprite hero/x     # remark after a keyword
size 3 2
pivot 1 2
palette
  k 000000
  g 00ff0080      # half transparent
frame
k.g
gkk

frame
...
k.k
sprite hero/y
size 1 1
inherit-palette hero/x
frame
g
)";
    SpriteFileResult r = ParseSpriteFile(text, "sprites/a.sprite");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.sprites.size(), 2u);
    const SpriteDef& x = r.sprites[0];
    EXPECT_EQ(x.name, "hero/x");
    EXPECT_EQ(x.width, 3);
    EXPECT_EQ(x.height, 2);
    EXPECT_EQ(x.pivotX, 1);
    EXPECT_EQ(x.pivotY, 2);
    ASSERT_EQ(x.frames.size(), 2u);
    // Frames are stored row by row, so indices 0 to 2 are the top row "k.g". Six digits give full
    // alpha, a dot gives all zeros, and the fourth pair 80 of "g" is hexadecimal for 128.
    EXPECT_EQ(x.frames[0][0], (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(x.frames[0][1], (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(x.frames[0][2], (Rgba{0, 255, 0, 128}));
    EXPECT_EQ(x.origin, "sprites/a.sprite:3");
    // hero/y defines no letters itself, so its "g" can only come from the palette of hero/x, half
    // transparency included.
    EXPECT_EQ(r.sprites[1].frames[0][0], (Rgba{0, 255, 0, 128}));
}

TEST(SpriteFile, EveryMistakeNamesTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"size 2 2\n", 1, "expected 'sprite"},
        {"sprite a\nsize 2\n", 2, "'size' needs"},
        {"sprite a\nsize 2 2\npalette\n  . 000000\n", 4, "'.' is always transparent"},
        {"sprite a\nsize 2 2\npalette\n  k 00zz00\n", 4, "not a RRGGBB"},
        {"sprite a\nsize 2 2\npalette\n  k 000000\n  k 111111\n", 5, "defined twice"},
        {"sprite a\nsize 2 2\npalette\n  k 000000\nframe\nkk\nkx\n", 7, "'x' is not in the palette"},
        {"sprite a\nsize 2 2\npalette\n  k 000000\nframe\nkkk\n", 6, "3 characters"},
        {"sprite a\nsize 2 2\npalette\n  k 000000\nframe\nkk\n", 6, "missing 1 rows"},
        {"sprite a\nsize 2 2\npalette\n  k 000000\nframe\nkk\nframe\n", 7, "only 1 of 2 rows"},
        {"sprite a\nsize 2 2\npalette\n  k 000000\n", 4, "has no frame"},
        {"sprite a\nsize 1 1\nframe\n", 3, "palette"},
        {"sprite a\nsize 1 1\ninherit-palette b\n", 3, "no sprite 'b'"},
        {"sprite a\nsize 1 1\npalette\n  k 000000\nframe\nk\nsprite a\n", 7, "defined twice"},
        {"sprite a\nsize 1 1\nwobble\n", 3, "unknown line"},
    };
    for (const Case& c : cases) {
        SpriteFileResult r = ParseSpriteFile(c.text, "sprites/bad.sprite");
        ASSERT_FALSE(r.ok()) << c.text;
        std::ostringstream where;
        where << "sprites/bad.sprite:" << c.line << ":";
        EXPECT_NE(r.error.find(where.str()), std::string::npos)
            << r.error << "\nfor:\n"
            << c.text;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

TEST(SpriteAtlas, SilhouettesAreWhiteWithTheSpritesAlphaAndDuplicatesAreRefused) {
    SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.AddText("sprite s\nsize 2 1\npalette\n  k 10203080\nframe\nk.\n", "one.sprite", &error)) << error;
    const Sprite* s = atlas.Find("s");
    ASSERT_TRUE(s);
    const AtlasPage& page = atlas.Pages()[size_t(s->frames[0].silhouette.page)];
    const AtlasRect& sil = s->frames[0].silhouette;
    const AtlasRect& img = s->frames[0].image;
    // Page pixels lie row by row, so a position is y * width + x. The silhouette swaps the colour
    // for white but keeps alpha 0x80, while the image keeps 10 20 30.
    EXPECT_EQ(page.pixels[size_t(sil.y * page.width + sil.x)], (Rgba{255, 255, 255, 0x80}));
    EXPECT_EQ(page.pixels[size_t(sil.y * page.width + sil.x + 1)].a, 0);
    EXPECT_EQ(page.pixels[size_t(img.y * page.width + img.x)], (Rgba{0x10, 0x20, 0x30, 0x80}));
    // AlphaAt returns a fraction: 0x80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(atlas.AlphaAt(*s, 0, 0, 0), 0.5f, 0.01f);
    EXPECT_EQ(atlas.AlphaAt(*s, 0, 1, 0), 0);

    // The name is already taken by the first text, and the error has to give both places, the new
    // one and the earlier one.
    EXPECT_FALSE(atlas.AddText("sprite s\nsize 1 1\npalette\n  k 000000\nframe\nk\n", "two.sprite", &error));
    EXPECT_NE(error.find("two.sprite:1"), std::string::npos) << error;
    EXPECT_NE(error.find("one.sprite:1"), std::string::npos) << error;
}

TEST(SpriteAtlas, AMissingSpriteIsThePlaceholder) {
    SpriteAtlas atlas;
    const Sprite& s = atlas.Get("no/such/sprite");
    EXPECT_TRUE(s.placeholder);
    // Asking again yields the same object, so a reference to the placeholder can be compared by
    // address. Find still reports null afterwards: Get does not make the name count as loaded.
    EXPECT_EQ(&s, &atlas.Get("no/such/sprite"));
    EXPECT_EQ(atlas.Find("no/such/sprite"), nullptr);
}

TEST(SpriteAtlas, ManySpritesPackWithoutOverlapping) {
    SpriteAtlas atlas;
    std::ostringstream text;
    for (int i = 0; i < 300; ++i) {
        text << "sprite n" << i << "\nsize 40 30\npalette\n  k 000000\nframe\n";
        for (int y = 0; y < 30; ++y) text << std::string(40, 'k') << "\n";
    }
    std::string error;
    ASSERT_TRUE(atlas.AddText(text.str(), "many.sprite", &error)) << error;
    std::vector<AtlasRect> rects;
    for (int i = 0; i < 300; ++i) {
        std::string name = "n";
        name += std::to_string(i);
        const Sprite* s = atlas.Find(name);
        ASSERT_TRUE(s);
        rects.push_back(s->frames[0].image);
        // Image and silhouette take separate room in the atlas, so the 300 sprites give 600
        // rectangles to compare.
        rects.push_back(s->frames[0].silhouette);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const AtlasPage& page = atlas.Pages()[size_t(rects[i].page)];
        EXPECT_LE(rects[i].x + rects[i].w, page.width);
        EXPECT_LE(rects[i].y + rects[i].h, page.height);
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const AtlasRect &a = rects[i], &b = rects[j];
            // Right and bottom edges are exclusive, so neighbours may touch: a 40 wide rectangle
            // at x = 0 and another at x = 40 do not overlap, since 40 < 40 is false. Rectangles on
            // different pages never collide.
            bool overlap = a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            ASSERT_FALSE(overlap) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace hf
