#include "scenes/level/shrines.h"

#include <string>
#include <vector>

#include "hero/shrine_buffer.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/level/shrine_glow.h"

namespace hf {

namespace {

constexpr const char* kData = "data/shrines.toml";

struct ColourLook {
    const char* name;
    Color tint;  // of the glow
};
// In the order the shrine applies them: blue, red, yellow, purple.
const ColourLook kLooks[ShrineBuffer::kColours] = {
    {"blue", Color(0.45f, 0.75f, 1, 1)},
    {"red", Color(1, 0.45f, 0.35f, 1)},
    {"yellow", Color(1, 0.88f, 0.35f, 1)},
    {"purple", Color(0.8f, 0.5f, 1, 1)},
};

// The shrine's trigger; its art is drawn for a radius of 2 units, other radii scale it.
struct ShrineBody {
    float radius = 2;
    int layer = 9;  // the pick-ups' layer: the hero meets it, the horde walks over it
};

ShrineBody ReadBody(const Tuning& t) {
    ShrineBody b;
    b.radius = t.Float("shrine.radius", b.radius, {0.5f, 10});
    b.layer = t.Int("shrine.layer", b.layer, {0, 31});
    return b;
}

void ReadBoosts(ShrineBuffer& b, const Tuning& t) {
    b.damageBoost = t.Float("shrine.damageBoost", b.damageBoost, {0, 10});
    b.xpBoost = t.Float("shrine.xpBoost", b.xpBoost, {0, 10});
    b.speedBoost = t.Float("shrine.speedBoost", b.speedBoost, {0, 0.9f});
    b.regenBoost = t.Float("shrine.regenBoost", b.regenBoost, {0, 1000});
    b.armorBoost = t.Float("shrine.armorBoost", b.armorBoost, {0, 10});
}

}  // namespace

GameObject& BuildShrine(Scene& s, GameObject* parent, Vec2 local, ShrineColours colours) {
    const Tuning& t = Tuning::Load(kData);
    const ShrineBody body = ReadBody(t);
    const float radius = body.radius;
    GameObject& root = s.CreateObject("Shrine", parent);
    root.tag = "Shrine";  // what the autoplayer looks for
    root.SetLayer(body.layer);
    root.transform.SetLocalPosition({local.x, local.y, 0});
    root.Add<CircleCollider2D>(radius, Vec2{}, true);

    auto& shrine = root.Add<ShrineBuffer>();
    shrine.blueShrine = colours.blue;
    shrine.redShrine = colours.red;
    shrine.yellowShrine = colours.yellow;
    shrine.purpleShrine = colours.purple;
    ReadBoosts(shrine, t);

    const bool has[] = {colours.blue, colours.red, colours.yellow, colours.purple};
    std::vector<int> shown;
    for (int c = 0; c < ShrineBuffer::kColours; ++c)
        if (has[c]) shown.push_back(c);

    std::string ringName = "world/shrine/ring";
    for (int c : shown) ringName += std::string("_") + kLooks[c].name;
    GameObject& ring = s.CreateObject("Ring", &root);
    ring.transform.SetLocalScale({radius / 2, radius / 2, 1});
    ring.Add<SpriteRenderer>(ringName, -990);

    GameObject& glowObject = s.CreateObject("Glow", &root);
    glowObject.transform.SetLocalScale({radius / 2, radius / 2, 1});
    auto& glow = glowObject.Add<SpriteRenderer>("world/shrine/glow", -989);
    glow.material.shader = Shader::Additive;  // light on the ground, whatever its colour
    glowObject.SetActive(false);

    auto& look = root.Add<ShrineGlow>();
    look.shrine = &shrine;
    look.glow = &glow;
    // One standing stone per colour, side by side at the back of the ring.
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = shown.size() == 1 ? 0 : (float(i) - 0.5f * float(shown.size() - 1)) * 1.1f;
        GameObject& stone = s.CreateObject("Stone", &root);
        stone.transform.SetLocalPosition({x, 0.35f, 0});
        look.stones.push_back(
            &stone.Add<SpriteRenderer>(std::string("world/shrine/stone_") + kLooks[shown[i]].name, 30));
        look.tints.push_back(kLooks[shown[i]].tint);
    }
    return root;
}

}  // namespace hf
