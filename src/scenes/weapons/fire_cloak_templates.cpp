/*
 * Fills in the objects behind the names "FireCloak" and "PhoenixFlame" and gives the hero the
 * controller for them. A builder receives a bare object, adds the drawing and collision parts
 * first, and adds the script last, so the script can be handed pointers to parts that already
 * exist. The cloak is built in two forms, a visible ring and an inactive cursed one, with one
 * script holding both. Single numbers are read with a fallback, often the script's own default,
 * and a permitted range.
 */
#include "scenes/weapons/fire_cloak_templates.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/fire_cloak/fire_cloak_controller.h"
#include "weapons/fire_cloak/fire_cloak_projectile.h"
#include "weapons/fire_cloak/phoenix_flame.h"

namespace hf {

namespace {

// The path is relative to the assets folder, so this is assets/data/fire_cloak.toml.
const Tuning& Data() {
    return Tuning::Load("data/fire_cloak.toml");
}

// An 8-bit colour from the data, or the default when the entry is not four numbers.
Color ColourAt(const Tuning& t, const std::string& key, Color def) {
    // The data counts from 0 to 255 while the defaults passed in count from 0 to 1: 255, 204, 89,
    // 204 is about the default start colour (1, 0.8, 0.35, 0.8). Clamping comes before the cast,
    // so 300 becomes 255 and -5 becomes 0; fractions are cut off.
    std::vector<float> c = t.Floats(key);
    if (c.size() != 4) return def;
    return Color::Bytes(int(Clamp(c[0], 0, 255)), int(Clamp(c[1], 0, 255)), int(Clamp(c[2], 0, 255)),
                        int(Clamp(c[3], 0, 255)));
}

// Flames born near the centre that fly outward and fade: how far they reach is their speed
// times their lifetime, which the cloak grows with its size.
ParticleSystem& AddFlames(GameObject& on, const std::string& k) {
    // The prefix k carries its own dot: "flames." makes "flames.speedMin". The lifetime is not set
    // here; BuildCloak sets it once the cloak's own is known.
    const Tuning& t = Data();
    auto& p = on.Add<ParticleSystem>();
    p.worldSpace = false;  // the aura moves with the hero, flames and all
    p.additive = true;
    // With these defaults and a lifetime of 2 seconds, a flame travels 0.9 to 1.2 units from its
    // birth point, before gravity.
    p.startSpeedMin = t.Float(k + "speedMin", 0.45f, {0, 10});
    p.startSpeedMax = t.Float(k + "speedMax", 0.6f, {0, 10});
    p.shapeRadius = t.Float(k + "birthRadius", 0.25f, {0, 5});
    p.emissionRate = t.Float(k + "emissionRate", 40, {0, 400});
    p.maxParticles = t.Int(k + "maxParticles", 200, {1, 2000});
    p.startSize = t.Float(k + "startSize", 0.24f, {0, 2});
    p.endSize = t.Float(k + "endSize", 0.08f, {0, 2});
    // Without exactly two numbers the particle system keeps the gravity it was created with.
    std::vector<float> g = t.Floats(k + "gravity");
    if (g.size() == 2) p.gravity = {g[0], g[1]};
    p.startColor = ColourAt(t, k + "startColor", Color(1, 0.8f, 0.35f, 0.8f));
    p.endColor = ColourAt(t, k + "endColor", Color(0.9f, 0.2f, 0.05f, 0));
    p.sortingOrder = t.Int(k + "sortingOrder", 25, {-1000, 1000});
    return p;
}

void BuildCloak(GameObject& root) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    // Used for the hit area and for both rings, so what is seen and what hits share one centre.
    const float lift = t.Float("cloak.lift", 0.5f, {-5, 5});  // the aura's centre above the hero's feet
    auto& area = root.Add<CircleCollider2D>();
    area.isTrigger = true;
    area.radius = t.Float("cloak.radius", 1.6f, {0.1f, 20});
    area.offset = {0, lift};

