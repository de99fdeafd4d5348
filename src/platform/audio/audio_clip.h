#pragma once
// A sound the mixer can play: an effect clip or a music track. Its length is known as soon as
// the definition is read; its samples arrive later from the background renderer, and until
// then playing it is silence.
#include <atomic>
#include <string>

#include "platform/audio/synthesizer.h"

namespace hf {

struct AudioClip {
    std::string id;    // the definition's file name, e.g. "enemy_hit_1"
    std::string name;  // what a player may see: a track's title, else the id
    bool isMusic = false;
    float length = 0;  // seconds

    bool Ready() const { return ready.load(std::memory_order_acquire); }

    // Written once by the renderer before `ready` is set; read-only afterwards.
    StereoPcm pcm;
    std::atomic<bool> ready{false};
};

}  // namespace hf
