// Keyboard and gamepad focus on a screen: steps by direction, Tab order, presses, number keys,
// back, and which of several open screens listens.
#include "platform/ui/focus_group.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

// Adds one canvas at sorting order 10 to the render fixture and fills it per test. Each button
// made here appends its name to clicks when pressed, so comparing that list checks which controls
// were pressed, in what order and how often.
class FocusTest : public test::RenderTest {
protected:
    FocusTest() {
        // The mark belongs to all groups, not to one, so it is put in a known state before each
        // test. Starting hidden is what makes the first direction key or Tab only show the focus.
        FocusGroup::ShowMark(false);
        screen = &Canvas("Screen", 10);
    }
    GameObject& Canvas(const char* name, int order) {
        GameObject& c = scene().CreateObject(name);
        // Inside this class the plain name Canvas means the method above, so the component has to
        // be named with its namespace.
        c.Add<hf::Canvas>().sortingOrder = order;
        return c;
    }
    Button& AddButton(GameObject& parent, const std::string& name, Vec2 centre) {
        GameObject& o = scene().CreateObject(name, &parent);
        // The anchor is the parent's lower left corner, so centre is measured from there, in
        // canvas units.
        o.Add<RectTransform>().Place({0, 0}, centre, {200, 100});
        o.Add<Image>();
        Button& b = o.Add<Button>();
        // The name is captured by value because the caller's string can be gone by the time of the
        // click: Grid passes one that lives for a single turn of its loop.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Two rows of three: A B C over D E F, and C's neighbour below is disabled.
    FocusGroup& Grid() {
        for (int i = 0; i < 6; ++i) {
            const std::string name(1, char('A' + i));
            // The column comes from i % 3 and the row from the whole-number division i / 3, done
            // before the cast. E, with i = 4, lands at x 800 and y 400, straight below B at (800,
            // 700).
            buttons.push_back(&AddButton(*screen, name, {400.f + 400 * float(i % 3), 700.f - 300 * float(i / 3)}));
        }
        buttons[5]->interactable = false;
        return screen->Add<FocusGroup>();
    }
    // The key is handled in the frame that follows, so a check placed after this call already sees
    // the result.
    void Press(Key k) {
        engine.keyboard.Press(k);
        Step();
    }
    std::string FocusName(const FocusGroup& g) const {
        Selectable* s = g.Focused();
        return s ? s->Object().name : "<none>";
    }

    GameObject* screen;
    // Filled by Grid in letter order: index 0 is A and index 5 is F.
    std::vector<Button*> buttons;
    std::vector<std::string> clicks;
};

TEST_F(FocusTest, ArrowsStepToTheNearestLiveControlThatWay) {
    FocusGroup& focus = Grid();
    Step();
    Press(Key::Right);
    EXPECT_TRUE(FocusGroup::MarkShown());
    EXPECT_EQ(FocusName(focus), "A") << "the first key only shows where the focus is";
    struct Case {
        Key key;
        const char* lands;
    } steps[] = {
        {Key::Right, "B"}, {Key::Right, "C"}, {Key::Right, "C"},  // nothing further right
        {Key::Down, "E"},                                         // F is disabled: the nearest below
        {Key::Left, "D"},  {Key::Up, "A"},    {Key::Up, "A"},
    };
    // Each case starts where the one before it ended, so the order of the table matters: A, B, C,
    // C again, then E, D, A and A again.
    for (const Case& c : steps) {
        Press(c.key);
        EXPECT_EQ(FocusName(focus), c.lands);
    }
    EXPECT_TRUE(clicks.empty()) << "moving presses nothing";
}

TEST_F(FocusTest, TabCyclesThroughTheControlsInOrderAndShiftTabGoesBack) {
    FocusGroup& focus = Grid();
    Step();
    Press(Key::Tab);  // shows the mark on A
    std::string seen;
    // Six presses starting on A visit B, C, D and E, pass over F, wrap to A and end on B. The step
    // back below relies on ending there.
    for (int i = 0; i < 6; ++i) {
        Press(Key::Tab);
        seen += FocusName(focus);
    }
    EXPECT_EQ(seen, "BCDEAB") << "F is disabled; the order wraps";
    // Shift goes in without a frame of its own, so it and the Tab after it are handled in the same
    // frame.
    engine.keyboard.Press(Key::LeftShift);
    Press(Key::Tab);
    EXPECT_EQ(FocusName(focus), "A");
}

TEST_F(FocusTest, EnterSpaceAndThePadsAPressTheFocusedControl) {
    FocusGroup& focus = Grid();
    // Names the control the focus starts on, which would otherwise be A in this grid.
    focus.first = buttons[1];
    Step();
    // The mark is still hidden here, yet Enter already presses B: only moves are spent on showing
    // the mark, presses are not.
    Press(Key::Enter);
    Press(Key::Space);
    input->PressPadButton(PadButton::A);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B", "B"}));

    // A toggle flips, a slider moves a tenth of its range with left and right.
    GameObject& t = scene().CreateObject("Toggle", screen);
    t.Add<RectTransform>().Place({0, 0}, {400, 200}, {80, 80});
    Toggle& toggle = t.Add<Toggle>();
    GameObject& s = scene().CreateObject("Slider", screen);
    s.Add<RectTransform>().Place({0, 0}, {800, 200}, {400, 40});
    Slider& slider = s.Add<Slider>();
    // The slider keeps its default range of 0 to 1, so one key press moves it by 0.1: 0.5 goes to
    // 0.6 with Right, then two presses of Left bring it to 0.4.
    slider.SetValueWithoutNotify(0.5f);
    Step();
    focus.Focus(toggle);
    Press(Key::Enter);
    EXPECT_TRUE(toggle.IsOn());
    focus.Focus(slider);
    Press(Key::Right);
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-5f);
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_NEAR(slider.Value(), 0.4f, 1e-5f);
    EXPECT_EQ(FocusName(focus), "Slider") << "left and right adjust the slider, not the focus";
}

