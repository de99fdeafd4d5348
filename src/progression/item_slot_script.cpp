/*
 * Puts icons into the HUD slots, keeping one running slot number for weapons and another for
 * items. Evolved weapons overwrite the icon in a slot the caller names.
 */
#include "progression/item_slot_script.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace hf {

namespace {
void ShowIcon(const Handle<Image>& image, const std::string& icon) {
    if (!image) return;
    image->sprite = icon;
    image->Object().SetActive(true);
}
}  // namespace

void ItemSlotScript::OnCreate() {
    Instance = this;
}

void ItemSlotScript::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer instance stays registered.
    if (Instance == this) Instance = nullptr;
}

void ItemSlotScript::GotWeapon(int weaponID) {
    if (ids::IsWeapon(weaponID) && currentEmptyWeaponSlot >= 1 && currentEmptyWeaponSlot <= 6)
        ShowIcon(weaponImages[size_t(currentEmptyWeaponSlot - 1)], weaponSprites[size_t(weaponID - 1)]);
    // Advances even when no icon was shown; past slot 6 the range check above skips the drawing.
    currentEmptyWeaponSlot += 1;
}

void ItemSlotScript::GotItem(int itemID) {
    if (ids::IsItem(itemID) && currentEmptyItemSlot >= 1 && currentEmptyItemSlot <= 6)
        ShowIcon(itemImages[size_t(currentEmptyItemSlot - 1)], itemSprites[size_t(itemID - 1)]);
    currentEmptyItemSlot += 1;
}

void ItemSlotScript::EvolvedPics(const std::string& icon, int slot) {
    if (slot >= 1 && slot <= 6) ShowIcon(weaponImages[size_t(slot - 1)], icon);
}

void ItemSlotScript::CloseSixthSlots() {
    // Hides the parent frame, so the whole sixth slot disappears along with its image.
    for (const Handle<Image>& image : {weaponImages[5], itemImages[5]})
        if (image)
            if (GameObject* frame = image->Object().transform.Parent()) frame->SetActive(false);
}

}  // namespace hf
