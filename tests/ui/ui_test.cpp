/*
 * Drives the screen controls the way a player does: it places them on a canvas, feeds in touches,
 * keys, stick values and typed text, runs frames, and checks callbacks, values and what was drawn.
 * Input waits for the next frame, so everything given between two steps is handled together.
 * Controls are placed in canvas units while touches are given in window pixels, and the fixture
 * converts between the two for its 1280x720 window. Tests that change the window's shape or its
 * safe edges work in that window's own pixels.
 */
#include <gtest/gtest.h>

#include "menus/button_shaper.h"
#include "platform/input/dev_keys.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

// The window is 1280x720, so a canvas unit is 2/3 of a pixel and there are no bars.
class UiTest : public test::RenderTest {
protected:
    UiTest() {
        canvas = &scene().CreateObject("Canvas");
        canvas->Add<Canvas>();
    }

    // Places a box by its centre, measured from the lower left corner of its parent, or of the
    // canvas when no parent is given. A child at (100, 100) in a 200x200 box therefore sits in its
    // middle.
    GameObject& Box(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = scene().CreateObject(name, parent ? parent : canvas);
        o.Add<RectTransform>().Place({0, 0}, centre, size);
        return o;
    }
    // Scales by 2/3, so the canvas point (600, 300) is the pixel (400, 200). It holds only while
    // the window is 1280x720; a test that resizes the window gives pixels itself.
    static Vec2 Px(Vec2 canvasPoint) { return canvasPoint * (1280.0f / 1920.0f); }
    // Press and release get a frame each, so the control sees the finger go down before it sees it
    // lift.
    void Tap(Vec2 canvasPoint) {
        input->PointerDown(1, Px(canvasPoint));
        Step();
        input->PointerUp(1);
        Step();
    }
    GameObject* canvas;
};

TEST_F(UiTest, ButtonsClickOnReleaseInsideAndOnlyWhenInteractable) {
    GameObject& o = Box("b", {500, 500}, {200, 100});
    o.Add<Image>();
    Button& b = o.Add<Button>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);

    input->PointerDown(1, Px({500, 500}));
    Step();
    EXPECT_TRUE(b.IsPressed());
    Step();
    EXPECT_EQ(o.Get<Image>()->StateTint(), b.pressedColor) << "pressed look";
    // The button covers x 400 to 600 and y 450 to 550, so the finger is well outside when it
    // lifts. The move and the lift reach the button in the same frame.
    input->PointerMove(1, Px({900, 900}));
    input->PointerUp(1);
    Step();
    EXPECT_EQ(clicks, 1) << "released outside: no click";

    b.interactable = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(o.Get<Image>()->StateTint(), b.disabledColor) << "disabled look";
    Tap({700, 500});
    EXPECT_EQ(clicks, 1) << "a tap beside it";
}

TEST_F(UiTest, APictureInFrontTakesThePress) {
    GameObject& o = Box("b", {500, 500}, {200, 100});
    o.Add<Image>();
    int clicks = 0;
    o.Add<Button>().onClick.AddListener([&] { ++clicks; });
    // Made after the button under the same parent, so it lies in front, and at 400x400 it hides
    // the button completely.
    Box("cover", {500, 500}, {400, 400}).Add<Image>();
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    // The cover has no control of its own, yet the search stops at it and does not go on to the
    // button behind.
    EXPECT_EQ(ui->ElementAt(Px({500, 500})), nullptr);
}

