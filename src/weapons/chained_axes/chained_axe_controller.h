#pragma once
// The chained axes: axes on chains circle the hero on a turning parent. Every cooldown the
// axes of the current count fade in, spin for a while, fade out and rest. At level 7 they take
// a new picture and a trail, and from the next cycle on they stay out for good.
//
// The fifteen axes are children of the parent from the start and are only shown and hidden:
// a main set of six, 60 degrees apart (one, two, three and six axes), and sets of four and five
// for those counts.
#include <array>
#include <string>

#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class ChainedAxeProjectile;

class ChainedAxeController : public WeaponController {
public:
    ChainedAxeController();

    bool activateAxes = false;
    Handle<GameObject> axesParent;  // turned about the depth axis every frame
    std::array<Handle<ChainedAxeProjectile>, 6> axes;
    std::array<Handle<ChainedAxeProjectile>, 4> axesFor4;
    std::array<Handle<ChainedAxeProjectile>, 5> axesFor5;
    float targetChainScale = 1;  // working value of UpgradeScales
    std::string evolvedAxe = "weapon/chained_axes/evolved_axe";
    bool addPercentAtStart = true;  // add the hero's area bonus at level 1
    float timerSet = 3;             // seconds between cycles
    float timer = 0;
    float duration = 3;  // seconds the axes stay out in a cycle
    bool axesActivated = false;
    float rotationSpeed = 180;  // degrees per second
    float baseRotationSpeed = 180;
    bool closeAxes = true;     // hide the axes at a cycle's end; cleared by the first evolved cycle
    int projectile = 1;        // axes from the weapon's own level
    float restSeconds = 0.5f;  // after the axes hide, before the cooldown restarts
    std::string evolvedSprite = "icons/evolved/4";

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeAxes();
    void Upgrade() override { UpgradeAxes(); }
    // The strength rune raised the area bonus by `amount`: the axes grow by that much.
    void HeroAreaRaised(float amount, float newArea) override;
    void HeroSlowRaised(float amount) override;

    Routine ActivateAxes(int projectileNum);
    void AxesDamageUp(float damageToAdd);
    void UpgradeScales(float percent);
    void UpdateSlowPercent();
    void UpdateSprites();

    // Calls f on each of the fifteen axes that exists.
    template <class F>
    void ForEachAxe(F&& f) {
        for (auto& a : axes)
            if (a) f(*a);
        for (auto& a : axesFor4)
            if (a) f(*a);
        for (auto& a : axesFor5)
            if (a) f(*a);
    }

protected:
    void Activate() override;
    void ApplyLevel(int newLevel) override;
    void Evolve() override;
    std::string EvolvedIcon() const override { return evolvedSprite; }

private:
    // The axes shown for a count (1 to 6); any other count shows none.
    template <class F>
    void ForEachShown(int count, F&& f);
};

}  // namespace hf
