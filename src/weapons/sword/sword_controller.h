#pragma once
// The sword: every cooldown it makes a swing of one or more short-lived blades around the hero,
// one after another, on a "mother" that follows the hero. Evolves per hero at level 7 into the
// dual swords, the two-handed sword or the king slayer; Dovizaz's two-handed sword can become
// Fellcry with one more upgrade.
#include <array>
#include <string>

#include "hero/game_ids.h"
#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class CharHealth;
class CharMovement;

class SwordController : public WeaponController {
public:
    SwordController() : WeaponController(ids::kSword) {}

    bool activateSword = false;
    std::string SwordMother = "SwordMother";  // template of the swing's anchor
    Handle<GameObject> SpawnPoint;
    float spawnTimerSet = 1;  // seconds between swings; numbers from assets/data/sword.toml
    float spawnTimer = 0;
    std::string sword = "SwordBlade";
    Handle<GameObject> SwordClone;
    Handle<GameObject> SwordMotherClone;
    Handle<GameObject> player;
    float swordDamage = 14;
    float scale = 1;
    float baseScale = 1;
    Handle<CharHealth> charHealth;
    int swipeNum = 1;
    int x = 1;  // 1 when the hero faced right as the swing began
    int y = 0;  // the king slayer's alternation
    Handle<CharMovement> charMovement;
    Handle<GameObject> childSword;
    bool DualSwords = false;
    float DualSwordsSpawnTimerSet = 2;
    float DualSwordsDamage = 30;
    bool TwoHandedSword = false;
    float TwoHandedSwordTimerSet = 1.5f;
    float TwoHandedSwordDamage = 45;
    bool KingSlayer = false;
    float KingSlayerTimerSet = 1.3f;
    float KingSlayerDamage = 38;
    bool Fellcry = false;
    float FellcryTimerSet = 1.3f;
    float FellcryDamage = 60;
    std::string fellcry = "FellcryBlade";
    std::string kingslayer = "KingSlayerBlade";
    std::array<std::string, 4> evolvedSprites{"icons/evolved/1", "icons/evolved/3", "icons/evolved/2",
                                              "icons/evolved/0"};
    float additionalCritChance = 0;

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeSword();
    void Upgrade() override { UpgradeSword(); }
    Routine spawner(int projectileNumber);

protected:
    void Activate() override { activateSword = activated = true; }
    void ApplyLevel(int newLevel) override;
    void Evolve() override;

private:
    struct Blade {
        enum Turn { H, A, B } turn;
        float z;
        const char* group;
        const char* point;
    };
    void MakeBlade(const Blade& b, const std::string& templ, float damageField, bool twoHanded);
    void SecondEvolution();
};

}  // namespace hf
