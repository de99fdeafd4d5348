#pragma once
// The fire cloak: a burning aura made once, at the first level, that stays around the hero for
// the rest of the run. Its levels raise the damage and the size; the evolved form is the cursed
// cloak, which slows much harder. Area and slow bonuses taken before the cloak exists are kept
// here and handed to it when it is made.
#include <string>

#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class FireCloakProjectile;

class FireCloakController : public WeaponController {
public:
    FireCloakController() : WeaponController(10) {}

    bool activateFireCloak = false;
    std::string FireCloak = "FireCloak";  // template of the cloak
    Handle<GameObject> FireCloakClone;
    Handle<FireCloakProjectile> fireCloakScript;
    Handle<GameObject> player;
    float slowPercent = 0;      // gathered from the curse rune, handed to the cloak
    float scale = 1;            // gathered from the strength rune, used when the cloak is made
    float FireCloakDamage = 6;  // written to the cloak from level 2 on
    std::string evolvedSprite = "icons/evolved/14";

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeFireCloak();
    void Upgrade() override { UpgradeFireCloak(); }
    void Spawner();
    void UpgradeScale(float scaleAmount);
    void UpgradeSlow(float slowAmount);

    void HeroSlowRaised(float amount) override { UpgradeSlow(amount); }
    void HeroAreaRaised(float amount, float /*newArea*/) override { UpgradeScale(amount); }

protected:
    void Activate() override;
    void ApplyLevel(int newLevel) override;
    void Evolve() override;
    std::string EvolvedIcon() const override { return evolvedSprite; }

private:
    void SetCloakDamage();
};

}  // namespace hf
