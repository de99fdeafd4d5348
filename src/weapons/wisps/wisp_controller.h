#pragma once
// The wisps: a healing companion that deals no damage. The first level makes one wisp that
// lives for the rest of the run; every level is also applied to the wisp itself. The weapon
// has no developer key.
#include <string>

#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class Wisp;

class WispController : public WeaponController {
public:
    WispController() : WeaponController(5) {}

    std::string wisp = "Wisp";  // template of the wisp
    Handle<GameObject> wispClone;
    Handle<Wisp> wispScript;
    bool activateWisp = false;
    std::string evolvedSprite = "icons/evolved/9";

    void UpgradeWisp();
    void Upgrade() override { UpgradeWisp(); }

protected:
    void Activate() override;
    std::string EvolvedIcon() const override { return evolvedSprite; }
};

}  // namespace hf
