#include "scenes/level/shrines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hero/shrine_buffer.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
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

struct Placement {
    int perChunk = 3;
    float twoColourChance = 0.25f;
    float edgeMargin = 6, centreClearance = 7, spacing = 14, firstWithin = 14, stripMargin = 8;
};

ShrineBody ReadBody(const Tuning& t) {
    ShrineBody b;
    b.radius = t.Float("shrine.radius", b.radius, {0.5f, 10});
    b.layer = t.Int("shrine.layer", b.layer, {0, 31});
    return b;
}

Placement ReadPlacement(const Tuning& t, float chunkSize) {
    Placement p;
    p.perChunk = t.Int("placement.perChunk", p.perChunk, {0, 12});
    p.twoColourChance = t.Float("placement.twoColourChance", p.twoColourChance, {0, 1});
    p.edgeMargin = t.Float("placement.edgeMargin", p.edgeMargin, {0, chunkSize / 2});
    p.centreClearance = t.Float("placement.centreClearance", p.centreClearance, {0, chunkSize / 2});
    p.spacing = t.Float("placement.spacing", p.spacing, {0, chunkSize});
    p.firstWithin = t.Float("placement.firstWithin", p.firstWithin, {0, chunkSize});
    p.stripMargin = t.Float("placement.stripMargin", p.stripMargin, {0, chunkSize / 2});
    return p;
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

void PlaceShrines(GameObject& chunk, uint32_t seed, float chunkSize, float halfHeight) {
    const Placement place = ReadPlacement(Tuning::Load(kData), chunkSize);
    const float maxX = chunkSize / 2 - place.edgeMargin;
    float maxY = maxX;
    if (halfHeight > 0) maxY = std::min(maxY, halfHeight - place.stripMargin);
    if (maxX <= 0 || maxY <= 0) return;

    // The chunk's own generator: shrines never draw from the run's random numbers.
    Random r(0x5A1E'0000ull + seed);
    std::vector<Vec2> placed;
    for (int n = 0; n < place.perChunk; ++n) {
        for (int attempt = 0; attempt < 80; ++attempt) {
            Vec2 p{r.Range(-maxX, maxX), r.Range(-maxY, maxY)};
            if (p.Length() < place.centreClearance) continue;
            // The first stands near the centre, where the hero starts and often comes by.
            if (n == 0 && p.Length() > std::max(place.firstWithin, place.centreClearance)) continue;
            bool crowded = false;
            for (Vec2 q : placed) crowded = crowded || Distance(p, q) < place.spacing;
            if (crowded) continue;
            bool pick[ShrineBuffer::kColours] = {};
            const int first = r.Range(0, ShrineBuffer::kColours - 1);
            pick[first] = true;
            if (r.Value() < place.twoColourChance)
                pick[(first + r.Range(1, ShrineBuffer::kColours - 1)) % ShrineBuffer::kColours] = true;
            BuildShrine(chunk.GetScene(), &chunk, p, {pick[0], pick[1], pick[2], pick[3]});
            placed.push_back(p);
            break;
        }
    }
}

}  // namespace hf
