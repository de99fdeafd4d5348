#include "progression/level_up_upgrade_script.h"

#include <string>

#include "hero/char_health.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "progression/passive_item.h"
#include "progression/weapon_controller.h"

namespace hf {

void LevelUpUpgradeScript::OnCreate() {
    Instance = this;
    FindOwners();
}

void LevelUpUpgradeScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelUpUpgradeScript::FindOwners() {
    GameObject* hero = GetScene().FindWithTag("Player");
    if (!hero) return;
    charHealth = hero->Get<CharHealth>();
    for (WeaponController* w : hero->GetAll<WeaponController>())
        if (w->weaponId >= 1 && w->weaponId <= 13) weapons[size_t(w->weaponId - 1)] = w;
    if (GameObject* accessories = hero->Child("Accessories"))
        for (PassiveItem* item : accessories->GetAll<PassiveItem>())
            if (item->itemId >= 1 && item->itemId <= 13) items[size_t(item->itemId - 1)] = item;
}

WeaponController* LevelUpUpgradeScript::Weapon(int offerId) const {
    return offerId >= 1 && offerId <= 13 ? weapons[size_t(offerId - 1)].Get() : nullptr;
}

PassiveItem* LevelUpUpgradeScript::Item(int itemId) const {
    return itemId >= 1 && itemId <= 13 ? items[size_t(itemId - 1)].Get() : nullptr;
}

int LevelUpUpgradeScript::GetLevelOfItem(int id) {
    if (id >= 1 && id <= 13) {
        WeaponController* w = Weapon(id);
        currentLevelOfSelectedItem = w ? w->currentLevel : 0;
    } else if (id >= 14 && id <= 26) {
        PassiveItem* item = Item(id - 13);
        currentLevelOfSelectedItem = item ? item->currentLevel : 0;
    }
    return currentLevelOfSelectedItem;
}

void LevelUpUpgradeScript::WeaponUpgraded(int id) {
    weaponIdList.push_back(id);
    nextWeaponSlot += 1;
}

void LevelUpUpgradeScript::ItemUpgraded(int itemId) {
    itemIdList.push_back(itemId);
    nextItemSlot += 1;
}

void LevelUpUpgradeScript::Upgrade(int id) {
    if (id >= 1 && id <= 13) {
        if (WeaponController* w = Weapon(id)) w->Upgrade();
        else Log::WarnOnce("weapon-missing-" + std::to_string(id), "weapon ", id, " is not built yet; upgrade skipped");
    } else if (id >= 14 && id <= 26) {
        if (PassiveItem* item = Item(id - 13)) item->Upgrade();
        else Log::WarnOnce("item-missing-" + std::to_string(id), "item ", id - 13, " is not built yet; upgrade skipped");
    } else if (id == kHealthPotionOffer) {
        if (charHealth) charHealth->HealthUp(20);
    } else if (id == kGoldOffer) {
        if (charHealth) charHealth->GetSikke(10);
    }
}

void LevelUpUpgradeScript::LevelUpUpgrade() {
    // The offer screen is not part of the game yet: a level-up grants nothing and the run goes on.
    Log::WarnOnce("no-offer-screen", "level-up offers are not available yet");
}

void LevelUpUpgradeScript::OpenChest() {
    // The chest screen is not part of the game yet: a chest is picked up and grants nothing.
    Log::WarnOnce("no-chest-screen", "chests are not available yet");
}

void LevelUpUpgradeScript::EnemyDeathCounter() {
    enemiesKilled += 1;
    if (enemyDeathCounterText) enemyDeathCounterText->SetText(std::to_string(enemiesKilled));
}

}  // namespace hf
