/*
 * Reads the price back out of the shown text every frame, so the colour follows both a new price
 * and a change in the saved gold.
 */
#include "menus/price_tag.h"

#include <charconv>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "save/saved_keys.h"

namespace hf {

void PriceTag::LateTick(float) {
    Text* text = Object().Get<Text>();
    if (!text || text->text.empty()) return;
    int price = 0;
    const char* end = text->text.data() + text->text.size();
    // Text that does not start with a number keeps its colour.
    if (std::from_chars(text->text.data(), end, price).ec != std::errc()) return;
    text->color = Settings().Get(saved::Gold) >= price ? affordable : tooExpensive;
}

}  // namespace hf
