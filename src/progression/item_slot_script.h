#pragma once
// The HUD's weapon and item slots: each new weapon or item shows its icon in the next slot.
#include <array>
#include <string>

#include "hero/game_ids.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Image;

class ItemSlotScript : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    static inline ItemSlotScript* Instance = nullptr;

    std::array<Handle<Image>, 6> weaponImages;  // slot n at index n - 1
    std::array<Handle<Image>, 6> itemImages;
    std::array<std::string, ids::kWeaponCount> weaponSprites;  // icons by offer id - 1
    std::array<std::string, ids::kItemCount> itemSprites;      // icons by item id - 1
    int currentEmptyWeaponSlot = 1;
    int currentEmptyItemSlot = 1;

    void OnCreate() override;
    void OnDestroy() override;

    void GotWeapon(int weaponID);
    void GotItem(int itemID);
    void EvolvedPics(const std::string& icon, int slot);
    void CloseSixthSlots();
};

}  // namespace hf
