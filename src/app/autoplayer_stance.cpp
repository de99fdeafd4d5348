// What the hero's weapons want from the walk, and the aim of the weapons that shoot along the
// movement stick. Part of Autoplayer.
//
// The weapon a hero starts with sets the stance: the sword fights from beside its target; the
// chained axes hold the horde on their ring while they are out and step back between cycles;
// the fire staff keeps it in its search but out of reach; the ravens let it come close when a
// charge is due and keep it off while the flock is out; everything else shoots from afar.
#include <algorithm>
#include <cmath>

#include "app/autoplayer.h"
#include "platform/core/game_object.h"
#include "progression/level_up_upgrade_script.h"
#include "weapons/bow/arrow_projectile_controller.h"
#include "weapons/chained_axes/chained_axe_controller.h"
#include "weapons/fire_staff/fire_staff_controller.h"
#include "weapons/lightning_ring/lightning_ring_controller.h"
#include "weapons/ravens/raven_controller.h"
#include "weapons/sword/sword_controller.h"

namespace hf {

Autoplayer::Stance Autoplayer::ChooseStance() const {
    Stance s;
    s.danger = dangerRadius;
    // The first weapon that fights: a sword put away (activateSword off) leaves the stance to
    // the next one.
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    int first = ids::kSword;
    if (run)
        for (int id : run->weaponIdList) {
            auto* sword = id == ids::kSword ? hero_->Get<SwordController>() : nullptr;
            if (id == ids::kSword && sword && !sword->activateSword) continue;
            first = id;
            break;
        }
    if (first == ids::kSword) return s;
    s.sword = false;
    if (auto* axes = hero_->Get<ChainedAxeController>(); first == ids::kChainedAxes && axes) {
        // The ring: two units out, plus an axe's reach; a body inside it is past the blades.
        const bool out = axes->axesActivated || axes->isEvolved;
        s.hold = out ? 2.3f : 4.2f;
        s.danger = out ? 1.3f : 2.4f;
    } else if (auto* staff = hero_->Get<FireStaffController>(); first == ids::kFireStaff && staff) {
        // Fireballs need someone within their 8-unit search; the breath reaches about five.
        s.hold = staff->isEvolved ? 3.4f : 4.5f;
        s.danger = 2.0f;
    } else if (auto* ravens = hero_->Get<RavenController>(); first == ids::kRavens && ravens) {
        // The search reaches 7 units around the hero: let the horde come when a charge is due.
        const bool due = ravens->lastRavensCharged && ravens->chargeTimer < 0.7f;
        s.hold = due ? 3.0f : 4.5f;
        s.danger = due ? 1.6f : 2.2f;
    } else {
        s.hold = 5.0f;
        s.danger = 2.2f;
    }
    return s;
}

Vec2 Autoplayer::AimForVolley() const {
    if (enemies_.empty()) return {};
    auto due = [&](bool active, float timer) { return active && timer < aimLead; };
    auto* bow = hero_->Get<ArrowProjectileController>();
    auto* ring = hero_->Get<LightningRingController>();
    const bool bowDue = bow && due(bow->activateArrows, bow->timer);
    const bool ringDue = ring && due(ring->activateLightningRing, ring->timer);
    if (!bowDue && !ringDue) return {};
    // Arrows leave from the hand, rings from a unit above the feet.
    const Vec2 from = bowDue && spawnPoint_ ? spawnPoint_->Position2D() : hero_->Position2D() + Vec2{0, 1};
    const float reach = bowDue ? 12.f : 9.f;
    // The line toward one of the enemies that passes most of them; the nearest breaks a tie.
    Vec2 best;
    float bestScore = -1;
    for (const Vec2& e : enemies_) {
        const Vec2 to = e + Vec2{0, 0.5f} - from;
        const float length = to.Length();
        if (length < 0.05f || length > reach) continue;
        const Vec2 way = to * (1 / length);
        float score = -length * 0.02f;
        for (const Vec2& other : enemies_) {
            const Vec2 o = other + Vec2{0, 0.5f} - from;
            const float along = Dot(o, way);
            if (along < 0 || along > reach) continue;
            const float across = std::abs(o.x * way.y - o.y * way.x);
            if (across < 0.7f) score += 1;
        }
        if (score > bestScore) bestScore = score, best = way;
    }
    return best;
}

}  // namespace hf
