#pragma once
// Plays clips from a game object. One clip at a time through Play/Stop, and any number of
// overlapping one-shots. The sound belongs to the source's bus; stopping or destroying the
// source ends its clip (one-shots ring out).
#include "platform/audio/audio_system.h"
#include "platform/core/component.h"

namespace hf {

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;  // 0..1, applied live while the clip plays
    Bus bus = Bus::Effects;
    bool loop = false;
    bool playOnStart = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // volume × `scale` on this source's bus.
    void PlayOneShot(const AudioClip* oneShot, float scale = 1);

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t voice_ = 0;
};

}  // namespace hf
