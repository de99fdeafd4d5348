#include "progression/chest_view.h"

#include "platform/core/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

bool ChestScreenView::ChestScreenOpen() const {
    return chestScreen && chestScreen->ActiveSelf();
}

void ChestScreenView::ShowChestScreen(bool shown) {
    if (chestScreen) chestScreen->SetActive(shown);
}

void ChestScreenView::RestartChestAnimations() {
    for (Animator* a : {chestAnim.Get(), chestHeadAnim.Get(), effectAnim.Get()})
        if (a) a->Rebind();
    SetChestAnimations(false, false);
}

void ChestScreenView::SetChestAnimations(bool open, bool effect) {
    if (chestAnim) chestAnim->SetBool("openChest", open);
    if (chestHeadAnim) chestHeadAnim->SetBool("openChest", open);
    if (effectAnim) effectAnim->SetBool("castEffect", effect);
}

void ChestScreenView::ShowDrawing() {
    if (chesInfo) chesInfo->SetLine("1");
    if (chestMenuItemName) chestMenuItemName->SetLine("1");
    if (chestMenuItemLevel) chestMenuItemLevel->SetText("");
}

void ChestScreenView::ShowRewardIcon(const std::string& icon) {
    if (itemFromChestImage) itemFromChestImage->sprite = icon;
}

void ChestScreenView::ShowGoldReward() {
    if (chestMenuItemLevel) chestMenuItemLevel->SetText("");
    if (chestMenuItemName) chestMenuItemName->SetLine("0");
    if (chesInfo) chesInfo->SetLine("6");
}

void ChestScreenView::ShowReward(int id, int level, const std::string& evolvedNameLine) {
    if (chesInfo) chesInfo->SetLine(std::to_string(id * 10 + level + 1));
    if (chestMenuItemName) chestMenuItemName->SetLine(std::to_string(id * 10));
    const std::string from = "Lv. " + std::to_string(level);
    if (level == 6) {
        if (chestMenuItemLevel) chestMenuItemLevel->SetText(from + " => EVOLVED!");
        if (chestMenuItemName && !evolvedNameLine.empty()) chestMenuItemName->SetLine(evolvedNameLine);
    } else if (chestMenuItemLevel) {
        chestMenuItemLevel->SetText(from + " => Lv. " + std::to_string(level + 1));
    }
}

}  // namespace hf