TEST_F(FocusTest, NumberKeysPressTheirControlsAndSkipDisabledOnes) {
    FocusGroup& focus = Grid();
    // The position in this list decides the key: C answers to 1 and F to 2, whatever their places
    // in the grid.
    focus.numbered = {buttons[2], buttons[5]};
    Step();
    Press(Key::Num1);
    EXPECT_EQ(FocusName(focus), "C");
    Press(Key::Num2);  // F is disabled
    Press(Key::Num3);  // no third
    // One click in all: 2 finds a disabled control and 3 lies past the end of the list, and
    // neither falls back to another control.
    EXPECT_EQ(clicks, (std::vector<std::string>{"C"}));
}

TEST_F(FocusTest, BackCallsTheScreensBackAndTakesThePausePress) {
    FocusGroup& focus = Grid();
    int backs = 0;
    focus.onBack = [&] { ++backs; };
    // A pause control elsewhere must not see the Esc that closed this screen.
    GameObject& hud = Canvas("Hud", 5);
    Button& pause = AddButton(hud, "Pause", {1800, 1000});
    // Without a screen that takes it, Esc would press this button, so an empty clicks list proves
    // that the group used the key up.
    pause.pressOnPauseKey = true;
    Step();
    Press(Key::Escape);
    input->PressPadButton(PadButton::B);
    Step();
    // One call came from Esc and one from the pad's B button.
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(clicks.empty()) << "Esc reached the pause control too";
}

