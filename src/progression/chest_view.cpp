/*
 * Writes the chest flow's decisions into sprites, texts and animator flags. The flow rewinds the
 * chest, shows the drawing texts, sets the icon while the lid opens, and finally fills in either
 * the gold or the reward texts. Each control is checked before use, so an unbound one is skipped
 * and the rest still update.
 */
#include "progression/chest_view.h"

#include "platform/core/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

namespace {
// "Lv. 1 → Lv. 2" in the player's language: line `id` of the chestLevel table with %1 and %2
// standing for the levels.
std::string LevelStep(const char* id, int from, int to) {
    Localization* lang = Localization::Get();
    // Without a localization or the table line, English text stands in; id "2" selects the
    // evolution wording, other ids the plain step.
    std::string s = lang && lang->Has("chestLevel", id) ? lang->Get("chestLevel", id)
                    : std::string_view(id) == "2"       ? "Lv. %1 → Evolved!"
                                                        : "Lv. %1 → Lv. %2";
    // Replaces the first occurrence of each mark and skips a missing one: 3 and 4 give "Lv. 3 →
    // Lv. 4", while the evolution fallback has no %2 and drops `to`.
    for (auto [mark, value] : {std::pair{"%1", from}, std::pair{"%2", to}})
        if (size_t at = s.find(mark); at != std::string::npos) s.replace(at, 2, std::to_string(value));
    return s;
}
}  // namespace

bool ChestScreenView::ChestScreenOpen() const {
    return chestScreen && chestScreen->ActiveSelf();
}

void ChestScreenView::ShowChestScreen(bool shown) {
    if (chestScreen) chestScreen->SetActive(shown);
}

void ChestScreenView::RestartChestAnimations() {
    // Rebinding comes first so that the cleared flags are the last state written to the animators.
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
    if (level == 6) {
        if (chestMenuItemLevel) chestMenuItemLevel->SetText(LevelStep("2", level, level + 1));
        // Replaces the base name set above; an empty line leaves that name standing.
        if (chestMenuItemName && !evolvedNameLine.empty()) chestMenuItemName->SetLine(evolvedNameLine);
    } else if (chestMenuItemLevel) {
        chestMenuItemLevel->SetText(LevelStep("1", level, level + 1));
    }
}

}  // namespace hf