TEST_F(UiTest, ShapedButtonsTakePressesOnlyOnOpaquePixels) {
    // t/half: the left half is clear, the right half opaque.
    GameObject& o = Box("b", {500, 500}, {400, 200});
    o.Add<Image>("t/half");
    int clicks = 0;
    o.Add<Button>().onClick.AddListener([&] { ++clicks; });
    o.Add<ButtonShaper>().threshold = 0.5f;
    Step();
    // The button spans x 300 to 700 with its middle at 500, so 400 falls on the clear half of the
    // picture and 600, tapped next, on the opaque half.
    Tap({400, 500});
    EXPECT_EQ(clicks, 0);
    Tap({600, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, EscapePressesThePauseControl) {
    GameObject& o = Box("pause", {100, 1000}, {80, 80});
    o.Add<Image>();
    Button& b = o.Add<Button>();
    b.pressOnPauseKey = true;
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    engine.keyboard.Press(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 1);
    // Pausing hides it and shows the continue control, which the same press must not reach.
    GameObject& c = Box("continue", {200, 1000}, {80, 80});
    c.Add<Image>();
    Button& cont = c.Add<Button>();
    cont.pressOnPauseKey = true;
    int resumes = 0;
    cont.onClick.AddListener([&] { ++resumes; });
    c.SetActive(false);
    // This listener runs while the Esc press is still being handled, so the continue control
    // becomes active in the middle of it. If the search for a control to press went on, the game
    // would pause and resume on one key.
    b.onClick.AddListener([&] { o.SetActive(false), c.SetActive(true); });
    engine.keyboard.Press(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(resumes, 0);
    // The pause control is hidden by now, so a fresh Esc goes to the continue control.
    engine.keyboard.Press(Key::Escape);
    Step();
    EXPECT_EQ(resumes, 1);
}

// Sets up a stick at rest: a touch zone 960 wide and 800 high in the lower left of the canvas, a
// base of radius 100 centred at (300, 300), and a knob in the middle of the base.
class JoystickTest : public UiTest {
protected:
    JoystickTest() {
        GameObject& zone = Box("zone", {480, 400}, {960, 800});
        // The picture is fully transparent: the player sees nothing, but the zone still has
        // something for a touch to land on.
        zone.Add<Image>("", Color(1, 1, 1, 0));
        GameObject& base = Box("base", {300, 300}, {200, 200}, &zone);
        GameObject& knob = Box("knob", {100, 100}, {50, 50}, &base);
        stick = &zone.Add<Joystick>();
        stick->background = base.Get<RectTransform>();
        stick->handle = knob.Get<RectTransform>();
        baseRect = base.Get<RectTransform>();
        Step();
    }
    Joystick* stick;
    RectTransform* baseRect;
};

TEST_F(JoystickTest, FloatsUnderTheFingerAndReportsClampedValues) {
    // The finger goes down inside the zone but away from the resting base, so the base has to move
    // for the next checks to hold.
    input->PointerDown(1, Px({600, 500}));
    Step();
    EXPECT_NEAR(baseRect->CanvasRect().Center().x, 600, 0.01) << "the base came to the finger";
    EXPECT_NEAR(baseRect->CanvasRect().Center().y, 500, 0.01);
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-4);
    // Values are the finger's offset from (600, 500), where it went down, divided by the radius of
    // 100. At (650, 500) that is 50 / 100 = 0.5. At (800, 700) the offset is (200, 200), about 283
    // long, so it is cut to length 1, which gives 0.7071 on each axis.
    struct Case {
        Vec2 to, expect;
    } cases[] = {
        {{650, 500}, {0.5f, 0}},           // half the radius (100) to the right
        {{600, 400}, {0, -1}},             // a full radius down
        {{900, 500}, {1, 0}},              // beyond the rim: clamped
        {{800, 700}, {0.7071f, 0.7071f}},  // diagonal beyond the rim: on the rim
    };
    for (const Case& c : cases) {
        input->PointerMove(1, Px(c.to));
        Step();
        EXPECT_NEAR(stick->Horizontal(), c.expect.x, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(stick->Vertical(), c.expect.y, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_EQ(stick->Direction(), Vec2(stick->Horizontal(), stick->Vertical()));
    }
    input->PointerUp(1);
    Step();
    // Lifting the finger must also clear the value, or the last direction would go on after the
    // touch.
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    EXPECT_NEAR(baseRect->CanvasRect().Center().x, 300, 0.01) << "back at rest";
}

TEST_F(JoystickTest, KeysAndGamepadFeedItWhileNoFingerIsDown) {
    // The key is held down, not just pressed once, since the stick reads keys for as long as they
    // are down.
    engine.keyboard.SetKey(Key::D, true);
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));
    engine.keyboard.SetKey(Key::W, true);
    Step();
    // Two keys together would give (1, 1), which is longer than 1, so the direction is scaled to
    // 0.7071 on each axis and a diagonal is no faster than a straight line.
    EXPECT_NEAR(stick->Horizontal(), 0.7071f, 1e-3);
    EXPECT_NEAR(stick->Vertical(), 0.7071f, 1e-3);

    // D and W are still held here. The finger has just landed and has not moved from the centre,
    // so its zero must win over the keys.
    input->PointerDown(1, Px({600, 500}));
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0)) << "a finger overrides the keys";
    input->PointerUp(1);
    // D and W are let go as well, so that the next part starts with no input.
    engine.keyboard.ReleaseAll();
    Step();

    SetDevKeys(true);  // developer keys take the letters: only the arrows move
    engine.keyboard.SetKey(Key::A, true);
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    // A stays down next to the arrow, and the result is still exactly one to the left.
    engine.keyboard.SetKey(Key::Left, true);
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(-1, 0));
    // The switch is global, so it is turned off here for whatever runs next.
    SetDevKeys(false);
    engine.keyboard.ReleaseAll();

    input->SetGamepadStick({0.1f, 0.1f});
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0)) << "inside the stick's dead zone";
    // Past the dead zone the value comes through unchanged: -0.6 in gives -0.6 out, without
    // stretching the remaining range.
    input->SetGamepadStick({0, -0.6f});
    Step();
    EXPECT_NEAR(stick->Vertical(), -0.6f, 1e-4);
    input->SetGamepadStick({});
}

