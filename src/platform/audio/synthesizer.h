#pragma once
// Turns definitions into samples. Everything here is deterministic: the same definition gives
// the same samples on every run (noise comes from a fixed-seed generator per voice).
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio/sound_definition.h"

namespace hf {

constexpr int kSampleRate = 44100;

// Interleaved stereo 16-bit samples, the format the mixer plays.
struct StereoPcm {
    std::vector<int16_t> samples;
    int sampleRate = kSampleRate;
    size_t Frames() const { return samples.size() / 2; }
    float Seconds() const { return float(Frames()) / float(sampleRate); }
};

// Adds one voice into a mono buffer (grown as needed). `pitch` replaces the voice's frequency
// when above 0, `held` its duration when at least 0; `gain` scales it.
void RenderVoice(const SynthVoice& voice, std::vector<float>& out, int sampleRate, float pitch = 0, float held = -1,
                 float gain = 1, uint32_t noiseSeed = 1);

std::vector<float> RenderSoundMono(const SoundDefinition& sound, int sampleRate = kSampleRate);
StereoPcm RenderSound(const SoundDefinition& sound, int sampleRate = kSampleRate);
// A track takes a while; a set `cancel` flag ends the render early with an empty result.
StereoPcm RenderTrack(const TrackDefinition& track, int sampleRate = kSampleRate,
                      const std::atomic<bool>* cancel = nullptr);

}  // namespace hf
