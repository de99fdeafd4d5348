// --window WxH: every window shape can be looked at without a window manager.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/presentation.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace hf {
namespace {

TEST(WindowOption, TakesAWidthAndAHeightAndRefusesNonsense) {
    struct Case {
        const char* text;
        // A refused row needs only w at 0, since h is never read for it.
        int w, h;  // 0: refused
    } cases[] = {
        {"2400x1080", 2400, 1080},
        {"1080x1920", 1080, 1920},
        {"64x64", 64, 64},
        {"800x600", 800, 600},
        {"800", 0, 0},
        {"x600", 0, 0},
        {"800x", 0, 0},
        {"63x600", 0, 0},
        {"800x16385", 0, 0},
        {"-800x600", 0, 0},
        {"800x600x2", 0, 0},
        {"800 x600", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult r = ParseOptions({"--window", c.text});
        // The error has to name the option, so a player can tell which argument was refused. The
        // continue keeps a refused row from reaching the checks below, which dereference the empty
        // options.
        if (c.w == 0) {
            EXPECT_FALSE(r.options);
            EXPECT_NE(r.error.find("--window"), std::string::npos) << r.error;
            continue;
        }
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->windowWidth, c.w);
        EXPECT_EQ(r.options->windowHeight, c.h);
    }
    EXPECT_FALSE(ParseOptions({"--window"}).options) << "a size is needed";
    EXPECT_EQ(ParseOptions({}).options->windowWidth, 0) << "no size: the default window";
}

TEST(WindowOption, AHeadlessPictureHasTheSizeAskedFor) {
    Engine engine;
    Options options = *ParseOptions({"--headless", "--window", "1080x1920"}).options;
    std::string error;
    ASSERT_TRUE(InstallHeadless(engine, options, &error)) << error;
    // Unequal sides expose a swap of width and height. EXPECT lets the test run on to the reset
    // below.
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    // The size is set through a static call, not on this engine, so it is put back for later tests
    // in the process.
    Screen::SetSize({1280, 720});
}

}  // namespace
}  // namespace hf