TEST_F(UiTest, SlidersTogglesAndFieldsTakeInput) {
    GameObject& s = Box("slider", {500, 300}, {400, 40});
    s.Add<Image>();
    Slider& slider = s.Add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The slider covers x 300 to 700, so 400 is a quarter of the way: 0.25 of 10 is 2.5, which
    // becomes 3 with whole numbers on.
    input->PointerDown(1, Px({400, 300}));  // a quarter along
    Step();
    input->PointerMove(1, Px({2000, 300}));
    input->PointerUp(1);
    Step();
    // Only changes are reported: 3 for the press and 10 for the drag past the end, with nothing
    // more for the release.
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    // Values set by code are held to the range too: -5 becomes the minimum, 0.
    slider.SetValue(-5);
    EXPECT_EQ(slider.Value(), 0);

    GameObject& t = Box("toggle", {500, 600}, {60, 60});
    t.Add<Image>();
    GameObject& check = Box("check", {30, 30}, {20, 20}, &t);
    Toggle& toggle = t.Add<Toggle>();
    toggle.graphic = &check;
    bool last = false;
    toggle.onValueChanged.AddListener([&](bool on) { last = on; });
    // The toggle starts off, and after this frame its check mark is hidden to match.
    Step();
    EXPECT_FALSE(check.ActiveSelf());
    Tap({500, 600});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(last);
    EXPECT_TRUE(check.ActiveSelf());

    GameObject& f = Box("field", {500, 800}, {300, 60});
    f.Add<Image>();
    InputField& field = f.Add<InputField>();
    field.characterLimit = 5;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Tap({500, 800});
    EXPECT_TRUE(field.IsFocused());
    // The literal is in two pieces because a hex escape takes in all hex digits that follow, and
    // a, b and c are hex digits. The bell character is dropped and does not count, so Zoë uses
    // three of the five places and a and b the last two.
    input->TypeText(
        "Zoë\x07"
        "abc");
    Step();
    EXPECT_EQ(field.GetText(), "Zoëab") << "limit in characters, control characters dropped";
    engine.keyboard.Press(Key::Backspace);
    Step();
    EXPECT_EQ(field.GetText(), "Zoëa");
    // A tap away from the field takes the focus from it, and that is what ends the edit and
    // reports the text.
    Tap({1500, 100});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "Zoëa");
}

TEST_F(UiTest, ListsStackRowsScrollAndHideWhatIsOutside) {
    GameObject& list = Box("list", {500, 500}, {400, 200});
    GameObject& content = scene().CreateObject("content", &list);
    content.Add<RectTransform>();
    std::vector<Button*> rows;
    for (int i = 0; i < 6; ++i) {
        // The position given here does not matter, since the list stacks the rows itself.
        GameObject& row = Box("row", {0, 0}, {300, 50}, &content);
        row.Add<Image>();
        rows.push_back(&row.Add<Button>());
    }
    ScrollList& sl = list.Add<ScrollList>();
    sl.content = &content;
    // Without padding and spacing the rows lie edge to edge, which keeps the sums below simple:
    // row i starts at y 550 - 50 * i.
    sl.padding = 0;
    sl.spacing = 0;
    Step();
    // The list spans y 400..600: rows of 50 from the top, four fit.
    EXPECT_NEAR(rows[0]->CanvasRect().y, 550, 0.01);
    EXPECT_NEAR(rows[3]->CanvasRect().y, 400, 0.01);
    // Neither the list nor its content has a picture, so each quad in the frame is a row.
    int quads = int(Frame().OfKind(DrawKind::Quad).size());
    EXPECT_EQ(quads, 4) << "rows outside the list are not drawn";
    int clicks = 0;
    rows[5]->onClick.AddListener([&] { ++clicks; });
    Tap({500, 375});  // where row 5 would be, below the list
    EXPECT_EQ(clicks, 0);
    input->PointerDown(1, Px({500, 450}));
    Step();
    input->PointerMove(1, Px({500, 600}));  // drag up by 150; only 100 of room
    Step();
    input->PointerUp(1);
    Step();
    // Six rows of 50 are 300 high and the list shows 200, so scrolling stops at 100. Row 5 then
    // moves from y 300 to 400, the bottom of the list.
    EXPECT_NEAR(sl.ScrollOffset(), 100, 0.01);
    EXPECT_NEAR(rows[5]->CanvasRect().y, 400, 0.01);
}