TEST_F(FocusTest, OnlyTheTopmostScreenListensAndOneEscClosesOnePanel) {
    FocusGroup& page = Grid();
    int pageBacks = 0;
    page.onBack = [&] { ++pageBacks; };
    // A panel on the same canvas, shown later, and a higher canvas above both.
    GameObject& panel = scene().CreateObject("Panel", screen);
    panel.Add<RectTransform>().Stretch();
    AddButton(panel, "Close", {960, 300});
    auto& panelFocus = panel.Add<FocusGroup>();
    panelFocus.onBack = [&] { panel.SetActive(false); };
    // Both overlays start hidden and are shown only after a frame has run, so that the panel
    // counts as opened later than the page it shares a canvas with.
    panel.SetActive(false);
    GameObject& top = Canvas("Top", 30);
    AddButton(top, "Ok", {960, 540});
    auto& topFocus = top.Add<FocusGroup>();
    topFocus.onBack = [&] { top.SetActive(false); };
    top.SetActive(false);
    Step();

    panel.SetActive(true);
    top.SetActive(true);
    Step();
    // Sorting order decides between canvases: 30 for this one against 10 for the canvas of the
    // page and the panel.
    EXPECT_TRUE(topFocus.IsCurrent());
    EXPECT_FALSE(panelFocus.IsCurrent());
    Press(Key::Enter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    Press(Key::Escape);
    EXPECT_FALSE(top.ActiveSelf());
    EXPECT_TRUE(panel.ActiveSelf()) << "one Esc, one panel";
    EXPECT_TRUE(panelFocus.IsCurrent()) << "the later of two on one canvas";
    Press(Key::Escape);
    EXPECT_FALSE(panel.ActiveSelf());
    // The page was never the current screen when Esc came, so its own back handler must not have
    // run, even though it sits on the same canvas as the panel.
    EXPECT_EQ(pageBacks, 0);
    EXPECT_TRUE(page.IsCurrent());
}

TEST_F(FocusTest, TheStickAndTheDpadStepAndRepeatWhileHeld) {
    FocusGroup& focus = Grid();
    Step();
    input->PressPadButton(PadButton::Right);  // shows the mark
    Step();
    // The first press was spent on showing the mark on A, so this second one is the first that
    // moves.
    input->PressPadButton(PadButton::Right);
    Step();
    EXPECT_EQ(FocusName(focus), "B");
    input->PressPadButton(PadButton::Left);
    Step();
    EXPECT_EQ(FocusName(focus), "A");

    // The lean is mostly sideways, and the step follows the larger axis: right, not up.
    input->SetGamepadStick({0.9f, 0.2f});
    Step();
    EXPECT_EQ(FocusName(focus), "B") << "one step as the stick leans";
    Step(10);  // 0.2 s: still before the repeat
    EXPECT_EQ(FocusName(focus), "B");
    // With the ten frames before, that makes 22 frames of 0.02 s, or 0.44 s since the first step.
    // C ends the row, so further repeats would stay on it.
    Step(12);  // past 0.4 s: it repeats
    EXPECT_EQ(FocusName(focus), "C");
    // Letting the stick come back ends the hold, so the next lean steps at once and does not wait
    // for the repeat.
    input->SetGamepadStick({0.1f, 0});  // inside the threshold
    Step();
    input->SetGamepadStick({0, -0.8f});
    Step();
    EXPECT_EQ(FocusName(focus), "E") << "down from C, F being disabled";
}

TEST_F(FocusTest, APadsButtonEventsArriveAsPresses) {
    FocusGroup& focus = Grid();
    focus.first = buttons[1];
    Step();
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // This takes the path of real SDL events, where the other tests set the pad's buttons
    // directly.
    input->HandleEvent(e);
    Step();
    EXPECT_TRUE(input->Pad().Held(PadButton::A));
    // A second frame with the button still down: the press must count only when the button goes
    // down, not in each frame it is held.
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"})) << "held is one press";
    // The event still names button A here, so this releases A. The same variable is then reused
    // for Start, and both events are handled in one frame.
    e.type = SDL_CONTROLLERBUTTONUP;
    input->HandleEvent(e);
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    input->HandleEvent(e);
    Step();
    EXPECT_FALSE(input->Pad().Held(PadButton::A));
    EXPECT_TRUE(input->PausePressed()) << "Start is the pause key";
}

TEST_F(FocusTest, ATouchHidesTheMarkUntilTheKeysAreUsedAgain) {
    FocusGroup& focus = Grid();
    Step();
    Press(Key::Down);
    EXPECT_TRUE(FocusGroup::MarkShown());
    // The touch is near the window's lower left corner, away from the grid, so it changes the mark
    // without pressing a button.
    input->PointerDown(1, {50, 50});
    Step();
    input->PointerUp(1);
    Step();
    EXPECT_FALSE(FocusGroup::MarkShown());
    Press(Key::Right);
    EXPECT_EQ(FocusName(focus), "A") << "the first key after a touch shows the mark again, nothing more";
}

}  // namespace
}  // namespace hf
