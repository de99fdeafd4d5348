/*
 * Switches one profile object on and the other off, once, in OnStart; a quality stored later does
 * not change them here.
 */
#include "menus/post_processing_controller.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "save/saved_keys.h"

namespace hf {

void PostProcessingController::OnStart() {
    const int quality = Settings().Get(saved::HighQualityPP);
    if (quality != 0 && quality != 1) return;
    if (GameObject* high = ppHQ.Get()) high->SetActive(quality == 1);
    if (GameObject* low = ppLQ.Get()) low->SetActive(quality == 0);
}

}  // namespace hf
