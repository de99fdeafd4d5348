/*
 * Builds a full-screen options window as one object tree and ties it to a single OptionsScript on
 * its root. Values travel from the controls to the script through change listeners, and the script
 * also holds pointers back to the same controls. The root is created once, left inactive, and
 * afterwards only switched on and off, so opening it again shows the same objects. The pause
 * screen reuses the whole tree and adds just a button that switches it on.
 */
#include "scenes/menu/options_panel.h"

#include "menus/options_script.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

using namespace ui;

// The caption spans -420 to -40 and the track -10 to 410 from the window's middle, so the two keep
// 30 units apart. The fill and knob take no raycasts, which lets a press on either one reach the
// track under them.
Slider& VolumeSlider(GameObject& window, const char* name, float y, const char* line) {
    Caption(window, "Label", {0.5f, 1}, {-230, y}, {380, 60}, "options", line, 36, TextAlign::Left);
    GameObject& o = ui::Box(window, name, {0.5f, 1}, {200, y}, {420, 44});
    Image& track = o.Add<Image>("ui/bar_frame");
    track.sliceBorder = 3;
    track.slicePixelSize = 4;
    GameObject& fill = ui::Box(o, "Fill", {0, 0}, {0, 0}, {0, 0});
    fill.Add<Image>("ui/bar_fill_xp").raycastTarget = false;
    GameObject& knob = ui::Box(o, "Handle", {0, 0}, {0, 0}, {0, 0});
    knob.Add<Image>("ui/joystick_knob").raycastTarget = false;
    auto* fillRect = fill.Get<RectTransform>();
    // Offsets count from the rect's anchors: the fill stays 12 units inside them on each side,
    // while the knob is 60 wide around its anchor and sticks out 8 above and below.
    fillRect->offsetMin = {12, 12};
    fillRect->offsetMax = {-12, -12};
    auto* knobRect = knob.Get<RectTransform>();
    knobRect->offsetMin = {-30, -8};
    knobRect->offsetMax = {30, 8};

    Slider& slider = o.Add<Slider>();
    slider.targetGraphic = &track;
    slider.minValue = OptionsScript::kMinimumVolume;
    slider.maxValue = 1;
    slider.fillRect = fillRect;
    slider.handleRect = knobRect;
    // The range is set before the value, so 1 is the full end of it, and no change event is raised
    // for this starting position.
    slider.SetValueWithoutNotify(1);
    return slider;
}

// The toggle sits on the 80-unit box itself and uses the tick as its graphic. The box ends at -330
// and the caption starts at -310, so the text stands beside the box as a separate object.
Toggle& OptionToggle(GameObject& window, const char* name, float y, const char* line) {
    Image& box = Slot(window, name, {0.5f, 1}, {-370, y}, {80, 80});
    Text& check = ui::Label(box.Object(), "Check", {0.5f, 0.5f}, {0, 2}, {80, 80}, "✓", 64);
    check.color = kGold;
    Caption(window, "Label", {0.5f, 1}, {60, y}, {740, 60}, "options", line, 36, TextAlign::Left);
    Toggle& toggle = box.Object().Add<Toggle>();
    toggle.graphic = &check.Object();
    return toggle;
}

}  // namespace

GameObject& BuildOptionsPanel(GameObject& canvas) {
    GameObject& root = ui::Box(canvas, "OptionsPanel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    root.Get<RectTransform>()->Stretch();
    root.Add<Image>("", Color(0, 0, 0, 0.7f));  // dims the screen and takes the presses behind

    Image& window = Panel(root, "Window", {0.5f, 0.5f}, {0, 0}, {940, 780});
    GameObject& w = window.Object();
    Caption(w, "Title", {0.5f, 1}, {0, -70}, {800, 80}, "options", "1", 56).color = kGold;

    auto& options = root.Add<OptionsScript>();
    Slider& music = VolumeSlider(w, "MusicVolume", -200, "2");
    music.onValueChanged.AddListener(Call(options, [](OptionsScript& o, float v) { o.SetMuiscVolume(v); }));
    Slider& sfx = VolumeSlider(w, "SFXVolume", -310, "3");
    sfx.onValueChanged.AddListener(Call(options, [](OptionsScript& o, float v) { o.SetSFXVolume(v); }));
    Toggle& effects = OptionToggle(w, "EffectsToggle", -430, "4");
    effects.onValueChanged.AddListener(Call(options, [](OptionsScript& o, bool on) { o.changeToggle(on); }));
    Toggle& quality = OptionToggle(w, "QualityToggle", -545, "5");
    quality.onValueChanged.AddListener(Call(options, [](OptionsScript& o, bool on) { o.changeHighQualityPP(on); }));
    Caption(w, "QualityNote", {0.5f, 1}, {60, -600}, {740, 40}, "options", "6", 26, TextAlign::Left).color = kDim;
    options.musicVolumeSlider = &music;
    options.sfxVolumeSlider = &sfx;
    options.effectsToggle = &effects;
    options.ppToggle = &quality;

    // A desktop's way out of the game sits beside Close (a phone leaves a game its own way).
    const bool desktop = DesktopPlatform();
    // With Quit present the two buttons are centred at -190 and 190, which leaves 40 units between
    // their 340-unit widths; alone, Close takes the middle.
    Button& close =
        MenuButton(w, "CloseButton", {0.5f, 0}, {desktop ? -190.f : 0.f, 80}, {340, 104}, "7", 44, "options");
    if (desktop)
        MenuButton(w, "QuitButton", {0.5f, 0}, {190, 80}, {340, 104}, "2", 44, "exits").onClick.AddListener([] {
            Engine::Get().RequestQuit();
        });
    // Both closing paths hold a handle and test it, so a call that comes after the panel is gone
    // does nothing.
    Handle<GameObject> panel = &root;
    close.onClick.AddListener([panel] {
        if (panel) panel->SetActive(false);
    });
    auto& focus = root.Add<FocusGroup>();
    focus.first = &music;
    focus.onBack = [panel] {
        if (panel) panel->SetActive(false);
    };
    // Hidden last, once every control and listener is in place.
    root.SetActive(false);
    return root;
}

// The panel hangs on the canvas and not on the pause panel, so its stretched root covers the
// canvas and not just the pause window.
GameObject& BuildPauseOptions(GameObject& canvas, GameObject& pausePanel) {
    GameObject& panel = BuildOptionsPanel(canvas);
    Button& open = MenuButton(pausePanel, "OptionsButton", {0.5f, 0.5f}, {260, -220}, {320, 120}, "1", 44, "options");
    Handle<GameObject> options = &panel;
    open.onClick.AddListener([options] {
        if (options) options->SetActive(true);
    });
    return open.Object();
}

}  // namespace hf
