#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

namespace hf {
namespace {

using LargeQuad = test::EngineTest;

// The software renderer of headless screenshots (and of machines without a graphics driver)
// overflowed on one textured triangle of about 900 pixels when its texels lie far into the atlas:
// it drew texels from elsewhere and then crashed. The game's own art puts them there.
TEST_F(LargeQuad, AScreenSizedPictureDrawsItsOwnPixels) {
    Screen::SetSize({1920, 1080});
    Renderer& renderer = engine.AddModule(std::make_unique<Renderer>());
    ASSERT_EQ(renderer.LoadError(), "");
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.Add<Canvas>();
    GameObject& picture = scene().CreateObject("Coin", &canvas);
    picture.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {1000, 1000});
    picture.Add<Image>("ui/coin_icon");
    Step();
    std::string path = (std::filesystem::temp_directory_path() / "hf-large-quad.png").string();
    ASSERT_TRUE(renderer.SavePng(path));
    Screen::SetSize({1280, 720});

    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_TRUE(s);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) { return static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    // The coin's middle is a warm gold brown; outside it the dark background stays.
    const uint8_t* middle = pixel(960, 540);
    EXPECT_GT(middle[0], 120);
    EXPECT_LT(middle[2], 80);
    EXPECT_LT(pixel(100, 540)[0], 40);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hf
