/*
 * Hands the threshold to the Image on the same object at start.
 */
#include "menus/button_shaper.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace hf {

void ButtonShaper::OnStart() {
    if (Image* img = Object().Get<Image>()) img->alphaHitTestMinimumThreshold = threshold;
}

}  // namespace hf
