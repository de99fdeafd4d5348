#pragma once
// Shows the playing track's name ("♪ " and the title) in a HUD text.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class MusicController;
class Text;

class SongTitle : public Component {
public:
    Handle<MusicController> music;
    void LateTick(float dt) override;
};

}  // namespace hf
