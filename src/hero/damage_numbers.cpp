#include "hero/damage_numbers.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/scene.h"

namespace hf {

namespace {
constexpr const char* kObjectName = "DamageNumbers";

// Whole for the first half of a number's life, then fading out.
float Fade(float age, float lifetime) {
    return 1 - Clamp01((age - lifetime * 0.5f) / (lifetime * 0.5f));
}

// Adds the number's text in its box, exactly as a world canvas of the box would; nothing when
// the box is out of view (most of a horde is), and the text is copied only when it is drawn.
void Draw(DrawList& list, const DamageNumbers::Number& n) {
    const float alpha = n.text.style.color.a * Fade(n.age, n.lifetime);
    if (n.text.text.empty() || alpha <= 0) return;
    const Rect r{-n.box.size.x / 2, -n.box.size.y / 2, n.box.size.x, n.box.size.y};
    const auto at = [&](float x, float y) { return n.place.Apply(Vec3(Vec2{x, y} * n.box.scale)).XY(); };
    const Vec2 corners[4] = {at(r.x, r.y), at(r.x + r.w, r.y), at(r.x + r.w, r.y + r.h), at(r.x, r.y + r.h)};
    if (!list.Visible(corners)) return;
    TextDraw draw = n.text;
    draw.style.color.a = alpha;
    DrawItem& it = list.AddText(DrawSpace::World, r, std::move(draw), n.box.sortingOrder, corners[0].y);
    for (int i = 0; i < 4; ++i) it.corners[i] = corners[i];
}
}  // namespace

DamageNumbers& DamageNumbers::In(Scene& scene) {
    static Handle<DamageNumbers> current;
    DamageNumbers* numbers = current.Get();
    if (!numbers || &numbers->GetScene() != &scene || numbers->Object().IsDestroying()) {
        // Another scene's asked in between (two engines in one process): this one keeps its own.
        GameObject* mine = scene.Find(kObjectName);
        numbers = mine && !mine->IsDestroying() ? mine->Get<DamageNumbers>() : nullptr;
        if (!numbers) numbers = &scene.CreateObject(kObjectName).Add<DamageNumbers>();
        current = numbers;
    }
    return *numbers;
}

void DamageNumbers::Tick(float dt) {
    const uint64_t frame = Time().frameCount;
    for (Number& n : numbers_) {
        if (n.roseIn == frame) continue;  // handed over this frame, after rising in its pop-up
        n.roseIn = frame;
        n.age += dt;
        n.place.t.y += n.riseSpeed * dt;
    }
    std::erase_if(numbers_, [](const Number& n) { return n.age >= n.lifetime; });
}

void DamageNumbers::Emit(DrawList& list) {
    for (const Number& n : numbers_) Draw(list, n);
}

}  // namespace hf
