/*
 * Builds the whole demo scene in code. BuildWorld makes the camera, ground, characters, campfire,
 * coin and tether, and hands back the knight and the first slime. BuildRenderDemo then lays a
 * canvas over that world and wires the controls to it: a button to the flasher, a toggle to the
 * campfire, a text to the coin and a stick to the knight. The world has to come first, because the
 * wiring looks up objects that BuildWorld made, two of them by name. Box and Label keep the
 * repeated UI set-up in one place.
 */
#include "render_demo/render_demo.h"

#include <string>

#include "menus/anti_flip_for_canvas.h"
#include "menus/force_16x9.h"
#include "platform/core/scene.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_processing.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "render_demo/demo_coin_counter.h"
#include "render_demo/demo_flasher.h"
#include "render_demo/demo_tether.h"
#include "render_demo/demo_walker.h"

namespace hf {

namespace {

// Anchor is a fraction of the parent, with {0, 0} at the lower left and {1, 1} at the upper right;
// pos is the offset from there to the middle of the box.
GameObject& Box(Scene& s, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject& o = s.CreateObject(name, &parent);
    o.Add<RectTransform>().Place(anchor, pos, size);
    return o;
}

// Returns the Text rather than its object so that callers can restyle it; they reach the object
// again through Object(), for instance to add a LocalizedText.
Text& Label(Scene& s, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string text,
            float fontSize = 34) {
    GameObject& o = Box(s, parent, name, anchor, pos, size);
    Text& t = o.Add<Text>(std::move(text), fontSize);
    t.outlineWidth = 2;
    return t;
}

// Hands its results back through the two pointer references. The hero is overwritten, but
// firstSlime is filled in only while it is null, so the caller must pass it in as null.
void BuildWorld(Scene& s, GameObject*& hero, GameObject*& firstSlime) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.SetPosition({0, 0.5f, -10});
    cam.Add<Camera>().orthographicSize = 5.5f;
    cam.Add<Force16x9>();
    cam.Add<PostProcessProfile>(PostProcessQuality::High);

    // Covers x from -12 to 12 and y from -7 to 7, which makes 25 by 15 tiles.
    for (int y = -7; y <= 7; ++y)
        for (int x = -12; x <= 12; ++x) {
            GameObject& tile = s.CreateObject("Ground");
            tile.SetPosition2D({float(x), float(y)});
            // The comparison yields frame 1 for one tile in five along a row and frame 0 for the
            // rest. At (0, 0) the sum is 0 and at (1, 1) it is 10, so both get frame 1; at (1, 0)
            // it is 7, which leaves 2 and gives frame 0. Negative coordinates work too, since a
            // multiple of five leaves zero whatever its sign.
            tile.Add<SpriteRenderer>("demo/ground", -100).frame = (x * 7 + y * 3) % 5 == 0;
        }

    GameObject& knight = s.CreateObject("Knight");
    knight.tag = "Player";
    knight.SetPosition2D({2.5f, 0});
    knight.transform.SetLocalScale({1.5f, 1.5f, 1});
    knight.Add<SpriteRenderer>("demo/knight/idle");
    knight.Add<Animator>("demo/knight");
    knight.Add<DemoWalker>();
    knight.Add<SpriteFlashScript>();
    hero = &knight;

    // A name tag that stays readable when the knight turns around.
    GameObject& tagCanvas = s.CreateObject("NameTag", &knight);
    tagCanvas.transform.SetLocalPosition({0, 1.7f, 0});
    Canvas& c = tagCanvas.Add<Canvas>(RenderMode::WorldSpace);
    c.worldSize = {240, 50};
    // Canvas units are hundredths of a world unit, so 240 by 50 becomes 2.4 by 0.5 before any
    // scale of the parent.
    c.worldScale = 1.0f / 100;
    c.sortingOrder = 50;
    // DemoWalker turns the knight by 180 degrees about the vertical axis, and the tag is its
    // child, so without this the text would turn with it.
    tagCanvas.Add<AntiFlipForCanvas>();
    GameObject& tagText = s.CreateObject("Text", &tagCanvas);
    tagText.Add<RectTransform>().Stretch();
    Text& t = tagText.Add<Text>("Knight", 30);
    t.outlineWidth = 2;

