/*
 * Registers the pick-ups as templates, each with its own PickupData that outlives the registration
 * and remembers what has been read. When a template is built, BuildBody adds the shared parts,
 * Drifting adds the component with its range and speed, and the template's own lambda fills in
 * what the pick-up is worth. Numbers that the data leaves out fall back in the end on the value
 * the new component already holds.
 */
#include "scenes/enemies/pickup_templates.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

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

// Reads "pickups.<name>.<field>", falling back on "defaults.<field>", then on the field's own
// default. Each template keeps what its first build read: gems are made by the hundred, and the
// file's numbers are the same for the whole run.
class PickupData {
public:
    explicit PickupData(std::string templateName) : name_(std::move(templateName)) {}
    float Number(const char* field, float def, ValidRange<float> range) const {
        return Once(numbers_, field, [&](const Tuning& t) {
            return t.Float(Key(field), t.Float(std::string("defaults.") + field, def, range), range);
        });
    }
    int Whole(const char* field, int def, ValidRange<int> range) const {
        return Once(wholes_, field, [&](const Tuning& t) {
            return t.Int(Key(field), t.Int(std::string("defaults.") + field, def, range), range);
        });
    }
    // Texts have no [defaults] step: a field missing from the pick-up's own table comes back
    // empty.
    const std::string& Text(const char* field) const {
        return Once(texts_, field, [&](const Tuning& t) { return t.String(Key(field), ""); });
    }

private:
    std::string Key(const char* field) const { return "pickups." + name_ + "." + field; }
    template <class T, class Read>
    static const T& Once(std::unordered_map<std::string, T>& memo, const char* field, Read read) {
        // The memo is keyed by field name alone. After the first read, the default and range of
        // later calls are ignored, so a field must be asked for with the same ones each time.
        auto [it, fresh] = memo.try_emplace(field);
        if (fresh) it->second = read(Tuning::Load(kData));
        return it->second;
    }

    std::string name_;
    // These are mutable so that the const readers can fill them on first use. References handed
    // out by Text stay valid as the map grows, since unordered_map does not move its elements when
    // it rehashes.
    mutable std::unordered_map<std::string, float> numbers_;
    mutable std::unordered_map<std::string, int> wholes_;
    mutable std::unordered_map<std::string, std::string> texts_;
};

// The parts every pick-up shares: its picture, a trigger the hero walks into, its layer.
void BuildBody(GameObject& root, const PickupData& d) {
    root.tag = "Pickup";  // what the autoplayer walks toward
    root.SetLayer(LayerNamed("pickup"));
    root.Add<SpriteRenderer>(d.Text("sprite"), d.Whole("sortingOrder", 10, {-10000, 10000}));
    // A pick-up without an "anim" entry is a still picture and gets no Animator.
    if (const std::string& anim = d.Text("anim"); !anim.empty()) root.Add<Animator>(anim);
    const float radius = d.Number("radius", 0.45f, {0.01f, 100});
    root.Add<CircleCollider2D>(radius, Vec2{0, d.Number("triggerHeight", 0.1f, {-10, 10})}, true);
}

// T must have pickUpRange and speed. The component is added first so that its own initial values
// can serve as the last fallback.
template <class T>
T& Drifting(GameObject& root, const PickupData& d) {
    BuildBody(root, d);
    T& p = root.Add<T>();
    p.pickUpRange = d.Number("pickUpRange", p.pickUpRange, {0, 1000});
    p.speed = d.Number("speed", p.speed, {0, 1000});
    return p;
}

// The build function is a plain pointer, so only lambdas without captures fit, and whatever they
// need must come through the PickupData.
void Register(Engine& engine, const std::string& name, void (*build)(GameObject&, const PickupData&)) {
    // Shared ownership keeps the data alive with the template, and copies of the lambda use one
    // memo instead of each reading the file again.
    auto data = std::make_shared<const PickupData>(name);
    engine.templates.Register(name, [data, build](GameObject& root) { build(root, *data); });
}

}  // namespace

void RegisterPickupTemplates(Engine& engine) {
    for (const char* gem : {"XpGem", "XpGem4", "XpGem16", "XpGem48"})
        Register(engine, gem, [](GameObject& root, const PickupData& d) {
            auto& gem = Drifting<XpProjectile>(root, d);
            gem.xpAmount = d.Number("xpAmount", gem.xpAmount, {0, 1e6f});
        });
    for (const char* gold : {"GoldCoin", "GoldBag"})
        Register(engine, gold, [](GameObject& root, const PickupData& d) {
            auto& coin = Drifting<GoldProjectile>(root, d);
            coin.goldAmount = d.Whole("goldAmount", coin.goldAmount, {0, 1000000});
        });
    Register(engine, "HealthPotion", [](GameObject& root, const PickupData& d) {
        auto& potion = Drifting<HealthPotion>(root, d);
        potion.healthAmount = d.Number("healthAmount", potion.healthAmount, {0, 1e6f});
    });
    Register(engine, "SwiftnessPotion", [](GameObject& root, const PickupData& d) {
        auto& potion = Drifting<SwiftnessPotion>(root, d);
        potion.speedBuffPercent = d.Number("speedBuffPercent", potion.speedBuffPercent, {0, 10});
        potion.speedBuffTime = d.Number("speedBuffTime", potion.speedBuffTime, {0, 3600});
    });
    Register(engine, "AssassinsCloak", [](GameObject& root, const PickupData& d) {
        auto& cloak = Drifting<AssassinsCloak>(root, d);
        cloak.invulnerableBuffTime = d.Number("invulnerableBuffTime", cloak.invulnerableBuffTime, {0, 3600});
    });
    Register(engine, "Chest", [](GameObject& root, const PickupData& d) {
        // The chest uses BuildBody directly, so it gets no pickUpRange or speed from the data.
        BuildBody(root, d);
        root.Add<ChestProjectile>();
    });
}

}  // namespace hf
