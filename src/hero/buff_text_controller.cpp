/*
 * Hands out the buff lines as numbered slots. SetBuffText claims the lowest free one and dresses
 * its object, ResetBuffText frees it, and both recompute availableSlot for the next caller.
 */
#include "hero/buff_text_controller.h"

#include "platform/core/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

void BuffTextController::OnCreate() {
    Instance = this;
}

void BuffTextController::OnDestroy() {
    // Leaves the pointer alone when another controller has already replaced it.
    if (Instance == this) Instance = nullptr;
}

int BuffTextController::FirstFree() const {
    for (int i = 0; i < kLines; ++i)
        if (occupiedTexts[size_t(i)] == 0) return i;
    return -1;
}

void BuffTextController::SetBuffText(bool isItBuff, const std::string& textToRead) {
    int free = FirstFree();
    if (free < 0) return;  // all six in use: the caller holds line 0
    occupiedTexts[size_t(free)] = 1;
    slotToModify = free;
    availableSlot = FirstFree() + 1;
    size_t i = size_t(slotToModify);
    lineIds[i] = textToRead;
    GameObject* line = textObjets[i].Get();
    // The slot stays claimed without an object, so the caller's number still needs its reset.
    if (!line) return;
    line->SetActive(true);
    if (auto* rt = line->Get<RectTransform>()) {
        // Placing needs a size, so the line's current one is kept.
        Vec2 size = rt->offsetMax - rt->offsetMin;
        rt->Place(anchor, {xPosition, yPositions[i]}, size);
    }
    if (auto* loc = line->Get<LocalizedText>()) loc->SetLine(textToRead);
    if (auto* text = line->Get<Text>())
        text->color = isItBuff ? Color::Bytes(110, 250, 110) : Color::Bytes(255, 84, 72);
}

void BuffTextController::ResetBuffText(int buffPosition) {
    if (buffPosition < 1 || buffPosition > kLines) return;
    size_t i = size_t(buffPosition - 1);
    occupiedTexts[i] = 0;
    lineIds[i] = "0";
    if (GameObject* line = textObjets[i].Get()) {
        if (auto* loc = line->Get<LocalizedText>()) loc->SetLine("0");
        line->SetActive(false);
    }
    availableSlot = FirstFree() + 1;
}

}  // namespace hf
