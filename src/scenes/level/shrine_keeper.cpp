#include "scenes/level/shrine_keeper.h"

#include <algorithm>
#include <cmath>

#include "hero/shrine_buffer.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "scenes/level/shrines.h"

namespace hf {

namespace {
ShrineColours Colours(Random& r, float twoColourChance) {
    bool pick[ShrineBuffer::kColours] = {};
    const int first = r.Range(0, ShrineBuffer::kColours - 1);
    pick[first] = true;
    if (r.Value() < twoColourChance)
        pick[(first + r.Range(1, ShrineBuffer::kColours - 1)) % ShrineBuffer::kColours] = true;
    return {pick[0], pick[1], pick[2], pick[3]};
}
}  // namespace

void ShrineKeeper::OnStart() {
    if (!player) player = GetScene().FindWithTag("Player");
    const Vec2 start = player ? player->Position2D() : Vec2{};
    lastAt_ = start;
    // Spread around the start, a third of a turn apart.
    const float turn = random_.Range(0.f, 2 * kPi);
    for (int i = 0; i < count; ++i) {
        const float a = turn + 2 * kPi * float(i) / float(std::max(count, 1));
        Build(OnGround(start + Vec2{std::cos(a), std::sin(a)} * random_.Range(startMin, startMax)));
    }
    wait_ = NextWait();
}

Vec2 ShrineKeeper::OnGround(Vec2 p) const {
    if (groundHalfHeight > 0) {
        const float edge = std::max(0.f, groundHalfHeight - stripMargin);
        p.y = std::clamp(p.y, -edge, edge);
    }
    return p;
}

bool ShrineKeeper::InView(const GameObject& shrine) const {
    const Vec2 d = shrine.Position2D() - player->Position2D();
    return std::abs(d.x) < viewHalfWidth && std::abs(d.y) < viewHalfHeight;
}

void ShrineKeeper::Build(Vec2 at) {
    shrines_.push_back(&BuildShrine(GetScene(), &Object(), at, Colours(random_, twoColourChance)));
}

void ShrineKeeper::Tick(float dt) {
    if (!player || dt <= 0 || count <= 0) return;
    const Vec2 at = player->Position2D();
    // The way the hero has been walking lately.
    const Vec2 step = at - lastAt_;
    lastAt_ = at;
    if (step.Length() > 1e-4f) heading_ = (heading_ * 0.97f + step.Normalized() * 0.03f).Normalized();
    if (heading_.Length() < 0.5f) heading_ = {1, 0};

    std::erase_if(shrines_, [](const Handle<GameObject>& s) { return !s; });
    GameObject* farthest = nullptr;
    bool seen = false;
    for (const Handle<GameObject>& s : shrines_) {
        if (InView(*s)) seen = true;
        if (const ShrineBuffer* b = s->Get<ShrineBuffer>(); b && b->HeroInside()) continue;
        if (!farthest || Distance(s->Position2D(), at) > Distance(farthest->Position2D(), at)) farthest = s.Get();
    }
    unseen_ = seen ? 0 : unseen_ + dt;
    if (unseen_ < wait_) return;

    const Vec2 side{-heading_.y, heading_.x};
    // Where the heading leaves the view, and a little further: the shrine is out of sight when
    // it comes, and in sight after a few steps on.
    const float exit = std::min(std::abs(heading_.x) > 1e-3f ? viewHalfWidth / std::abs(heading_.x) : 1e9f,
                                std::abs(heading_.y) > 1e-3f ? viewHalfHeight / std::abs(heading_.y) : 1e9f);
    Vec2 spot = OnGround(at + heading_ * (exit + beyondView) + side * random_.Range(-aside, aside));
    // The strip's edge may pull it back into sight: then it stands beside the view instead.
    if (std::abs(spot.x - at.x) < viewHalfWidth && std::abs(spot.y - at.y) < viewHalfHeight)
        spot.x = at.x + (heading_.x < 0 ? -1.f : 1.f) * (viewHalfWidth + beyondView);
    if (farthest && int(shrines_.size()) >= count) GetScene().Destroy(*farthest);
    Build(spot);
    unseen_ = 0;
    wait_ = NextWait();
}

}  // namespace hf
