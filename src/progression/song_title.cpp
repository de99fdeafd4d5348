#include "progression/song_title.h"

#include "menus/audio/music_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace hf {

void SongTitle::LateTick(float) {
    auto* text = Object().Get<Text>();
    if (text && music && text->text != music->songNameText) text->SetText(music->songNameText);
}

}  // namespace hf
