#pragma once
// The level music: plays the start track, then draws the next one from `otherClips`, never the
// same track twice in a row, with a 2-second real-time gap between tracks (paused or not).
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace hf {

class MusicController : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    Handle<AudioSource> audioSrc;
    const AudioClip* startClip = nullptr;
    std::vector<const AudioClip*> otherClips;  // needs two different tracks for the chain
    const AudioClip* lastPlayedSong = nullptr;
    const AudioClip* nextSong = nullptr;
    // "♪ " and the playing track's name; the HUD shows it.
    std::string songNameText;

    static constexpr float kGapSeconds = 2;

    void OnStart() override;
    Routine PlayNextSong(const AudioClip* clip);
    // After a revive: a fresh chain from a random track, which may be the last one played.
    void PlayNewSong();

private:
    const AudioClip* DrawOtherThan(const AudioClip* last);
    RoutineHandle chain_;
};

}  // namespace hf
