// Each hero's control canvas, made on its own client only: Dovizaz's strike button, the aim stick
// of Mira and Artaz (fixed in place at the lower right) and Artaz's toggle between his hook
// button and the stick. Tedoras and Arakin fight with nothing but the movement stick.
#include "multiplayer/artaz_control.h"
#include "multiplayer/dovizaz_control.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "scenes/multiplayer/mp_layers.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

Canvas& ControlCanvas(GameObject& root) {
    Canvas& c = root.Add<Canvas>();
    c.sortingOrder = 12;
    return c;
}

GameObject& AimStick(GameObject& canvas) {
    GameObject& zone = ui::Box(canvas, "AimJoystick", {1, 0}, {-250, 250}, {420, 420});
    Joystick& stick = zone.Add<Joystick>();
    stick.floating = false;            // fixed in place, pulled back like a bow string
    stick.acceptDesktopInput = false;  // the mouse and right stick aim on a desktop
    Image& base = ui::Picture(zone, "Base", {0.5f, 0.5f}, {0, 0}, {300, 300}, "mp/aim_base", Color(1, 1, 1, 0.7f));
    Image& knob = ui::Picture(base.Object(), "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130}, "mp/aim_knob");
    stick.background = base.Object().Get<RectTransform>();
    stick.handle = knob.Object().Get<RectTransform>();
    return zone;
}

Button& RoundButton(GameObject& canvas, const char* name, Vec2 pos, const char* icon, const char* line) {
    GameObject& o = ui::Box(canvas, name, {1, 0}, pos, {240, 240});
    Image& face = o.Add<Image>("mp/round_button");
    ui::Picture(o, "Icon", {0.5f, 0.5f}, {0, 14}, {130, 130}, icon);
    Text& label = ui::Caption(o, "Label", {0.5f, 0}, {0, 34}, {240, 40}, "lobby", line, 28);
    label.outlineWidth = 3;
    Button& b = o.Add<Button>();
    b.targetGraphic = &face;
    return b;
}

void BuildDovizazControls(GameObject& root) {
    ControlCanvas(root);
    Button& strike = RoundButton(root, "StrikeButton", {-250, 250}, "mp/icon_strike", "25");
    strike.onClick.AddListener([] {
        for (DovizazContol* d : Engine::Get().ActiveScene().FindComponents<DovizazContol>())
            if (d->IsMine()) d->RequestStrike();
    });
}

void BuildArtazControls(GameObject& root) {
    ControlCanvas(root);
    root.name = "ArtazControls";
    GameObject& stick = AimStick(root);
    Button& hook = RoundButton(root, "HookButton", {-250, 250}, "mp/icon_hook", "26");
    Image& indicator = ui::Picture(root, "Indicator", {1, 0}, {-250, 500}, {200, 50}, "", Color(0, 0, 0, 0));
    auto& toggle = root.Add<ArtazControllerScript>();
    toggle.joystick = &stick;
    toggle.button = &hook.Object();
    toggle.indicator = &indicator.Object();
    hook.onClick.AddListener(ui::Call(toggle, [](ArtazControllerScript& s) { s.ChangeButtonMode(); }));
    indicator.Object().SetActive(false);
}

void BuildMiraControls(GameObject& root) {
    ControlCanvas(root);
    AimStick(root);
}

void BuildPlainControls(GameObject& root) {
    ControlCanvas(root);
}

}  // namespace

void RegisterMpCanvasTemplates(Engine& engine) {
    engine.templates.Register("Canvases/Dovizaz", BuildDovizazControls);
    engine.templates.Register("Canvases/Tedoras", BuildPlainControls);
    engine.templates.Register("Canvases/Mira", BuildMiraControls);
    engine.templates.Register("Canvases/Artaz", BuildArtazControls);
    engine.templates.Register("Canvases/Arakin", BuildPlainControls);
}

}  // namespace hf
