/*
 * Assembles a wisp from its tuning file: a root with the picture and behaviour, and two child
 * objects that draw its tether. Both children get a pointer to the root, which is how they follow
 * the wisp they belong to. The three pictures take their drawing order from one number, so they
 * stay stacked together when it is tuned.
 */
#include "scenes/weapons/wisps_templates.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/tuning.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/wisps/wisp.h"
#include "weapons/wisps/wisp_controller.h"
#include "weapons/wisps/wisp_tether.h"
#include "weapons/wisps/wisp_tether_sprite_animation.h"

namespace hf {

namespace {

const Tuning& Data() {
    return Tuning::Load("data/wisps.toml");
}

// Reads a colour as four numbers from 0 to 255. A list of any other length gives the whole
// default, so a colour without its alpha is not half used. Values are clamped first and then cut
// to whole numbers: 300 becomes 255 and 127.9 becomes 127.
Color ColourAt(const Tuning& t, const std::string& key, Color def) {
    std::vector<float> c = t.Floats(key);
    if (c.size() != 4) return def;
    return Color::Bytes(int(Clamp(c[0], 0, 255)), int(Clamp(c[1], 0, 255)), int(Clamp(c[2], 0, 255)),
                        int(Clamp(c[3], 0, 255)));
}

// The key is a prefix: "tether.normal" reads "tether.normalStart" and "tether.normalEnd". Each end
// falls back by itself, so the data may change just one of them.
Gradient GradientAt(const Tuning& t, const std::string& key, Gradient def) {
    return {ColourAt(t, key + "Start", def.start), ColourAt(t, key + "End", def.end)};
}

void BuildWisp(GameObject& root) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    const int order = t.Int("wisp.sortingOrder", 46, {-1000, 1000});
    root.Add<SpriteRenderer>("weapon/wisps/wisp", order);
    root.Add<Animator>("weapon/wisp");
    auto& w = root.Add<Wisp>();
    w.healthAmount = t.Float("wisp.healthAmount", w.healthAmount, {0, 1000});
    w.speedSet = t.Float("wisp.speedSet", w.speedSet, {0.1f, 100});
    w.playerRange = t.Float("wisp.playerRange", w.playerRange, {0.5f, 50});
    w.healRange = t.Float("wisp.healRange", w.healRange, {0, 100});
    w.healTimerSet = t.Float("wisp.healTimerSet", w.healTimerSet, {1, 60});
    w.noise = t.Float("wisp.noise", w.noise, {-100, 100});
    w.variable1 = t.Float("wisp.variable1", w.variable1, {0, 50});
    w.variable2 = t.Float("wisp.variable2", w.variable2, {0, 50});

    GameObject& line = s.CreateObject("Tether", &root);
    auto& lr = line.Add<LineRenderer>();
    lr.startWidth = t.Float("tether.lineStartWidth", 0.08f, {0, 2});
    lr.endWidth = t.Float("tether.lineEndWidth", 0.05f, {0, 2});
    // One below the wisp, with the band one lower still: at the default 46 the line draws at 45
    // and the band at 44.
    lr.sortingOrder = order - 1;
    auto& tether = line.Add<WispTether>();
    tether.wisp = &root;
    // Points at the renderer added above, which must therefore stay at its address when further
    // components are added.
    tether.lineRenderer = &lr;
    // These fallbacks are written from 0 to 1, unlike the 0 to 255 used in the data file.
    tether.color1 = GradientAt(t, "tether.normal", {Color(0.6f, 0.95f, 1, 0.9f), Color(0.3f, 0.7f, 1, 0.5f)});
    tether.color2 = GradientAt(t, "tether.emergency", {Color(1, 0.8f, 0.9f, 0.95f), Color(1, 0.35f, 0.55f, 0.6f)});

    GameObject& band = s.CreateObject("TetherSprite", &root);
    band.Add<SpriteRenderer>("weapon/wisps/tether", order - 2);
    band.Add<Animator>("weapon/wisp_tether");
    band.Add<WispTetherSpriteAnimation>().wisp = &root;
}

}  // namespace

void RegisterWispsTemplates(Engine& engine) {
    engine.templates.Register("Wisp", BuildWisp);
}

void AddWisps(GameObject& hero) {
    hero.Add<WispController>();
}

}  // namespace hf
