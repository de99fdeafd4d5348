/*
 * Registers two templates for each prop in the data: the whole one, which can be hit, and the
 * pieces it leaves. The two are tied together by name alone, since BuildProp stores the name of
 * the broken version and registration adds "Broken" to the same key. Both read the same table and
 * measure the same sprite, so the pieces fill the space where the prop stood.
 */
#include "scenes/enemies/prop_templates.h"

#include <string>
#include <vector>

#include "enemies/breakable_parts.h"
#include "enemies/breakables.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_size.h"

namespace hf {

namespace {

constexpr const char* kData = "data/props.toml";
// The piece pictures are numbered from _0 to _3, so a higher count needs more art. It must stay
// above 1, because the height step divides by kPieces - 1.
constexpr int kPieces = 4;

void BuildProp(GameObject& root, const std::string& name) {
    const Tuning& t = Tuning::Load(kData);
    const std::string k = "props." + name + ".";
    const std::string sprite = t.String(k + "sprite", "prop/pot");
    root.tag = "Breakable";
    root.SetLayer(LayerNamed("prop"));
    root.Add<SpriteRenderer>(sprite, t.Int("defaults.sortingOrder", 30, {-10000, 10000}));
    auto& flash = root.Add<SpriteFlashScript>();
    Vec2 size = SpriteWorldSize(sprite);
    const float share = t.Float("defaults.hitBox", 0.8f, {0.01f, 10});
    // The root is at the prop's foot, so the box is raised by half the height. A sprite 2 by 3
    // with a share of 0.8 gets a box of 1.6 by 2.4 centred at 1.5.
    root.Add<BoxCollider2D>(size * share, Vec2{0, size.y / 2}, true);

    auto& prop = root.Add<Breakables>();
    prop.destroyedVersion = name + "Broken";
    prop.health = t.Float(k + "health", prop.health, {0.01f, 1e6f});
    prop.flashScript = &flash;
    std::string material = t.String(k + "material", "");
    // At most one flag is set; a missing or unknown material leaves all three false.
    prop.tree = material == "tree";
    prop.wooden = material == "wooden";
    prop.pot = material == "pot";
    std::vector<float> drops = t.Floats(k + "drops");
    // The list is read by position: potion, cloak, gold, gold bag, swiftness potion. Padding with
    // zeros makes the five reads below valid for a shorter list, so 10, 0, 40 means no gold bag
    // and no swiftness potion.
    drops.resize(5, 0);
    prop.potionPercent = drops[0];
    prop.assassinsCloakPercent = drops[1];
    prop.goldPercent = drops[2];
    prop.goldBagPercent = drops[3];
    prop.swiftnessPotionPercent = drops[4];
    prop.potion = t.String("drop.potion", "HealthPotion");
    prop.assassinsCloak = t.String("drop.assassinsCloak", "AssassinsCloak");
    prop.gold = t.String("drop.gold", "GoldCoin");
    prop.goldBag = t.String("drop.goldBag", "GoldBag");
    prop.swiftnessPotion = t.String("drop.swiftnessPotion", "SwiftnessPotion");
}

// Four pieces where the prop stood, from its foot to its top, each shoved and spun once.
void BuildBroken(GameObject& root, const std::string& name) {
    const Tuning& t = Tuning::Load(kData);
    const std::string k = "props." + name + ".";
    const std::string pieces = t.String(k + "pieces", "prop/pot_piece");
    Vec2 size = SpriteWorldSize(t.String(k + "sprite", "prop/pot"));
    Scene& s = root.GetScene();
    for (int i = 0; i < kPieces; ++i) {
        GameObject& piece = s.CreateObject("Piece", &root);
        piece.SetLayer(LayerNamed("debris"));
        float x = (i % 2 == 0 ? -0.25f : 0.25f) * size.x;
        // The pieces sit at 0.2, 0.4, 0.6 and 0.8 of the height, while x switches between left and
        // right, so they start as a zigzag.
        float y = size.y * (0.2f + 0.6f * float(i) / float(kPieces - 1));
        piece.transform.SetLocalPosition({x, y, 0});
        piece.Add<SpriteRenderer>(pieces + "_" + std::to_string(i),
                                  t.Int("defaults.sortingOrder", 30, {-10000, 10000}));
        auto& body = piece.Add<Rigidbody2D>();
        // Without gravity the pieces slide over the ground, and the damping below brings both the
        // slide and the spin to rest.
        body.gravityScale = 0;
        body.mass = t.Float("pieces.mass", 0.3f, {0.001f, 1000});
        body.linearDamping = body.angularDamping = t.Float("pieces.drag", 3, {0, 1000});
        // A shape gives the piece its spread of mass, so the torque can turn it.
        piece.Add<CircleCollider2D>(t.Float("pieces.radius", 0.2f, {0.01f, 100}));
        auto& part = piece.Add<BreakableParts>();
        part.force = t.Float("pieces.force", part.force, {0, 100000});
        part.torque = t.Float("pieces.torque", part.torque, {0, 100000});
    }
}

}  // namespace

void RegisterPropTemplates(Engine& engine) {
    for (const std::string& name : Tuning::Load(kData).Keys("props")) {
        // The name is captured by value, as the list of keys is gone once the loop ends.
        engine.templates.Register(name, [name](GameObject& root) { BuildProp(root, name); });
        engine.templates.Register(name + "Broken", [name](GameObject& root) { BuildBroken(root, name); });
    }
}

}  // namespace hf