    GameObject& ring = s.CreateObject("Ring", &root);
    ring.transform.SetLocalPosition({0, lift, 0});
    ring.Add<SpriteRenderer>("weapon/fire_cloak/ring", t.Int("cloak.ringOrder", 4, {-1000, 1000})).color =
        Color(1, 1, 1, t.Float("cloak.ringAlpha", 0.85f, {0, 1}));
    ring.Add<Animator>("weapon/fire_cloak_ring");
    ParticleSystem& flames = AddFlames(ring, "flames.");

    GameObject& cursed = s.CreateObject("CursedCloak", &root);
    cursed.transform.SetLocalPosition({0, lift, 0});
    // Reads the same entry as the plain ring and adds one: with the default 4 the cursed ring is
    // drawn at 5, and both move together when the entry changes.
    cursed.Add<SpriteRenderer>("weapon/fire_cloak/cursed_ring", t.Int("cloak.ringOrder", 4, {-1000, 1000}) + 1);
    cursed.Add<Animator>("weapon/fire_cloak_cursed");
    ParticleSystem& cursedFlames = AddFlames(cursed, "cursedFlames.");
    // Switched off after its parts are added; the reference to its flames is still needed below.
    cursed.SetActive(false);

    auto& cloak = root.Add<FireCloakProjectile>();
    cloak.damage = t.Float("cloak.damage", cloak.damage, {0, 1000});
    cloak.force = t.Float("cloak.force", cloak.force, {0, 100});
    cloak.slowTime = t.Float("cloak.slowTime", cloak.slowTime, {0, 60});
    cloak.startLifetime = t.Float("cloak.startLifetime", cloak.startLifetime, {0.05f, 30});
    cloak.fireCloak = &root;
    cloak.particle = &flames;
    cloak.evolvedParticle = &cursedFlames;
    cloak.CursedCloak = &cursed;
    // Has to follow the reading of startLifetime. Both flame systems take the cloak's value, so
    // neither form starts with a different reach.
    flames.startLifetime = cursedFlames.startLifetime = cloak.startLifetime;
}

void BuildPhoenixFlame(GameObject& root) {
    const Tuning& t = Data();
    root.SetLayer(LayerNamed("weapon"));
    auto& sr =
        root.Add<SpriteRenderer>("weapon/fire_cloak/phoenix_flame", t.Int("flame.sortingOrder", 35, {-1000, 1000}));
    // Zero length and a height of 1, the same as the box below, so picture and hit area agree from
    // the start.
    sr.SetSize({0, 1});
    root.Add<Animator>("weapon/phoenix_flame");
    auto& box = root.Add<BoxCollider2D>();
    box.isTrigger = true;
    box.size = {0, 1};  // grown to the flame's length every frame
    auto& flame = root.Add<PhoenixFlame>();
    flame.damage = t.Float("flame.damage", flame.damage, {0, 1000});
    flame.BurnDuration = t.Float("flame.BurnDuration", flame.BurnDuration, {0, 60});
    flame.critPercent = t.Float("flame.critPercent", flame.critPercent, {0, 10});
    flame.item_lv = t.Float("flame.item_lv", flame.item_lv, {0, 1000});
    // The script gets both the picture and the box, since the two have to change length together.
    flame.sr = &sr;
    flame.col = &box;
}

}  // namespace

// These names are the keys by which the templates are found, so they must be registered before
// anything asks for them.
void RegisterFireCloakTemplates(Engine& engine) {
    engine.templates.Register("FireCloak", BuildCloak);
    engine.templates.Register("PhoenixFlame", BuildPhoenixFlame);
}

// The controller's built-in damage serves as the fallback.
void AddFireCloak(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<FireCloakController>();
    c.FireCloakDamage = t.Float("controller.FireCloakDamage", c.FireCloakDamage, {0, 1000});
}

}  // namespace hf