// The screen canvas covers every window shape: a cover stretched over it reaches every corner
// of the window, an element anchored to an edge sits at that edge, a centred one stays whole in
// the middle, and a press lands where the picture is.
TEST_F(UiTest, TheScreenCanvasCoversEveryWindowShape) {
    // In a wide or square window a unit is the smaller of width / 1920 and height / 1080: at
    // 800x600 that is 800 / 1920 = 0.4167 pixels, so the canvas is 600 / 0.4167 = 1440 high. In
    // portrait the width counts as 1600 units: 1080 / 1600 = 0.675 pixels each, and 1920 / 0.675
    // is about 2844.
    struct Case {
        Vec2 window;
        Vec2 canvasSize;  // canvas units
    } cases[] = {
        {{1920, 1080}, {1920, 1080}},                    // the reference
        {{2400, 1080}, {2400, 1080}},                    // a phone held sideways: wider
        {{800, 600}, {1920, 1440}},                      // 4:3: taller
        {{1080, 1920}, {1600, 1920 / (1080.f / 1600)}},  // portrait: scaled by its width
        {{1000, 1000}, {1920, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        Screen::SetSize(c.window);
        // A view made by hand with the same window size, used only to convert between canvas units
        // and pixels in the checks.
        View v;
        v.screenSize = c.window;
        EXPECT_NEAR(v.CanvasSize().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(v.CanvasSize().y, c.canvasSize.y, 0.05f);
        GameObject& cover = scene().CreateObject("cover", canvas);
        cover.Add<RectTransform>().Stretch();
        GameObject& corner = scene().CreateObject("corner", canvas);
        // Anchored to the top right, with its centre 50 in from both edges, the 100x100 box just
        // touches the corner in each window shape.
        corner.Add<RectTransform>().Place({1, 1}, {-50, -50}, {100, 100});
        GameObject& middle = scene().CreateObject("middle", canvas);
        middle.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {1000, 600});
        // Holds two corners and not a size: x and y are the lower left pixel, while w and h carry
        // the right and top edges. That is why they are compared with the full window below.
        Rect coverPx{v.CanvasToScreen(CanvasRectOf(cover).Min()).x, v.CanvasToScreen(CanvasRectOf(cover).Min()).y,
                     v.CanvasToScreen(CanvasRectOf(cover).Max()).x, v.CanvasToScreen(CanvasRectOf(cover).Max()).y};
        EXPECT_NEAR(coverPx.x, 0, 0.01f);
        EXPECT_NEAR(coverPx.y, 0, 0.01f);
        EXPECT_NEAR(coverPx.w, c.window.x, 0.05f) << "the cover reaches the right edge";
        EXPECT_NEAR(coverPx.h, c.window.y, 0.05f) << "and the top";
        Vec2 cornerTop = v.CanvasToScreen(CanvasRectOf(corner).Max());
        EXPECT_NEAR(cornerTop.x, c.window.x, 0.05f);
        EXPECT_NEAR(cornerTop.y, c.window.y, 0.05f);
        Rect mid = CanvasRectOf(middle);
        EXPECT_GE(v.CanvasToScreen(mid.Min()).x, -0.01f) << "a centred panel stays on screen";
        EXPECT_LE(v.CanvasToScreen(mid.Max()).x, c.window.x + 0.01f);
        // Converting to pixels and back must give the same point, or presses would drift away from
        // the pictures.
        EXPECT_NEAR(v.ScreenToCanvas(v.CanvasToScreen({123, 456})).x, 123, 0.01f);

        int clicks = 0;
        corner.Add<Image>();
        corner.Add<Button>().onClick.AddListener([&] { ++clicks; });
        input->PointerDown(1, {c.window.x - 2, c.window.y - 2});  // the window's top-right pixel
        Step();
        input->PointerUp(1);
        Step();
        EXPECT_EQ(clicks, 1);
        // The button's listener refers to this round's counter, so it must be gone before the
        // counter is. The next round then starts with an empty canvas.
        for (GameObject* o : {&cover, &corner, &middle}) scene().DestroyNow(*o);
    }
}

// A phone's notch and rounded corners: controls marked to stay in the safe area move in from
// the unsafe edges; covers still reach the window's edge.
TEST_F(UiTest, ControlsKeepOutOfThePhonesUnsafeEdges) {
    Screen::SetSize({2400, 1080});
    // The checks below show the order: 120 from the left, 40 from the bottom and 60 from the
    // right. At 2400x1080 a canvas unit is one pixel, so these numbers can be compared directly
    // with canvas positions.
    Screen::SetSafeInsets({120, 40, 60, 0});
    GameObject& hud = scene().CreateObject("hud", canvas);
    RectTransform& hudRect = hud.Add<RectTransform>();
    hudRect.Stretch();
    hudRect.insideSafeArea = true;
    GameObject& stick = Box("stick", {100, 100}, {200, 200}, &hud);
    GameObject& cover = scene().CreateObject("cover", canvas);
    cover.Add<RectTransform>().Stretch();
    EXPECT_NEAR(CanvasRectOf(hud).x, 120, 0.01f);
    EXPECT_NEAR(CanvasRectOf(hud).y, 40, 0.01f);
    // Both sides are taken off: 2400 - 120 - 60 = 2220.
    EXPECT_NEAR(CanvasRectOf(hud).w, 2400 - 180, 0.01f);
    // The stick's box starts exactly at its parent's corner, so it moves in with the parent and
    // needs no mark of its own.
    EXPECT_NEAR(CanvasRectOf(stick).x, 120, 0.01f) << "the stick's corner is in the safe part";
    EXPECT_NEAR(CanvasRectOf(cover).w, 2400, 0.01f);
    // The insets are global, so they are cleared for the tests that follow.
    Screen::SetSafeInsets({});
}

TEST_F(UiTest, ImagesFillAndTextsDrawInTheirRectangles) {
    GameObject& bar = Box("bar", {500, 500}, {400, 40});
    Image& img = bar.Add<Image>("", Color(1, 0, 0));
    img.fillMethod = FillMethod::Horizontal;
    img.fillAmount = 0.25f;
    GameObject& label = Box("label", {500, 700}, {400, 60});
    label.Add<Text>("Hello", 40);
    Step();
    auto quads = Frame().OfKind(DrawKind::Quad);
    ASSERT_EQ(quads.size(), 1u);
    // A quarter of 400 is 100. The corners are in canvas units here; in pixels the width would be
    // about 67.
    EXPECT_FLOAT_EQ(quads[0]->corners[1].x - quads[0]->corners[0].x, 100);
    auto texts = Frame().OfKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The draw command carries only an index, and the string itself is in the frame's list of
    // texts.
    EXPECT_EQ(Frame().Texts()[size_t(texts[0]->textIndex)].text, "Hello");
    EXPECT_EQ(texts[0]->space, DrawSpace::Screen);
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

TEST_F(UiTest, AnAnimatorFadesAPictureInRealTime) {
    std::string error;
    // The black state has two alpha keys at one per second and does not loop, so it goes from 0 to
    // 1 in one second and then stays at 1. The trigger can start it from any state.
    auto c = AnimatorController::Parse(R"(
default = "clear"
[parameters]
goBlack = "trigger"
[states.clear]
alpha = [0.0, 0.0]
[states.black]
fps = 1
loop = false
alpha = [0.0, 1.0]
[[transitions]]
from = "any"
to = "black"
trigger = "goBlack"
)",
                                       "test/fade", "fade.toml", &error);
    ASSERT_TRUE(c) << error;
    // The controller has to be registered before the animator below asks for it by the name
    // test/fade.
    AnimatorControllers::Add(c);
    GameObject& o = Box("fade", {960, 540}, {1920, 1080});
    Image& img = o.Add<Image>("", Color(0, 0, 0, 1));
    Animator& anim = o.Add<Animator>("test/fade");
    anim.unscaledTime = true;
    Step();
    // The picture was made opaque, so an alpha of 0 shows that the default state has already
    // written its own value.
    EXPECT_EQ(img.color.a, 0);
    engine.time.timeScale = 0;  // the end screens fade while the game is paused
    anim.SetTrigger("goBlack");
    // A short frame for the trigger to switch states. The 25 frames after it add 0.5 s, which is
    // half of the fade.
    Step(1, 0.01f);
    Step(25, 0.02f);
    EXPECT_NEAR(img.color.a, 0.5f, 0.01f);
    // Another 0.6 s takes the fade past its one second, and the alpha must stay at 1 and not start
    // over.
    Step(30, 0.02f);
    EXPECT_EQ(img.color.a, 1);
    engine.time.timeScale = 1;
}

}  // namespace
}  // namespace hf
