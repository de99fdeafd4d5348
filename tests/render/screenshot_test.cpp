// Headless screenshots are drawn by SDL's software renderer, which has limits of its own that a
// window's renderer does not share.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

class ScreenshotTest : public test::RenderTest {
protected:
    // A solid sprite far into the atlas page, behind a wide filler on the same shelf.
    void AddFarSprite(const char* name, Rgba colour) {
        SpriteDef filler{"t/filler", 1500, 2, 0, 2, {std::vector<Rgba>(3000)}, "test"};
        SpriteDef far{name, 4, 4, 0, 4, {std::vector<Rgba>(16, colour)}, "test"};
        std::string error;
        ASSERT_TRUE(renderer->Atlas().Add({filler, far}, &error)) << error;
        ASSERT_GT(renderer->Atlas().Find(name)->frames[0].image.x, 1500);
    }
    GameObject& UiBox(GameObject& canvas, const char* name, Vec2 centre, Vec2 size) {
        GameObject& o = scene().CreateObject(name, &canvas);
        o.Add<RectTransform>().Place({0, 0}, centre, size);
        return o;
    }
};

// A level's first frame: ground tiles, the hero with a world canvas over him, a big fog sprite
// that spills past the top-left of the screen, and a screen canvas with a panel and a label.
TEST_F(ScreenshotTest, ALevelLikeFrameIsWrittenWhole) {
    AddFarSprite("t/fog", {40, 60, 250, 255});
    GameObject& cam = scene().CreateObject("cam");
    cam.tag = "MainCamera";
    cam.Add<Camera>().backgroundColor = Color(0, 0, 0);
    for (int y = -7; y < 7; ++y)
        for (int x = -13; x < 13; ++x) {
            GameObject& tile = scene().CreateObject("tile");
            tile.SetPosition2D({x + 0.5f, float(y)});
            tile.transform.SetLocalScale({4, 4, 1});  // one unit square
            tile.Add<SpriteRenderer>("t/box", -10).color = (x + y) % 2 ? Color(1, 1, 1) : Color(0.7f, 0.7f, 0.7f);
        }
    GameObject& hero = scene().CreateObject("hero");
    hero.SetPosition2D({3, 0});
    hero.transform.SetLocalScale({8, 8, 1});
    hero.Add<SpriteRenderer>("t/half");
    GameObject& tag = scene().CreateObject("tag", &hero);
    tag.transform.SetLocalPosition({0, 0.5f, 0});
    Canvas& worldCanvas = tag.Add<Canvas>(RenderMode::WorldSpace);
    worldCanvas.worldSize = {240, 50};
    worldCanvas.worldScale = 1.0f / 100;
    GameObject& tagText = scene().CreateObject("text", &tag);
    tagText.Add<RectTransform>().Stretch();
    tagText.Add<Text>("+5", 30).outlineWidth = 2;

    // 16 by 12 units (about 820 by 620 pixels) from (-14, -4): off the screen to the left and top.
    GameObject& fog = scene().CreateObject("fog");
    fog.SetPosition2D({-14, -4});
    SpriteRenderer& fogSprite = fog.Add<SpriteRenderer>("t/fog", 20);
    fogSprite.SetSize({16, 12});

    GameObject& canvas = scene().CreateObject("canvas");
    canvas.Add<Canvas>();
    UiBox(canvas, "panel", {1700, 900}, {300, 200}).Add<Image>("", Color(0, 1, 0));
    UiBox(canvas, "label", {960, 1000}, {600, 80}).Add<Text>("Level 1", 48);
    Step(2);

    std::string path = (std::filesystem::temp_directory_path() / "hf-level-shot.png").string();
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer->SavePng(path));
    ASSERT_TRUE(std::filesystem::exists(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    };
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h; y += 8)
        for (int x = 0; x < rgba->w; x += 8) colours.insert(pixel(x, y));
    EXPECT_GE(colours.size(), 4u) << "ground, fog, panel and text all show";
    EXPECT_EQ(pixel(100, 100), 0x283cfau) << "the fog, near the top-left corner";
    EXPECT_EQ(pixel(1180, 130), 0x00ff00u) << "the panel";
    EXPECT_EQ(pixel(1100, 600), 0xff0000u) << "a light (red) ground tile, clear of everything";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hf
