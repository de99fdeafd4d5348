/*
 * Checks the small components that menus and in-world canvases use to keep a view in shape, a
 * label readable or a canvas near the hero, and also the test for a web address's form. The scene
 * tests build a few objects, run frames so that the component's own hooks do the work, and then
 * read the result from the component or from the list of things drawn. Order matters in them: some
 * helpers act on what they find at creation, others on a change between two frames. Window size
 * and developer keys are set globally, not per object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "menus/anti_flip_for_canvas.h"
#include "menus/camera_setter_for_canvas.h"
#include "menus/force_16x9.h"
#include "menus/indicator_transfrom.h"
#include "menus/link_opener.h"
#include "menus/screenshot_script.h"
#include "platform/input/dev_keys.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

class ScreenHelpersTest : public test::RenderTest {};

TEST_F(ScreenHelpersTest, Force16x9BarsTheViewAtCreationAndAgainWhenTheWindowChanges) {
    // The viewport is in fractions of the window. At 1024x768 a 16:9 picture is 576 high, which is
    // 0.75 of 768, and the remaining quarter is split into two bars of 0.125. At 2520x1080 the
    // picture is 1920 wide, which is 16/21 of the width.
    struct Case {
        Vec2 screen;
        Rect viewport;
    } cases[] = {
        {{1024, 768}, {0, 0.125f, 1, 0.75f}},                      // 4:3: bars above and below
        {{2520, 1080}, {(1 - 16.0f / 21) / 2, 0, 16.0f / 21, 1}},  // 21:9: bars left and right
        {{1920, 1080}, {0, 0, 1, 1}},                              // exactly 16:9: none
    };
    for (const Case& c : cases) {
        // The size is set before the camera is made, so the first checks see what the component
        // works out at creation and not its answer to a resize.
        Screen::SetSize(c.screen);
        GameObject& o = scene().CreateObject("cam");
        Camera& cam = o.Add<Camera>();
        o.Add<Force16x9>();
        Step();
        EXPECT_NEAR(cam.rect.x, c.viewport.x, 1e-5) << c.screen.x;
        EXPECT_NEAR(cam.rect.y, c.viewport.y, 1e-5) << c.screen.x;
        EXPECT_NEAR(cam.rect.w, c.viewport.w, 1e-5) << c.screen.x;
        EXPECT_NEAR(cam.rect.h, c.viewport.h, 1e-5) << c.screen.x;
        // A resize or fullscreen toggle redoes the bars before the next picture.
        Screen::SetSize({800, 800});
        Step();
        // In a window of 800x800 the picture is 450 high: 450 / 800 = 0.5625, with half of the
        // rest below it.
        EXPECT_NEAR(cam.rect.h, 0.5625f, 1e-5) << "a square window after " << c.screen.x;
        EXPECT_NEAR(cam.rect.y, (1 - 0.5625f) / 2, 1e-5);
        EXPECT_NEAR(cam.rect.w, 1, 1e-5);
        // Takes this camera out of play before the next case makes its own.
        o.SetActive(false);
    }
}

TEST_F(ScreenHelpersTest, ATextUnderAHeroWhoTurnsLeftKeepsReadingLeftToRight) {
    GameObject& hero = scene().CreateObject("hero");
    hero.tag = "Player";
    GameObject& canvasObj = scene().CreateObject("tag", &hero);
    canvasObj.Add<Canvas>(RenderMode::WorldSpace);
    canvasObj.Add<AntiFlipForCanvas>();
    GameObject& label = scene().CreateObject("label", &canvasObj);
    label.Add<RectTransform>().Stretch();
    label.Add<Text>("Hero");
    // A frame with the hero still facing right, so that the component meets the turn below as a
    // change.
    Step();
    hero.transform.SetLocalEulerAngles({0, 180, 0});  // turns left
    Step();
    auto texts = Frame().OfKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The hero's half turn also turns its children, which would put the text's first corner to the
    // right of its second. Corner 0 left of corner 1 means the turn was undone.
    EXPECT_LT(texts[0]->corners[0].x, texts[0]->corners[1].x);

    // A text made while its hero already faces left is turned back once.
    GameObject& lefty = scene().CreateObject("lefty");
    // The turn comes before the component exists, so it has to notice the direction at creation
    // and not wait for a change.
    lefty.transform.SetLocalEulerAngles({0, 180, 0});
    GameObject& c2 = scene().CreateObject("tag2", &lefty);
    c2.Add<AntiFlipForCanvas>();
    Step();
    // Turned back once, the canvas's x axis points right again, at about 1. Left alone or turned
    // twice it would be about -1.
    Vec3 x = c2.transform.World().AxisX();
    EXPECT_GT(x.x, 0.99f);
}

// A pop-up's canvas out of view paints nothing; one that may overflow its rectangle still paints.
TEST_F(ScreenHelpersTest, AWorldCanvasThatStaysInsideItsRectangleIsSkippedOutOfView) {
    struct Case {
        Vec2 at;
        bool skipWhenOutOfView;
        size_t texts;
    } cases[] = {
        {{0, 0}, true, 1},     // in view
        {{300, 0}, true, 0},   // far off to the right
        {{0, -300}, true, 0},  // far below
        {{300, 0}, false, 1},  // not marked: its content might reach into view
    };
    for (const Case& c : cases) {
        GameObject& popUp = scene().CreateObject("popUp");
        popUp.SetPosition2D(c.at);
        popUp.Add<Canvas>(RenderMode::WorldSpace).skipWhenOutOfView = c.skipWhenOutOfView;
        GameObject& label = scene().CreateObject("label", &popUp);
        label.Add<RectTransform>().Stretch();
        label.Add<Text>("13");
        Step();
        // The count covers the whole frame, which is why each case destroys its pop-up before the
        // next one starts.
        EXPECT_EQ(Frame().OfKind(DrawKind::Text).size(), c.texts) << c.at.x << "," << c.at.y;
        scene().DestroyNow(popUp);
    }
}

TEST_F(ScreenHelpersTest, CameraSetterPutsTheCanvasAtTheHeroThroughTheMainCamera) {
    scene().BeginBuild();  // as a scene builder: fields are set before the creation hooks run
    GameObject& camObj = scene().CreateObject("cam");
    camObj.tag = "MainCamera";
    Camera& cam = camObj.Add<Camera>();
    GameObject& hero = scene().CreateObject("hero");
    hero.tag = "Player";
    GameObject& canvasObj = scene().CreateObject("popups");
    Canvas& canvas = canvasObj.Add<Canvas>(RenderMode::WorldSpace);
    auto& rt = canvasObj.Add<RectTransform>();
    auto& setter = canvasObj.Add<CameraSetterForCanvas>();
    // The setter is handed only its own canvas and rectangle. The camera and the hero it has to
    // find for itself, and the tags above are there for that.
    setter.canvas = &canvas;
    setter.rectTransform = &rt;
    scene().EndBuild();
    Step();
    EXPECT_EQ(canvas.worldCamera.Get(), &cam);
    // The hero moves after the canvas is set up, so this checks that the canvas keeps following
    // and is not just placed once.
    hero.SetPosition2D({4, -2});
    Step();
    EXPECT_EQ(canvasObj.Position2D(), Vec2(4, -2));
}

TEST_F(ScreenHelpersTest, IndicatorTransfromMakesTheElementFillItsAnchors) {
    GameObject& o = scene().CreateObject("indicator");
    auto& own = o.Add<RectTransform>();
    own.offsetMin = {30, 5};
    own.offsetMax = {-40, 7};
    GameObject& target = scene().CreateObject("bar");
    auto& rt = target.Add<RectTransform>();
    rt.offsetMin = {11, 12};
    rt.offsetMax = {13, 14};
    auto& ind = o.Add<IndicatorTransfrom>();
    // The rectangle assigned here is the one that gets reset, and it belongs to another object
    // than the component. Its four offsets differ from zero and from each other, so each side has
    // to be written for the checks to hold.
    ind.rectTransform = &rt;
    ind.SetRectTransform();
    // With both offsets at zero the edges lie exactly on the anchors.
    EXPECT_EQ(rt.offsetMin, Vec2(0, 0));
    EXPECT_EQ(rt.offsetMax, Vec2(0, 0));
}

// Only the form of an address is judged here, not its host: example.org passes although no list of
// hosts is given. The scheme may be http or https in any letter case.
TEST(LinkOpener, OnlyPlainWebAddressesAreOpened) {
    const char* good[] = {"https://hordefall.example/page?a=1", "http://example.org", "HTTPS://Example.org/x"};
    // Besides other schemes and missing hosts, the list has spaces, quotes, backquotes, a line
    // break and a leading dash, which a command line would read as something other than part of an
    // address.
    const char* bad[] = {"",
                         "file:///etc/passwd",
                         "javascript:alert(1)",
                         "https://",
                         "https:///x",
                         "ftp://x.org",
                         "https://a.org/ x",
                         "https://a.org/\"; rm -rf ~",
                         "https://a.org/`id`",
                         "mailto:x@y.z",
                         "https://a.org/\n",
                         "-https://a.org"};
    for (const char* u : good) EXPECT_TRUE(LinkOpener::IsSafeWebAddress(u)) << u;
    for (const char* u : bad) EXPECT_FALSE(LinkOpener::IsSafeWebAddress(u)) << u;
}

TEST_F(ScreenHelpersTest, ThePKeyWritesTheScreenshotOnlyWithDeveloperKeys) {
    scene().CreateObject("shot").Add<ScreenshotScript>();
    std::string path = ScreenshotScript::ScreenshotPath();
    EXPECT_EQ(path, "./screenshot.png") << "the test engine has no data folder";
    // A picture left by an earlier run would make the first check below fail, so it goes first.
    std::filesystem::remove(path);
    engine.keyboard.Press(Key::P);
    Step(2);
    EXPECT_FALSE(std::filesystem::exists(path));
    SetDevKeys(true);
    engine.keyboard.Press(Key::P);
    Step(2);
    // The switch is global, so it is turned off again before the check.
    SetDevKeys(false);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hf
