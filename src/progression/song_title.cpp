/*
 * Compares the label with the music controller's current name each late tick and sets it only on a
 * difference.
 */
#include "progression/song_title.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "sound/music_controller.h"

namespace hf {

void SongTitle::LateTick(float) {
    auto* text = Object().Get<Text>();
    if (text && music && text->text != music->songNameText) text->SetText(music->songNameText);
}

}  // namespace hf
