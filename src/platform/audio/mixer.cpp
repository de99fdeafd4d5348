/*
 * Sums the playing channels in floating point, passes the sum through the limiter and, for the
 * device, rounds it to 16 bits. Both Render forms take the mutex and then call RenderLocked, which
 * must not lock again because std::mutex is not recursive. Channel positions and the limiter's
 * envelope carry over from one block to the next, so each Render call moves the mix forward.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace hf {

float MasterLimiter::Curve(float peak) const {
    if (peak <= knee) return peak;
    // Slope 1 at the knee, flattening toward the ceiling and never reaching it.
    const float room = ceiling - knee;
    // With knee 0.8 and ceiling 0.98, a peak of 1.0 comes out near 0.92 and a peak of 2.0 near
    // 0.98. The ceiling must lie above the knee, or the division by `room` breaks down.
    return knee + room * (1.0f - std::exp(-(peak - knee) / room));
}

void MasterLimiter::Process(float* stereo, size_t frames, int sampleRate) {
    // Decay per frame: without new peaks the envelope falls to 1/e, about 37%, in releaseSeconds.
    // The lower bound keeps a release of zero from dividing by zero.
    const float fall = std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * float(sampleRate)));
    for (size_t i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // The envelope is never below this frame's peak, and Curve(e) / e shrinks as e grows,
        // so peak × gain ≤ Curve(envelope) < ceiling.
        envelope_ = std::max(peak, envelope_ * fall);
        if (envelope_ <= knee) continue;
        const float gain = Curve(envelope_) / envelope_;
        left *= gain;
        right *= gain;
    }
}

Mixer::Mixer(int channels, int sampleRate) : channels_(size_t(std::max(channels, 0))), sampleRate_(sampleRate) {}

// The channel's gain is left as it was, 0 on a fresh channel, so a play is heard only once SetGain
// has been called. A start at or past the end does not play, even when looping.
void Mixer::Play(int channel, const int16_t* samples, size_t frames, bool loop, size_t from) {
    std::lock_guard lock(mutex_);
    if (channel < 0 || size_t(channel) >= channels_.size()) return;
    Channel& c = channels_[size_t(channel)];
    c.samples = samples;
    c.frames = frames;
    c.position = std::min(from, frames);
    c.loop = loop;
    c.playing = samples && c.position < frames;
}

// Any negative number halts all channels; a number past the last one halts none.
void Mixer::Halt(int channel) {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channel < 0 || int(i) == channel) channels_[i].playing = false;
}

bool Mixer::Playing(int channel) const {
    std::lock_guard lock(mutex_);
    return channel >= 0 && size_t(channel) < channels_.size() && channels_[size_t(channel)].playing;
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.playing; }));
}

void Mixer::SetGain(int channel, float gain) {
    std::lock_guard lock(mutex_);
    if (channel >= 0 && size_t(channel) < channels_.size()) channels_[size_t(channel)].gain = std::max(gain, 0.0f);
}

float Mixer::Gain(int channel) const {
    std::lock_guard lock(mutex_);
    return channel >= 0 && size_t(channel) < channels_.size() ? channels_[size_t(channel)].gain : 0.0f;
}

void Mixer::RenderLocked(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    constexpr float kScale = 1.0f / 32768.0f;
    for (Channel& c : channels_) {
        if (!c.playing) continue;
        const float gain = c.gain * kScale;
        for (size_t i = 0; i < frames; ++i) {
            // Checked before reading, so a loop can wrap several times within one block. Play
            // never marks an empty sound as playing, so position 0 is valid after the wrap.
            if (c.position >= c.frames) {
                if (!c.loop) {
                    c.playing = false;
                    break;
                }
                c.position = 0;
            }
            out[2 * i] += float(c.samples[2 * c.position]) * gain;
            out[2 * i + 1] += float(c.samples[2 * c.position + 1]) * gain;
            ++c.position;
        }
        // A sound that ends exactly with the block has not met the check above; without this line
        // Playing would stay true until the next block.
        if (!c.loop && c.position >= c.frames) c.playing = false;
    }
    // Runs even when no channel plays, so the envelope keeps falling through silence.
    limiter_.Process(out, frames, sampleRate_);
}

void Mixer::Render(float* out, size_t frames) {
    std::lock_guard lock(mutex_);
    RenderLocked(out, frames);
}

void Mixer::Render(int16_t* out, size_t frames) {
    std::lock_guard lock(mutex_);
    scratch_.resize(2 * frames);
    RenderLocked(scratch_.data(), frames);
    // With the default ceiling the values stay near 32112 at most; the clamp keeps the cast in
    // range if the limiter is set higher.
    for (size_t i = 0; i < 2 * frames; ++i)
        out[i] = int16_t(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
}

void Mixer::DeviceCallback(void* mixer, uint8_t* stream, int bytes) {
    // A stereo frame of 16-bit samples takes 4 bytes, so a block of 4096 bytes holds 1024 frames.
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<int16_t*>(stream), size_t(bytes) / (2 * sizeof(int16_t)));
}

}  // namespace hf
