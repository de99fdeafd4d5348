#pragma once
// The game's sound: a mixer with two buses (music and effects) whose volumes are exposed as the
// parameters "MusicVolume" and "SFXVolume" in decibels, plus the clip library.
//
//   auto* audio = Engine::Get().FindModule<AudioSystem>();
//   audio->SetFloat("MusicVolume", 20 * std::log10(0.5f));   // half gain
//   audio->PlayOneShot(audio->Clip("level_up"), 0.7f);
//
// Without a device (headless, CI, a broken driver) everything is silent, nothing is rendered,
// and play calls still keep time, so "is playing" and the record of one-shots behave the same.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixer.h"
#include "platform/core/engine_module.h"
#include "platform/core/handle.h"

namespace hf {

// The mixer's two parameters (bus volumes in decibels).
inline constexpr std::string_view kMusicVolumeParameter = "MusicVolume";
inline constexpr std::string_view kSfxVolumeParameter = "SFXVolume";

class AudioSource;

enum class Bus { Music, Effects };

constexpr float kSilentDecibels = -80;

// 20 × log10(gain), limited to [-80, 0]; a gain of 0 (or less) is -80 dB.
float GainToDecibels(float gain);
// 10^(dB / 20); -80 dB and below is silence.
float DecibelsToGain(float decibels);

struct AudioConfig {
    bool headless = true;  // never open a device
    std::string soundDir;  // effect definitions; empty: none
    std::string musicDir;  // track definitions; empty: none
    int channels = 32;     // mixer channels; the music bus gets kMusicChannels of them
    // No device, yet every play reaches the mixer, whose samples the caller pulls through
    // Mix() (tests and tools hear exactly what a device would get). Clips are not rendered.
    bool offline = false;
};

// One play, as the record keeps it.
struct PlayRecord {
    std::string clip;    // the clip's id
    float volume = 1;    // the factor it was played at (source volume included)
    uint64_t frame = 0;  // the engine's frame count
    Bus bus = Bus::Effects;
    bool oneShot = true;
};

class AudioSystem : public EngineModule {
public:
    static constexpr int kMusicChannels = 4;
    static constexpr size_t kRecordLimit = 4096;  // the record keeps the latest plays

    explicit AudioSystem(AudioConfig config);
    ~AudioSystem() override;

    // Clips and tracks by id; unknown ids log once and give nullptr (which plays nothing).
    const AudioClip* Clip(std::string_view id) const;
    std::vector<const AudioClip*> Tracks() const { return library_.Tracks(); }
    ClipLibrary& Library() { return library_; }

    // The exposed mixer parameters. False (and a warning) for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    void SetBusVolume(Bus bus, float decibels);
    float BusVolume(Bus bus) const { return busDecibels_[int(bus)]; }

    // Fire and forget: plays over whatever is playing. A clip not rendered yet is silent.
    void PlayOneShot(const AudioClip* clip, float volume = 1, Bus bus = Bus::Effects);

    bool HasDevice() const { return device_; }
    // The channels the device plays (silent and unpulled without a device).
    Mixer& Mix() { return mixer_; }
    const Mixer& Mix() const { return mixer_; }

    // Every play, newest last (bounded), and how often each clip was played in total.
    const std::deque<PlayRecord>& Played() const { return played_; }
    int PlayCount(std::string_view clipId) const;
    void ClearRecord();

    // Used by AudioSource.
    uint64_t StartVoice(AudioSource& source);
    void StopVoice(uint64_t voice);
    bool VoicePlaying(uint64_t voice) const;

    void EndFrame() override;

private:
    struct Voice {
        uint64_t id = 0;
        Handle<AudioSource> source;
        const AudioClip* clip = nullptr;
        Bus bus = Bus::Effects;
        bool loop = false;
        float volume = 1;      // the source's volume last applied
        double startTime = 0;  // real seconds
        int channel = -1;      // -1 while the clip is not rendered yet (or without a device)
        uint64_t channelSerial = 0;
    };
    struct Channel {
        uint64_t serial = 0;  // which play owns the channel
        float volume = 0;     // before the bus gain
        Bus bus = Bus::Effects;
        bool oneShot = true;
    };

    void OpenDevice();
    void Record(const AudioClip& clip, float volume, Bus bus, bool oneShot);
    int TakeChannel(Bus bus);
    int StartOnChannel(Bus bus, const AudioClip& clip, bool loop, float volume, bool oneShot, size_t from = 0);
    bool OwnsChannel(const Voice& voice) const;
    void ApplyChannelVolume(int channel);
    void TryStartLate(Voice& voice);
    double Now() const;
    Voice* FindVoice(uint64_t id);
    const Voice* FindVoice(uint64_t id) const;

    AudioConfig config_;
    ClipLibrary library_;
    bool device_ = false;
    bool mixing_ = false;  // plays reach the mixer: a device is open, or the mix is offline
    bool sdlAudioStarted_ = false;
    std::array<float, 2> busDecibels_{0, 0};
    std::vector<Channel> channels_;
    std::vector<Voice> voices_;
    uint64_t nextSerial_ = 1;
    std::deque<PlayRecord> played_;
    std::map<std::string, int, std::less<>> playCounts_;
    // One-shots of a clip started this frame share one channel (see PlayOneShot).
    struct SameFrameStart {
        int channel = -1;
        uint64_t serial = 0;
        float volumeSquares = 0;
    };
    std::map<const AudioClip*, SameFrameStart> startsThisFrame_;
    Mixer mixer_;
};

// The audio module of the running engine, or nullptr when there is none.
AudioSystem* Audio();

}  // namespace hf
