/*
 * Renders sound clips and music tracks into interleaved 16-bit stereo samples. RenderVoice does
 * the synthesis for both: it adds one voice to a mono float buffer, so layers pile up by calling
 * it repeatedly. A clip is the sum of its voices; a track is first turned into note events, each
 * rendered into a scratch buffer and then panned into the left and right mix. Both end with the DC
 * offset removed and the peak scaled to the wanted volume, in that order, because an offset would
 * count towards the peak.
 */
#include "platform/audio/synthesizer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/music_sequencer.h"

namespace hf {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Smooths the jump of a square or saw wave across one sample, which keeps high notes from
// turning into a harsh buzz of aliases.
double PolyBlep(double t, double dt) {
    // Here t is the phase from 0 to 1 and dt the phase step per sample. The correction runs from
    // -1 to 0 just after the jump and from 0 to 1 just before it. With dt at 0 neither branch is
    // taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A two-pole filter (the usual audio-cookbook biquad).
class Biquad {
public:
    void Set(bool highpass, double cutoff, int sampleRate) {
        // Keeps the cutoff below half the sample rate, which a definition's cutoff may exceed.
        cutoff = std::clamp(cutoff, 10.0, 0.45 * sampleRate);
        const double w = kTwoPi * cutoff / sampleRate;
        const double alpha = std::sin(w) / (2 * 0.7071);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        if (highpass) {
            b0_ = (1 + c) / 2 / a0;
            b1_ = -(1 + c) / a0;
        } else {
            b0_ = (1 - c) / 2 / a0;
            b1_ = (1 - c) / a0;
        }
        b2_ = b0_;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    double Process(double x) {
        // Uses the last two inputs and outputs. Set leaves this history alone, so a sweep can
        // change the cutoff mid-note without restarting the filter.
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // Until Set is called these values pass the signal through unchanged.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Level of the attack-decay-sustain part at time t.
double Envelope(const SynthVoice& v, double t) {
    if (t < v.attack) return t / v.attack;
    t -= v.attack;
    // With an attack of 0.01, a decay of 0.05 and a sustain of 0.7, the level at 0.035 s is 1 -
    // 0.3 * 0.025 / 0.05 = 0.85.
    if (t < v.decay) return 1.0 - (1.0 - v.sustain) * t / v.decay;
    return v.sustain;
}

uint32_t NextNoise(uint32_t& state) {
    // An xorshift generator: a state of zero would stay zero forever, so the caller has to start
    // it with another value.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A one-pole high-pass near 20 Hz. A pulse wave whose duty is not one half averages above or
// below zero; left in, that offset eats headroom in the mix and clicks when the sound starts
// and stops. The corner is far below any note the game plays.
void RemoveDcOffset(std::vector<float>& samples, int sampleRate) {
    const float pole = 1.0f - float(kTwoPi) * 20.0f / float(sampleRate);
    float lastIn = 0, lastOut = 0;
    for (float& s : samples) {
        const float y = s - lastIn + pole * lastOut;
        // Stores the input, not the filtered value, before the sample is overwritten in place.
        lastIn = s;
        lastOut = y;
        s = y;
    }
}

void ToPcm(const std::vector<float>& left, const std::vector<float>& right, float peakTarget, StereoPcm& out) {
    float peak = 0;
    for (float s : left) peak = std::max(peak, std::fabs(s));
    for (float s : right) peak = std::max(peak, std::fabs(s));
    // One factor for both channels preserves the panning. Near silence it is 0, which avoids
    // dividing by a vanishing peak.
    const float scale = peak > 1e-9f ? peakTarget / peak : 0.0f;
    out.samples.resize(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        out.samples[2 * i] = int16_t(std::lround(std::clamp(left[i] * scale, -1.0f, 1.0f) * 32767.0f));
        out.samples[2 * i + 1] = int16_t(std::lround(std::clamp(right[i] * scale, -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace

void RenderVoice(const SynthVoice& v, std::vector<float>& out, int sampleRate, float pitch, float held, float gain,
                 uint32_t noiseSeed) {
    const double rate = sampleRate;
    // A negative "held" selects the voice's own duration, and a pitch of 0 its own frequency.
    const double hold = held >= 0 ? held : v.duration;
    const double f0 = (pitch > 0 ? pitch : v.frequency) * v.ratio;
    // Moves the slide along with the played pitch: a voice from 440 to 880 Hz played at 220 Hz
    // ends at 440 Hz, before the ratio.
    const double f1 = v.slideTo > 0 ? (pitch > 0 ? v.slideTo / v.frequency * pitch : v.slideTo) * v.ratio : f0;
    const size_t first = size_t(std::lround(v.start * rate));
    const size_t count = size_t(std::ceil((hold + v.release) * rate));
    // Only ever grows the buffer, so what earlier voices wrote is kept.
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    Biquad low, high;
    const bool useLow = v.lowpass > 0, useHigh = v.highpass > 0;
    if (useLow) low.Set(false, v.lowpass, sampleRate);
    if (useHigh) high.Set(true, v.highpass, sampleRate);
    const bool sweep = useLow && v.lowpassTo > 0;
    // A note let go during its attack fades from the level it had reached: held for 0.05 s of a
    // 0.1 s attack, it starts from 0.5.
    const double releaseFrom = Envelope(v, hold);
    uint32_t noise = noiseSeed * 2654435761u + 12345u;
    if (noise == 0) noise = 1;
    double noiseValue = 0;
    double phase = 0;
    // Makes noise draw its first value at once instead of staying at zero until the first wrap.
    bool wrapped = true;
    const bool slides = f1 != f0;

    // Pitch moves slowly next to the waveform, so it is worked out every few samples only.
    constexpr size_t kControlEvery = 16;
    double dt = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double progress = hold > 0 ? std::min(t / hold, 1.0) : 1.0;
        if (i % kControlEvery == 0) {
            // Glides by equal intervals in equal times: halfway from 440 to 880 Hz it is at about
            // 622 Hz.
            double freq = slides ? f0 * std::pow(f1 / f0, progress) : f0;
            if (v.vibratoDepth > 0 && t > v.vibratoDelay) {
                const double fadeIn = std::min((t - v.vibratoDelay) / 0.15, 1.0);
                const double wobble = std::sin(kTwoPi * v.vibratoRate * (t - v.vibratoDelay));
                freq *= std::pow(2.0, fadeIn * v.vibratoDepth * wobble / 12.0);
            }
            // The phase is reduced by 1 at most once per sample, so a larger step would let it run
            // away.
            dt = std::min(freq / rate, 1.0);
        }

        double s;
        switch (v.wave) {
            case Waveform::Square:
                // The wave jumps up at phase 0 and down at the duty point; the second correction
                // is shifted so that its zero falls there.
                s = (phase < v.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                    PolyBlep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
                break;
            case Waveform::Saw:
                s = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case Waveform::Triangle:
                s = 4.0 * std::fabs(phase - 0.5) - 1.0;
                break;
            case Waveform::Sine:
                s = std::sin(kTwoPi * phase);
                break;
            case Waveform::Noise:
            default:
                // Holds each random value for a whole period, which is how the frequency sets the
                // noise's colour.
                if (wrapped) noiseValue = double(NextNoise(noise)) / 2147483647.5 - 1.0;
                s = noiseValue;
                break;
        }
        phase += dt;
        wrapped = phase >= 1.0;
        if (wrapped) phase -= 1.0;

        if (sweep && (i & 31) == 0) low.Set(false, v.lowpass * std::pow(v.lowpassTo / v.lowpass, progress), sampleRate);
        if (useLow) s = low.Process(s);
        if (useHigh) s = high.Process(s);

        double level;
        if (t < hold) {
            level = Envelope(v, t);
        } else {
            const double r = std::min((t - hold) / v.release, 1.0);
            // The squared fade drops quickly at first: halfway through the release a quarter of
            // the level is left.
            level = releaseFrom * (1.0 - r) * (1.0 - r);
        }
        out[first + i] += float(s * level * v.volume * gain);
    }
}

std::vector<float> RenderSoundMono(const SoundDefinition& sound, int sampleRate) {
    std::vector<float> mono;
    uint32_t seed = 1;
    // Consecutive seeds give each noise voice its own sequence, and the same definition renders
    // alike each time.
    for (const SynthVoice& v : sound.voices) RenderVoice(v, mono, sampleRate, 0, -1, 1, seed++);
    mono.resize(size_t(std::ceil(sound.Length() * float(sampleRate))), 0.0f);
    return mono;
}

StereoPcm RenderSound(const SoundDefinition& sound, int sampleRate) {
    std::vector<float> mono = RenderSoundMono(sound, sampleRate);
    RemoveDcOffset(mono, sampleRate);
    StereoPcm pcm;
    pcm.sampleRate = sampleRate;
    ToPcm(mono, mono, sound.volume, pcm);
    return pcm;
}

StereoPcm RenderTrack(const TrackDefinition& track, int sampleRate, const std::atomic<bool>* cancel) {
    const Sequence sequence = SequenceTrack(track);
    const size_t frames = size_t(std::ceil((sequence.length + sequence.tail) * float(sampleRate)));
    std::vector<float> left(frames, 0.0f), right(frames, 0.0f);
    std::vector<float> note;
    uint32_t seed = 1;
    for (const NoteEvent& e : sequence.notes) {
        // Checked once per note; a cancelled render returns an empty result.
        if (cancel && cancel->load(std::memory_order_relaxed)) return {};
        const Instrument& inst = *e.instrument;
        // Constant-power panning: the middle is as loud as either side.
        const float angle = (inst.pan + 1.0f) * 0.25f * 3.14159265f;
        // In the middle both gains are about 0.707, so their squares still add up to 1.
        const float gainL = std::cos(angle), gainR = std::sin(angle);
        note.clear();
        for (const SynthVoice& v : inst.voices) {
            SynthVoice placed = v;
            // Pitched layers begin together with the note, while a drum keeps the offsets between
            // its voices.
            if (!inst.drum) placed.start = 0;
            const float held = inst.drum ? -1.0f : e.length * inst.gate;
            RenderVoice(placed, note, sampleRate, inst.drum ? 0.0f : e.frequency, held, e.velocity * inst.volume,
                        seed++);
        }
        const size_t at = size_t(std::lround(double(e.start) * sampleRate));
        // Whatever reaches past the end of the track is cut off.
        for (size_t i = 0; i < note.size() && at + i < frames; ++i) {
            left[at + i] += note[i] * gainL;
            right[at + i] += note[i] * gainR;
        }
    }
    RemoveDcOffset(left, sampleRate);
    RemoveDcOffset(right, sampleRate);
    StereoPcm pcm;
    pcm.sampleRate = sampleRate;
    ToPcm(left, right, track.volume, pcm);
    return pcm;
}

}  // namespace hf
