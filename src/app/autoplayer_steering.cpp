// The autoplayer's steering: where the hero should walk this frame. Part of Autoplayer.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/autoplayer.h"
#include "enemies/enemy_movement.h"
#include "enemies/jungle_assassin.h"
#include "hero/char_movement.h"
#include "hero/shrine_buffer.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/circle_collider_2d.h"

namespace hf {

namespace {
// Blue (more damage for less experience) and yellow (more experience for less armour) shrines
// help a hero who waits for the horde; red and purple change the pace the steering counts on.
bool WorthAVisit(const GameObject& o) {
    const ShrineBuffer* s = o.Get<ShrineBuffer>();
    return s && (s->blueShrine || s->yellowShrine) && !s->redShrine && !s->purpleShrine;
}
}  // namespace

const Autoplayer::Kind& Autoplayer::KindOf(const GameObject& enemy) {
    auto [it, added] = kinds_.try_emplace(enemy.InstanceId());
    if (added) {
        // Big enemies reach further than the horde's small fry.
        if (auto* c = enemy.Get<CircleCollider2D>())
            it->second.body = std::max(0.f, c->radius * enemy.transform.LocalScale().x - 0.3f);
        if (auto* e = enemy.Get<EnemyMovement>())
            it->second.detour = e->endGame ? bossDetour : e->dropChest ? chestDetour : 0;
        it->second.assassin = enemy.Get<JungleAssassin>();
    }
    return it->second;
}

Vec2 Autoplayer::ChooseDirection(const Stance& stance) {
    const Vec2 at = hero_->Position2D();
    struct Threat {
        Vec2 at;
        float reach;  // closer than this is dangerous
        float weight = 1;
    };
    std::vector<Threat> threats;
    struct Dash {
        Vec2 through, direction;
    };
    std::vector<Dash> dashes;
    // The target is the nearest enemy, except that the boss and the chest carriers are worth a
    // detour: they end the run and open chests.
    Vec2 target;
    float targetBody = 0;  // how much wider than the small fry the target is
    float targetCost = std::numeric_limits<float>::infinity();
    float nearestSq = std::numeric_limits<float>::infinity();
    Vec2 goal;  // the nearest pick-up in reach that no enemy stands beside
    bool haveGoal = false;
    float goalSq = pickupRadius * pickupRadius;
    pickups_.clear();
    Vec2 shrine;  // the nearest shrine worth standing in
    bool haveShrine = false;
    float shrineSq = shrineRadius * shrineRadius;
    // One pass over the scene; what an enemy is stays in `kinds_`, so each is looked at once.
    if (++kindsAge_ > 600) kinds_.clear(), kindsAge_ = 0;
    enemies_.clear();
    for (const auto& object : GetScene().Objects()) {
        GameObject* o = object.get();
        if (o->IsDestroying() || !o->ActiveInHierarchy()) continue;
        const Vec2 p = o->Position2D();
        const float d = (p - at).LengthSquared();
        if (o->tag == "Pickup") {
            if (d < goalSq) pickups_.push_back({p, d});
        } else if (o->tag == "Shrine") {
            if (d < shrineSq && WorthAVisit(*o)) shrineSq = d, shrine = p, haveShrine = true;
        } else if (o->tag == "Hazard") {
            // A boulder hurts more than any body: its shadow counts `boulderWeight` times as much.
            threats.push_back({p, boulderRadius, boulderWeight});
        } else if (o->tag == "Enemy") {
            const Kind& kind = KindOf(*o);
            nearestSq = std::min(nearestSq, d);
            if (d < 144) enemies_.push_back(p);
            const float cost = std::sqrt(d) - kind.detour;
            if (cost < targetCost) targetCost = cost, target = p, targetBody = kind.body;
            if (d < 49) threats.push_back({p, stance.danger + kind.body});
            // An assassin that has begun its attack dashes along a line through the hero's
            // spot: step off that line before the slash comes.
            if (const JungleAssassin* a = kind.assassin; a && d < 100 && a->timer > a->timerSet - slashWarning) {
                // The slash runs above the feet, through the locked spot.
                const Vec2 lift{0, JungleAssassin::kSlashHeight};
                const bool locked = a->timer < a->timerSet - 0.1f;
                const Vec2 lock = locked ? a->targetLock : at;
                const Vec2 way = locked ? a->direction.XY() : (at - p - lift).Normalized();
                dashes.push_back({lock + lift, way});
            }
        }
    }
    const bool engaged = targetCost < std::numeric_limits<float>::infinity();
    // The sword swings where the hero faces, and any sideways push turns the hero. The side to
    // fight from changes only for an enemy clearly across, so one straight above or below (or
    // the walk to the spot, which faces the other way) causes no dithering.
    auto* movement = hero_->Get<CharMovement>();
    const float facing = !movement || movement->FaceRight ? 1.f : -1.f;
    if ((target.x - at.x) * side_ < -0.5f) side_ = -side_;
    const float side = side_;
    // The spot beside the target from which the forward swing sweeps over it.
    const Vec2 spot = target - Vec2{side * (swingRange + targetBody), 0};
    const bool calm = nearestSq > 9;
    // A hero who fights from afar leaves its gems where the horde fell: it fetches those that
    // no enemy stands beside.
    for (const Pickup& pick : pickups_) {
        if (pick.distanceSq >= goalSq) continue;
        const bool guarded = std::any_of(threats.begin(), threats.end(),
                                         [&](const Threat& t) { return Distance(t.at, pick.at) < t.reach + 0.4f; });
        if (!guarded) goalSq = pick.distanceSq, goal = pick.at, haveGoal = true;
    }
    const float fetch = calm ? 1.5f : stance.sword ? 0.3f : 1.2f;
    // On a strip of ground the walk stops at its edge; the bot keeps a few units inside it.
    const float stripHalfHeight = movement && movement->groundHalfHeight > 0 ? movement->groundHalfHeight - 4 : 0;
    // Try standing and 32 headings; keep the one that leaves room, brings the hero to that spot
    // facing the right way, and otherwise walks toward a pick-up or along a slow wander.
    const Vec2 wander{std::cos(wander_), std::sin(wander_)};
    Vec2 choice;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int i = -1; i < 32; ++i) {
        Vec2 dir;
        if (i >= 0) {
            float a = float(i) * kPi / 16;
            dir = {std::cos(a), std::sin(a)};
            if (std::abs(dir.x) < 1e-3f) dir.x = 0;  // straight up or down must not turn the hero
        }
        const Vec2 next = at + dir * lookAhead;
        const Vec2 half = at + dir * (lookAhead * 0.5f);
        const Vec2 far = at + dir * (lookAhead * 2.5f);
        float danger = 0, crowd = 0;
        for (const Threat& t : threats) {
            float d = std::max(0.2f, std::min(Distance(t.at, next), Distance(t.at, half)));
            if (d < t.reach) danger += t.weight * (t.reach - d) * (t.reach - d);
            // A way out matters more than the next step: count what waits further along.
            float f = Distance(t.at, far);
            if (f < t.reach + 1) crowd += t.reach + 1 - f;
        }
        for (const Dash& dash : dashes) {
            const Vec2 off = half + Vec2{0, bodyHeight_} - dash.through;
            const float across = std::abs(off.x * dash.direction.y - off.y * dash.direction.x);
            if (across < slashHalfWidth) danger += 3 * (slashHalfWidth - across) * (slashHalfWidth - across);
        }
        float score = -danger * 6 - crowd * crowdWeight;
        // Keep off the strip's edge, where there is no way out.
        if (stripHalfHeight > 0) score -= std::max(0.f, std::abs(next.y) - stripHalfHeight);
        if (engaged && !stance.sword) {
            // Hold the target at the weapons' distance, on whichever side the way is clear.
            score -= std::abs(Distance(next, target) - stance.hold - targetBody) * 1.0f;
        } else if (engaged) {
            score -= Distance(next, spot) * 1.0f;
            float turn = dir.x * side;
            if (side != facing)
                score += turn > 0.1f ? 1.0f : 0;
            else
                score -= turn < 0 ? 1.0f : 0;
        } else {
            score += Dot(dir, wander) * 0.3f;
        }
        if (haveGoal) {
            score += Dot(dir, (goal - at).Normalized()) * fetch;
        } else if (haveShrine && calm && shrineSq > 0.25f) {
            // Nothing to gather and nothing close: wait for the horde inside the shrine.
            score += Dot(dir, (shrine - at).Normalized()) * 1.2f;
        }
        if (score > bestScore) bestScore = score, choice = dir;
    }
    return choice;
}

}  // namespace hf
