#include "weapons/chained_axes/chained_axe_controller.h"

#include "hero/game_ids.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/input/dev_keys.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/chained_axes/chained_axe_projectile.h"

namespace hf {

ChainedAxeController::ChainedAxeController() : WeaponController(ids::kChainedAxes) {}

void ChainedAxeController::OnStart() {
    timer = HeroCooldown(timerSet);
    baseRotationSpeed = rotationSpeed;
}

void ChainedAxeController::Tick(float dt) {
    if (DevKeyDown(Key::X)) UpgradeAxes();
    if (!activateAxes) return;
    // About the world's depth axis, so the spin keeps its sense when the hero turns around.
    if (GameObject* parent = axesParent.Get()) {
        const HeroStats* s = Stats();
        const float degrees = rotationSpeed * (s ? s->projectileSpeedMultiplier : 1) * dt;
        parent->transform.SetRotation(Quat::AngleAxis(degrees, {0, 0, 1}) * parent->transform.Rotation());
    }
    if (timer > 0) {
        timer -= dt;
    } else if (!axesActivated) {
        StartRoutine(ActivateAxes(projectile + HeroExtraProjectiles()));
    }
}

void ChainedAxeController::UpgradeAxes() {
    // Evolved, the level stays, but the run record is written again all the same.
    if (isEvolved) return RecordLevel();
    RaiseLevel();
}

void ChainedAxeController::Activate() {
    activateAxes = activated = true;
    if (addPercentAtStart) {
        const HeroStats* s = Stats();
        UpgradeScales(s ? s->damageAreaMultiplier : 0);
    }
}

void ChainedAxeController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            projectile += 1;
            rotationSpeed += 0.1f * baseRotationSpeed;
            break;
        case 3:
            AxesDamageUp(6);
            UpgradeScales(0.1f);
            duration += 0.5f;
            break;
        case 4:
            projectile += 1;
            AxesDamageUp(6);
            break;
        case 5:
            duration += 0.5f;
            rotationSpeed += 0.2f * baseRotationSpeed;
            break;
        case 6:
            AxesDamageUp(6);
            projectile += 1;
            duration += 1;
            break;
        default:
            break;
    }
}

void ChainedAxeController::Evolve() {
    AxesDamageUp(0);
    projectile += 1;
    UpdateSprites();
}

void ChainedAxeController::HeroAreaRaised(float amount, float /*newArea*/) {
    // The per-level amount: the running total would add every earlier level again.
    UpgradeScales(amount);
}

void ChainedAxeController::HeroSlowRaised(float /*amount*/) {
    UpdateSlowPercent();
}

template <class F>
void ChainedAxeController::ForEachShown(int count, F&& f) {
    auto show = [&f](Handle<ChainedAxeProjectile>& a) {
        if (a) f(*a);
    };
    switch (count) {
        case 1:
            show(axes[0]);
            break;
        case 2:
            show(axes[0]), show(axes[3]);
            break;
        case 3:
            show(axes[0]), show(axes[2]), show(axes[4]);
            break;
        case 4:
            for (auto& a : axesFor4) show(a);
            break;
        case 5:
            for (auto& a : axesFor5) show(a);
            break;
        case 6:
            for (auto& a : axes) show(a);
            break;
        default:
            break;
    }
}

Routine ChainedAxeController::ActivateAxes(int projectileNum) {
    if (isEvolved) closeAxes = false;
    axesActivated = true;
    ForEachShown(projectileNum, [](ChainedAxeProjectile& a) { a.ActivatAxe(); });
    co_await Seconds(duration);
    // Evolved: the axes stay out for good and no further cycle starts.
    if (!closeAxes) co_return;
    ForEachShown(projectileNum, [](ChainedAxeProjectile& a) { a.DeactivateAxe(); });
    co_await Seconds(restSeconds);
    axesActivated = false;
    timer = HeroCooldown(timerSet);
}

void ChainedAxeController::AxesDamageUp(float d) {
    // The four- and five-axe sets take the raised main-set values plus d once more, so after a
    // raise they deal d more than the main set; AxesDamageUp(0) evens them out.
    for (auto& a : axes)
        if (a) a->damage += d;
    for (size_t i = 0; i < axesFor5.size(); ++i)
        if (axesFor5[i] && axes[i]) axesFor5[i]->damage = axes[i]->damage + d;
    for (size_t i = 0; i < axesFor4.size(); ++i)
        if (axesFor4[i] && axes[i]) axesFor4[i]->damage = axes[i]->damage + d;
}

void ChainedAxeController::UpgradeScales(float percent) {
    if (!activateAxes) addPercentAtStart = false;  // the area is in before level 1 comes
    ForEachAxe([this, percent](ChainedAxeProjectile& a) {
        Transform& t = a.Object().transform;
        Vec3 s = t.LocalScale();
        s.x += percent;
        s.y += percent;
        t.SetLocalScale(s);
        targetChainScale = 1 / s.x;
        if (a.chain) a.chain->transform.SetLocalScale({targetChainScale, targetChainScale, 1});
    });
}

void ChainedAxeController::UpdateSlowPercent() {
    const float slow = HeroSlow();
    ForEachAxe([slow](ChainedAxeProjectile& a) { a.slowPercent = slow; });
}

void ChainedAxeController::UpdateSprites() {
    ForEachAxe([this](ChainedAxeProjectile& a) {
        if (a.sr) a.sr->SetSprite(evolvedAxe);
        a.isEvolved = true;
    });
}

}  // namespace hf