    const Vec2 slimes[] = {{-3, 2}, {-1.5f, -2.2f}, {4.5f, 2.3f}, {5.5f, -1.5f}, {-5.5f, -0.5f}};
    for (Vec2 p : slimes) {
        GameObject& slime = s.CreateObject("Slime");
        slime.SetPosition2D(p);
        slime.transform.SetLocalScale({1.3f, 1.3f, 1});
        slime.Add<SpriteRenderer>("demo/slime");
        slime.Add<Animator>("demo/slime");
        slime.Add<SpriteFlashScript>();
        // Keeps the slime at (-3, 2), the first in the table, as the far end of the tether.
        if (!firstSlime) firstSlime = &slime;
    }
    // One tinted, one stretched: the other two looks a sprite can take.
    GameObject& ghost = s.CreateObject("GhostSlime");
    // The ghost and the long slime have neither Animator nor SpriteFlashScript, so they stay still
    // and take no part in the flashing.
    ghost.SetPosition2D({0.5f, 3.2f});
    ghost.Add<SpriteRenderer>("demo/slime").color = Color(0.6f, 0.8f, 1, 0.55f);
    GameObject& long_ = s.CreateObject("LongSlime");
    long_.SetPosition2D({-7.5f, 2.5f});
    long_.Add<SpriteRenderer>("demo/slime").SetSize({3, 0.6f});

    GameObject& fire = s.CreateObject("Campfire");
    fire.SetPosition2D({-2.5f, -3.8f});
    auto& ps = fire.Add<ParticleSystem>();
    // Each particle fades from opaque yellow to a red with zero alpha, so it vanishes smoothly
    // instead of popping out at the end of its life.
    ps.startColor = Color::Bytes(255, 200, 60, 255);
    ps.endColor = Color::Bytes(200, 30, 10, 0);
    ps.startLifetime = 1.1f;
    // With a lifetime of 1.1 seconds, 45 particles a second settle at about 50 alive at once.
    ps.emissionRate = 45;
    // A positive y pulls the particles upwards, so the slow starting speeds below still grow into
    // rising flames.
    ps.gravity = {0, 2.5f};
    ps.startSpeedMin = 0.1f;
    ps.startSpeedMax = 0.6f;
    ps.startSize = 0.3f;
    ps.additive = true;
    ps.sortingOrder = 5;

    GameObject& coin = s.CreateObject("Coin");
    coin.SetPosition2D({3.2f, 3.6f});
    coin.transform.SetLocalScale({2, 2, 1});
    coin.Add<SpriteRenderer>("demo/coin");
    coin.Add<Animator>("demo/coin");
    // Its label is still unset here; BuildRenderDemo connects it once the canvas text exists.
    coin.Add<DemoCoinCounter>();

    GameObject& tether = s.CreateObject("Tether");
    auto& line = tether.Add<LineRenderer>();
    line.startWidth = 0.14f;
    line.endWidth = 0.04f;
    line.colorGradient = {Color::Bytes(80, 230, 255), Color::Bytes(255, 60, 200, 160)};
    line.sortingOrder = 10;
    auto& tie = tether.Add<DemoTether>();
    // DemoTether moves both ends of the line from these two, so no positions are set here.
    tie.from = hero;
    tie.to = firstSlime;
}

}  // namespace

