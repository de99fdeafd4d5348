#include "scenes/enemies/pickup_templates.h"

#include <string>

#include "enemies/assassins_cloak.h"
#include "enemies/chest_projectile.h"
#include "enemies/gold_projectile.h"
#include "enemies/health_potion.h"
#include "enemies/swiftness_potion.h"
#include "enemies/xp_projectile.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {

constexpr const char* kData = "data/pickups.toml";

// Reads "pickups.<name>.<field>", falling back on "defaults.<field>".
struct PickupData {
    const Tuning& t;
    std::string name;
    float Number(const char* field, float def) const {
        return t.Float("pickups." + name + "." + field, t.Float(std::string("defaults.") + field, def));
    }
    std::string Text(const char* field) const { return t.String("pickups." + name + "." + field, ""); }
};

// The parts every pick-up shares: its picture, a trigger the hero walks into, its layer.
void BuildBody(GameObject& root, const PickupData& d) {
    root.tag = "Pickup";  // what the autoplayer walks toward
    root.SetLayer(LayerNamed("pickup"));
    root.Add<SpriteRenderer>(d.Text("sprite"), int(d.Number("sortingOrder", 10)));
    if (std::string anim = d.Text("anim"); !anim.empty()) root.Add<Animator>(anim);
    float radius = d.Number("radius", 0.45f);
    root.Add<CircleCollider2D>(radius, Vec2{0, d.Number("triggerHeight", 0.1f)}, true);
}

template <class T>
T& Drifting(GameObject& root, const PickupData& d) {
    BuildBody(root, d);
    T& p = root.Add<T>();
    p.pickUpRange = d.Number("pickUpRange", 2.5f);
    p.speed = d.Number("speed", 10);
    return p;
}

void Register(Engine& engine, const std::string& name, void (*build)(GameObject&, const PickupData&)) {
    engine.templates.Register(name, [name, build](GameObject& root) { build(root, {Tuning::Load(kData), name}); });
}

}  // namespace

void RegisterPickupTemplates(Engine& engine) {
    for (const char* gem : {"XpGem", "XpGem4", "XpGem16", "XpGem48"})
        Register(engine, gem, [](GameObject& root, const PickupData& d) {
            Drifting<XpProjectile>(root, d).xpAmount = d.Number("xpAmount", 1);
        });
    for (const char* gold : {"GoldCoin", "GoldBag"})
        Register(engine, gold, [](GameObject& root, const PickupData& d) {
            Drifting<GoldProjectile>(root, d).goldAmount = int(d.Number("goldAmount", 1));
        });
    Register(engine, "HealthPotion", [](GameObject& root, const PickupData& d) {
        Drifting<HealthPotion>(root, d).healthAmount = d.Number("healthAmount", 30);
    });
    Register(engine, "SwiftnessPotion", [](GameObject& root, const PickupData& d) {
        auto& potion = Drifting<SwiftnessPotion>(root, d);
        potion.speedBuffPercent = d.Number("speedBuffPercent", 0.5f);
        potion.speedBuffTime = d.Number("speedBuffTime", 8);
    });
    Register(engine, "AssassinsCloak", [](GameObject& root, const PickupData& d) {
        Drifting<AssassinsCloak>(root, d).invulnerableBuffTime = d.Number("invulnerableBuffTime", 6);
    });
    Register(engine, "Chest", [](GameObject& root, const PickupData& d) {
        BuildBody(root, d);
        root.Add<ChestProjectile>();
    });
}

}  // namespace hf
