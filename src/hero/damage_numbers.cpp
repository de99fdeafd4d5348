#include "hero/damage_numbers.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/scene.h"

namespace hf {

namespace {
constexpr const char* kObjectName = "DamageNumbers";
constexpr size_t kFewStyles = 16;  // more are dropped with the numbers that used them

// Whole for the first half of a number's life, then fading out.
float Fade(float age, float lifetime) {
    return 1 - Clamp01((age - lifetime * 0.5f) / (lifetime * 0.5f));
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

void DamageNumbers::Add(const Number& n) {
    const Rect r{-n.box.size.x / 2, -n.box.size.y / 2, n.box.size.x, n.box.size.y};
    Look look{{}, n.text.text, StyleOf({n.text.style, r, n.box.sortingOrder})};
    const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (int i = 0; i < 4; ++i) look.corners[i] = n.place.ApplyVector(Vec3(local[i] * n.box.scale)).XY();
    motion_.push_back({n.place.t.XY(), n.age, n.lifetime, n.riseSpeed, n.roseIn});
    looks_.push_back(std::move(look));
    if (motion_.back().Gone()) ++gone_;
}

uint32_t DamageNumbers::StyleOf(const Style& style) {
    for (uint32_t i = 0; i < styles_.size(); ++i)
        if (styles_[i] == style) return i;
    styles_.push_back(style);
    return uint32_t(styles_.size() - 1);
}

void DamageNumbers::Tick(float dt) {
    const uint64_t frame = Time().frameCount;
    for (Motion& m : motion_) {
        if (m.Gone() || m.roseIn == frame) continue;  // handed over this frame, after rising in its pop-up
        m.roseIn = frame;
        m.age += dt;
        m.at.y += m.riseSpeed * dt;
        if (m.Gone()) ++gone_;
    }
    // The oldest go first, so dropping them at once would move every other number each frame.
    if (gone_ >= std::max<size_t>(32, motion_.size() / 2)) DropGone();
}

void DamageNumbers::DropGone() {
    size_t kept = 0;
    for (size_t i = 0; i < motion_.size(); ++i) {
        if (motion_[i].Gone()) continue;
        if (kept != i) {
            motion_[kept] = motion_[i];
            looks_[kept] = std::move(looks_[i]);
        }
        ++kept;
    }
    motion_.resize(kept);
    looks_.resize(kept);
    gone_ = 0;
    if (styles_.size() <= kFewStyles) return;
    std::vector<Style> all = std::move(styles_);
    styles_.clear();
    for (Look& look : looks_) look.style = StyleOf(all[look.style]);
}

// Each number's text in its box, exactly as a world canvas of the box would draw it; nothing
// when the box is out of view (most of a horde is), and the text is copied only when drawn.
void DamageNumbers::Emit(DrawList& list) {
    for (size_t i = 0; i < motion_.size(); ++i) {
        const Motion& m = motion_[i];
        if (m.Gone()) continue;
        const float fade = Fade(m.age, m.lifetime);
        if (fade <= 0) continue;
        const Look& look = looks_[i];
        const Style& style = styles_[look.style];
        const float alpha = style.text.color.a * fade;
        if (look.text.empty() || alpha <= 0) continue;
        const Vec2 corners[4] = {look.corners[0] + m.at, look.corners[1] + m.at, look.corners[2] + m.at,
                                 look.corners[3] + m.at};
        if (!list.Visible(corners)) continue;
        TextDraw draw{look.text, style.text};
        draw.style.color.a = alpha;
        DrawItem& it = list.AddText(DrawSpace::World, style.box, std::move(draw), style.sortingOrder, corners[0].y);
        for (int k = 0; k < 4; ++k) it.corners[k] = corners[k];
    }
}

}  // namespace hf
