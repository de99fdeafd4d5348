#pragma once
// The bow: every reload it looses a fan of arrows, 10 degrees apart, along the movement stick
// or, while the stick rests, straight to the side the hero faces. At level 7 it becomes one of
// three hero bows: Mira's freezing arrows, Arakin's heavy arrows or Barent's exploding ones.
#include <array>
#include <string>

#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class CharMovement;
class Joystick;

class ArrowProjectileController : public WeaponController {
public:
    ArrowProjectileController();

    // The three hero bows, in the order of their rows (and of a random pick for other heroes).
    enum class Form { None, Mira, Arakin, Barent };

    bool activateArrows = false;
    float timerSet = 1.2f;  // seconds between volleys
    float timer = 0;
    float damage = 10;
    Handle<GameObject> spawnPoint;
    std::string arrow = "BasicArrow";  // the template in use
    Handle<GameObject> arrowClone;
    std::string basicArrow = "BasicArrow";
    std::string mirasArrow = "MirasArrow";
    std::string arakinsArrow = "ArakinsArrow";
    std::string barentsArrow = "BarentsArrow";
    int projectileNumber = 1;  // arrows per volley from the bow's own level
    Handle<CharMovement> charMovement;
    int passingThrough = 1;  // enemy hits an arrow makes before it is used up
    Handle<Joystick> joystick;
    int damageRange = 5;  // an arrow adds a random whole 0 to damageRange per hit
    float force = 5;
    float slowPercent = 0;  // the bow's own slow share (Mira's level bonus)
    // HUD pictures of the evolved bows: Mira's, Arakin's, Barent's.
    std::array<std::string, 3> evolvedSprites{"icons/evolved/6", "icons/evolved/8", "icons/evolved/7"};
    Form form = Form::None;  // chosen at the evolution

    // The evolved rows: arrows per volley, passes, random bonus, reload, base damage; Arakin's
    // force. The damage rises with the hero's damage bonus at the moment of the evolution.
    struct EvolvedRow {
        int projectileNumber, passingThrough, damageRange;
        float timerSet, damage;
    };
    EvolvedRow miraRow{5, 3, 10, 1.4f, 30};
    EvolvedRow arakinRow{4, 5, 20, 1.5f, 25};
    EvolvedRow barentRow{3, 3, 10, 1.8f, 40};
    float arakinForce = 15;

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeArrows();
    void Upgrade() override { UpgradeArrows(); }
    void SetSlowPercent(float percent) override { slowPercent = percent; }

    void SpawnProjectile();
    void SpawnProjectilesByAngle(float angle, bool faceRight);

protected:
    void Activate() override { activateArrows = activated = true; }
    void ApplyLevel(int newLevel) override;
    void Evolve() override;
    std::string EvolvedIcon() const override;

private:
    Form ChooseForm() const;
    Joystick* Stick();
};

}  // namespace hf