void BuildRenderDemo(Scene& s) {
    GameObject* hero = nullptr;
    GameObject* slime = nullptr;
    BuildWorld(s, hero, slime);
    GameObject& director = s.CreateObject("Director");
    // The flash button's callback keeps a plain reference to this component, so the Director must
    // live as long as the button can be clicked.
    DemoFlasher& flasher = director.Add<DemoFlasher>();

    GameObject& canvasObj = s.CreateObject("Canvas");
    canvasObj.Add<Canvas>().sortingOrder = 10;
    GameObject& canvas = canvasObj;

    Text& title = Label(s, canvas, "Title", {0.5f, 1}, {-100, -60}, {1000, 90}, "", 44);
    title.wrap = false;
    title.bold = true;
    title.Object().Add<LocalizedText>("demo", "1");

    // Health bar: a slider nobody can drag.
    GameObject& bar = Box(s, canvas, "HealthBar", {0, 1}, {250, -140}, {400, 40});
    bar.Add<Image>("", Color::Bytes(30, 20, 30, 220));
    GameObject& fill = Box(s, bar, "Fill", {0, 0}, {0, 0}, {0, 0});
    fill.Add<Image>("", Color::Bytes(220, 40, 50));
    auto& slider = bar.Add<Slider>();
    slider.interactable = false;
    slider.fillRect = fill.Get<RectTransform>();
    // These offsets replace the zero size given above and keep the fill 4 units inside the bar on
    // every side.
    fill.Get<RectTransform>()->offsetMin = {4, 4};
    fill.Get<RectTransform>()->offsetMax = {-4, -4};
    slider.SetValueWithoutNotify(0.7f);

    // The control panel.
    GameObject& panel = Box(s, canvas, "Panel", {1, 1}, {-270, -370}, {460, 560});
    panel.Add<Image>("demo/ui/panel").sliceBorder = 2;

    GameObject& flashButton = Box(s, panel, "FlashButton", {0.5f, 1}, {0, -70}, {380, 90});
    flashButton.Add<Image>("", Color::Bytes(230, 126, 34));
    flashButton.Add<Button>().onClick.AddListener([&flasher] { flasher.FlashAll(); });
    Label(s, flashButton, "Label", {0.5f, 0.5f}, {0, 0}, {380, 90}, "").Object().Add<LocalizedText>("demo", "2");

    GameObject& toggleObj = Box(s, panel, "EffectsToggle", {0.5f, 1}, {-150, -175}, {60, 60});
    toggleObj.Add<Image>("", Color::Bytes(240, 240, 240));
    GameObject& check = Box(s, toggleObj, "Check", {0.5f, 0.5f}, {0, 0}, {36, 36});
    check.Add<Image>("", Color::Bytes(46, 204, 113));
    auto& toggle = toggleObj.Add<Toggle>();
    toggle.graphic = &check;
    toggle.SetIsOnWithoutNotify(true);
    // Looked up once and captured by value as a handle, so the toggle does nothing if the campfire
    // no longer exists when it is clicked.
    Handle<GameObject> fireHandle = s.Find("Campfire");
    toggle.onValueChanged.AddListener([fireHandle](bool on) {
        if (fireHandle) fireHandle->SetActive(on);
    });
    Text& fx = Label(s, panel, "EffectsLabel", {0.5f, 1}, {50, -175}, {300, 60}, "");
    fx.alignment = TextAlign::Left;
    fx.Object().Add<LocalizedText>("demo", "3");

    Text& vol = Label(s, panel, "VolumeLabel", {0.5f, 1}, {0, -250}, {380, 50}, "", 30);
    vol.alignment = TextAlign::Left;
    vol.Object().Add<LocalizedText>("demo", "4");
    GameObject& sliderObj = Box(s, panel, "VolumeSlider", {0.5f, 1}, {0, -305}, {380, 30});
    sliderObj.Add<Image>("", Color::Bytes(60, 60, 90));
    GameObject& sfill = Box(s, sliderObj, "Fill", {0, 0}, {0, 0}, {0, 0});
    // The fill and the knob lie on top of the slider; leaving them out of pointer hits lets the
    // slider's own image receive the drag.
    sfill.Add<Image>("", Color::Bytes(52, 152, 219)).raycastTarget = false;
    GameObject& knob = Box(s, sliderObj, "Handle", {0, 0}, {0, 0}, {0, 0});
    // Makes the knob 36 wide around its anchor and lets it stick out by 8 above and below the rect
    // it is anchored to.
    knob.Get<RectTransform>()->offsetMin = {-18, -8};
    knob.Get<RectTransform>()->offsetMax = {18, 8};
    knob.Add<Image>("demo/ui/stick_knob").raycastTarget = false;
    auto& volume = sliderObj.Add<Slider>();
    volume.fillRect = sfill.Get<RectTransform>();
    volume.handleRect = knob.Get<RectTransform>();
    volume.SetValueWithoutNotify(0.6f);

    GameObject& langButton = Box(s, panel, "LanguageButton", {0.5f, 1}, {0, -390}, {380, 80});
    langButton.Add<Image>("", Color::Bytes(155, 89, 182));
    langButton.Add<Button>().onClick.AddListener([] {
        // Steps to the next language and wraps at the end: with three languages the index goes 0,
        // 1, 2 and back to 0. Nothing happens when there is no Localization.
        if (Localization* l = Localization::Get()) l->SetLanguage((l->CurrentIndex() + 1) % int(l->Languages().size()));
    });
    Label(s, langButton, "Label", {0.5f, 0.5f}, {0, 0}, {380, 80}, "").Object().Add<LocalizedText>("demo", "5");

    GameObject& fieldObj = Box(s, panel, "NameField", {0.5f, 1}, {0, -490}, {380, 70});
    fieldObj.Add<Image>("", Color::Bytes(240, 240, 240));
    Text& fieldText = Label(s, fieldObj, "Text", {0.5f, 0.5f}, {0, 0}, {360, 70}, "", 30);
    fieldText.color = Color::Bytes(20, 20, 30);
    // Label sets an outline of 2 for light text over the scene; dark text on this pale field needs
    // none.
    fieldText.outlineWidth = 0;
    fieldText.alignment = TextAlign::Left;
    auto& field = fieldObj.Add<InputField>();
    field.textComponent = &fieldText;
    field.characterLimit = 16;
    field.SetText("Player");

    // A scrolling list of rows.
    GameObject& listObj = Box(s, canvas, "List", {1, 0}, {-270, 200}, {460, 300});
    listObj.Add<Image>("demo/ui/panel").sliceBorder = 2;
    GameObject& content = s.CreateObject("Content", &listObj);
    content.Add<RectTransform>();
    for (int i = 1; i <= 9; ++i) {
        // All rows get the same position, as their spacing is left to the ScrollList that takes
        // over this content below.
        GameObject& row = Box(s, content, "Row", {0, 1}, {0, 0}, {400, 56});
        // Odd rows are a little more opaque than even ones, which gives the list its stripes.
        row.Add<Image>("", i % 2 ? Color::Bytes(255, 255, 255, 30) : Color::Bytes(255, 255, 255, 12));
        Text& t = Label(s, row, "Text", {0.5f, 0.5f}, {0, 0}, {380, 56}, "Room " + std::to_string(i), 28);
        t.alignment = TextAlign::Left;
    }
    listObj.Add<ScrollList>().content = &content;

    // Coin counter, fed by the coin's animation events.
    Text& coins = Label(s, canvas, "Coins", {0, 1}, {250, -200}, {400, 50}, "Coin turns: 0", 30);
    coins.alignment = TextAlign::Left;
    // BuildWorld gives the coin its DemoCoinCounter, so only the object itself is checked here.
    if (GameObject* coin = s.Find("Coin")) coin->Get<DemoCoinCounter>()->label = &coins;

    // The movement stick: anywhere in the lower-left zone.
    GameObject& zone = Box(s, canvas, "JoystickZone", {0, 0}, {360, 300}, {720, 600});
    // Fully transparent, yet still an image that pointers can hit, which gives the invisible zone
    // a surface to touch.
    zone.Add<Image>("", Color(1, 1, 1, 0));
    GameObject& base = Box(s, zone, "Base", {0.5f, 0.5f}, {-80, -60}, {240, 240});
    // The base and the knob are pictures only; touches pass through them to the zone, which holds
    // the Joystick.
    base.Add<Image>("demo/ui/stick_base").raycastTarget = false;
    GameObject& knobObj = Box(s, base, "Knob", {0.5f, 0.5f}, {0, 0}, {110, 110});
    knobObj.Add<Image>("demo/ui/stick_knob").raycastTarget = false;
    auto& stick = zone.Add<Joystick>();
    stick.background = base.Get<RectTransform>();
    stick.handle = knobObj.Get<RectTransform>();
    // From here on DemoWalker reads this stick on each tick; without it the knight would only walk
    // its circle.
    hero->Get<DemoWalker>()->joystick = &stick;
}

}  // namespace hf
