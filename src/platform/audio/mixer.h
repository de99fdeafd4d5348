#pragma once
// The game's own mix. Every playing sound is summed in floating point and the sum passes a
// limiter on the master before it turns into 16-bit samples, so a crowd of hits over the music
// never goes past full scale. SDL_mixer's channels add with saturation one by one, which clips
// before any master stage could look at the sum; so SDL_mixer only opens the device here and
// pulls each block from this mixer through its music hook. Tests render the same code.
//
// Channels are slots numbered by the audio system. The game thread starts, stops and turns
// them while the device thread renders, so every call takes the lock (briefly: one block).
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace hf {

// Holds the mix under `ceiling`. The gain follows the mix's peak: at once when it rises (no
// sample ever passes the ceiling), and back over `releaseSeconds` when it falls. Below `knee`
// nothing changes; above it the output bends smoothly toward the ceiling, so a light over is
// pressed a little and a heavy one a lot.
class MasterLimiter {
public:
    float knee = 0.8f;      // linear peak where the bend begins (the loudest track peaks here)
    float ceiling = 0.98f;  // linear peak the output never passes: room for the rounding
    float releaseSeconds = 0.12f;

    // Interleaved stereo in place; both sides take the same gain, so the picture stays put.
    void Process(float* stereo, size_t frames, int sampleRate);
    // The output peak for an input peak (the static curve).
    float Curve(float peak) const;
    float Envelope() const { return envelope_; }

private:
    float envelope_ = 0;
};

class Mixer {
public:
    explicit Mixer(int channels, int sampleRate);

    // Starts interleaved stereo `samples` (`frames` long, kept alive by the caller) on a channel,
    // from frame `from`; a playing sound there is cut.
    void Play(int channel, const int16_t* samples, size_t frames, bool loop, size_t from = 0);
    void Halt(int channel);  // -1: every channel
    bool Playing(int channel) const;
    int PlayingCount() const;
    void SetGain(int channel, float gain);
    float Gain(int channel) const;
    int Channels() const { return int(channels_.size()); }
    // Set before the device starts pulling (or between renders in a test).
    MasterLimiter& Limiter() { return limiter_; }

    // The next `frames` of the mix, interleaved stereo. The float form is the limiter's output
    // before rounding (what a test checks against full scale); the 16-bit form is the device's.
    void Render(float* out, size_t frames);
    void Render(int16_t* out, size_t frames);

    // For SDL_mixer's music hook: fills a block of 16-bit stereo.
    static void DeviceCallback(void* mixer, uint8_t* stream, int bytes);

private:
    struct Channel {
        const int16_t* samples = nullptr;
        size_t frames = 0;
        size_t position = 0;
        float gain = 0;
        bool loop = false;
        bool playing = false;
    };
    void RenderLocked(float* out, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Channel> channels_;
    MasterLimiter limiter_;
    int sampleRate_;
    std::vector<float> scratch_;
};

}  // namespace hf
