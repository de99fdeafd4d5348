#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hf {

float GainToDecibels(float gain) {
    if (!(gain > 0)) return kSilentDecibels;
    return std::clamp(20.0f * std::log10(gain), kSilentDecibels, 0.0f);
}

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0;
    return std::pow(10.0f, std::min(decibels, 0.0f) / 20.0f);
}

AudioSystem* Audio() {
    return Engine::Exists() ? Engine::Get().FindModule<AudioSystem>() : nullptr;
}

AudioSystem::AudioSystem(AudioConfig config)
    : config_(std::move(config)), mixer_(std::max(config_.channels, kMusicChannels + 1), kSampleRate) {
    library_.Load(config_.soundDir, config_.musicDir);
    config_.channels = std::max(config_.channels, kMusicChannels + 1);
    channels_.resize(size_t(config_.channels));
    for (int i = 0; i < kMusicChannels; ++i) channels_[size_t(i)].bus = Bus::Music;
    if (config_.offline) {
        mixing_ = true;  // the caller pulls the mix and renders the clips it needs
        return;
    }
    if (config_.headless) {
        Log::Info("sound is off: headless run");
        return;
    }
    OpenDevice();
    mixing_ = device_;
    if (device_) library_.StartRendering();
}

AudioSystem::~AudioSystem() {
    library_.StopRendering();
    if (device_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("no audio device (", SDL_GetError(), "); the game runs silent");
        return;
    }
    sdlAudioStarted_ = true;
    // No format changes allowed: SDL converts for the hardware, so our 16-bit stereo chunks
    // always match what the mixer expects.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warn("no audio device (", Mix_GetError(), "); the game runs silent");
        return;
    }
    // SDL_mixer's own channels stay unused: the whole mix comes from ours (see mixer.h).
    Mix_AllocateChannels(0);
    Mix_HookMusic(&Mixer::DeviceCallback, &mixer_);
    device_ = true;
}

const AudioClip* AudioSystem::Clip(std::string_view id) const {
    const AudioClip* clip = library_.Find(id);
    if (!clip) Log::WarnOnce(Log::Join("audio clip ", id), "no sound \"", id, "\"; it stays silent");
    return clip;
}

bool AudioSystem::SetFloat(std::string_view parameter, float decibels) {
    if (parameter == kMusicVolumeParameter)
        SetBusVolume(Bus::Music, decibels);
    else if (parameter == kSfxVolumeParameter)
        SetBusVolume(Bus::Effects, decibels);
    else {
        Log::WarnOnce(Log::Join("mixer parameter ", parameter), "the mixer has no parameter \"", parameter, "\"");
        return false;
    }
    return true;
}

bool AudioSystem::GetFloat(std::string_view parameter, float& decibels) const {
    if (parameter == kMusicVolumeParameter)
        decibels = BusVolume(Bus::Music);
    else if (parameter == kSfxVolumeParameter)
        decibels = BusVolume(Bus::Effects);
    else {
        Log::WarnOnce(Log::Join("mixer parameter ", parameter), "the mixer has no parameter \"", parameter, "\"");
        return false;
    }
    return true;
}

void AudioSystem::SetBusVolume(Bus bus, float decibels) {
    if (!(decibels > kSilentDecibels)) decibels = kSilentDecibels;  // also NaN and -inf
    busDecibels_[size_t(bus)] = std::min(decibels, 0.0f);
    if (!mixing_) return;
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].bus == bus) ApplyChannelVolume(int(ch));
}

void AudioSystem::ApplyChannelVolume(int channel) {
    const Channel& c = channels_[size_t(channel)];
    mixer_.SetGain(channel, std::clamp(c.volume, 0.0f, 1.0f) * DecibelsToGain(BusVolume(c.bus)));
}

double AudioSystem::Now() const {
    return Engine::Exists() ? Engine::Get().time.unscaledTime : 0.0;
}

void AudioSystem::Record(const AudioClip& clip, float volume, Bus bus, bool oneShot) {
    PlayRecord r;
    r.clip = clip.id;
    r.volume = volume;
    r.frame = Engine::Exists() ? Engine::Get().time.frameCount : 0;
    r.bus = bus;
    r.oneShot = oneShot;
    played_.push_back(std::move(r));
    if (played_.size() > kRecordLimit) played_.pop_front();
    ++playCounts_[clip.id];
}

int AudioSystem::PlayCount(std::string_view clipId) const {
    auto it = playCounts_.find(clipId);
    return it == playCounts_.end() ? 0 : it->second;
}

void AudioSystem::ClearRecord() {
    played_.clear();
    playCounts_.clear();
}

// A free channel of the bus; failing that the oldest one-shot, then the oldest play of all.
int AudioSystem::TakeChannel(Bus bus) {
    int oldestOneShot = -1, oldest = -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.bus != bus) continue;
        if (!mixer_.Playing(int(i))) return int(i);
        if (c.oneShot && (oldestOneShot < 0 || c.serial < channels_[size_t(oldestOneShot)].serial))
            oldestOneShot = int(i);
        if (oldest < 0 || c.serial < channels_[size_t(oldest)].serial) oldest = int(i);
    }
    return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

int AudioSystem::StartOnChannel(Bus bus, const AudioClip& clip, bool loop, float volume, bool oneShot, size_t from) {
    const int ch = TakeChannel(bus);
    if (ch < 0) return -1;
    mixer_.Halt(ch);
    Channel& c = channels_[size_t(ch)];
    c.serial = nextSerial_++;
    c.volume = volume;
    c.oneShot = oneShot;
    ApplyChannelVolume(ch);  // before it starts, so nothing sounds at the last play's volume
    mixer_.Play(ch, clip.pcm.samples.data(), clip.pcm.Frames(), loop, from);
    return ch;
}

void AudioSystem::PlayOneShot(const AudioClip* clip, float volume, Bus bus) {
    if (!clip) return;
    Record(*clip, volume, bus, true);
    if (!mixing_ || !clip->Ready()) return;  // not rendered yet: silence
    // Copies of one clip started in one frame would add up in phase: n hits at v peak at n × v.
    // They share one channel instead, at the level of n separate hits, √(Σ v²).
    SameFrameStart& same = startsThisFrame_[clip];
    same.volumeSquares += volume * volume;
    if (same.channel >= 0 && channels_[size_t(same.channel)].serial == same.serial) {
        channels_[size_t(same.channel)].volume = std::sqrt(same.volumeSquares);
        ApplyChannelVolume(same.channel);
        return;
    }
    same.channel = StartOnChannel(bus, *clip, false, volume, true);
    if (same.channel >= 0) same.serial = channels_[size_t(same.channel)].serial;
}

uint64_t AudioSystem::StartVoice(AudioSource& source) {
    if (!source.clip) return 0;
    Record(*source.clip, source.volume, source.bus, false);
    Voice v;
    v.id = nextSerial_++;
    v.source = &source;
    v.clip = source.clip;
    v.bus = source.bus;
    v.loop = source.loop;
    v.startTime = Now();
    v.volume = source.volume;
    if (mixing_) {
        if (v.clip->Ready()) {
            v.channel = StartOnChannel(v.bus, *v.clip, v.loop, v.volume, false);
            if (v.channel >= 0) v.channelSerial = channels_[size_t(v.channel)].serial;
        } else {
            library_.Prioritize(v.clip);
        }
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

AudioSystem::Voice* AudioSystem::FindVoice(uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::FindVoice(uint64_t id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

bool AudioSystem::OwnsChannel(const Voice& v) const {
    return v.channel >= 0 && channels_[size_t(v.channel)].serial == v.channelSerial;
}

void AudioSystem::StopVoice(uint64_t id) {
    Voice* v = FindVoice(id);
    if (!v) return;
    if (mixing_ && OwnsChannel(*v)) mixer_.Halt(v->channel);
    std::erase_if(voices_, [id](const Voice& x) { return x.id == id; });
}

bool AudioSystem::VoicePlaying(uint64_t id) const {
    const Voice* v = FindVoice(id);
    if (!v) return false;
    if (v->channel >= 0) return OwnsChannel(*v) && mixer_.Playing(v->channel);
    // Not on a channel (no device, or the clip is still being rendered): time runs as if it played.
    return v->loop || Now() - v->startTime < double(v->clip->length);
}

// A clip rendered after its source began: join in where the sound would be by now.
void AudioSystem::TryStartLate(Voice& v) {
    const double elapsed = Now() - v.startTime;
    size_t from = 0;
    if (!v.loop) {
        if (elapsed >= double(v.clip->length)) return;
        from = size_t(elapsed * kSampleRate);
        if (from >= v.clip->pcm.Frames()) return;
    }
    v.channel = StartOnChannel(v.bus, *v.clip, v.loop, v.volume, false, from);
    if (v.channel >= 0) v.channelSerial = channels_[size_t(v.channel)].serial;
}

void AudioSystem::EndFrame() {
    startsThisFrame_.clear();
    for (Voice& v : voices_) {
        if (!v.source) continue;
        if (mixing_ && v.channel < 0 && v.clip->Ready()) TryStartLate(v);
        // Volume changes made by the game this frame (a fade, say) reach the channel here.
        if (v.source->volume != v.volume) {
            v.volume = v.source->volume;
            if (mixing_ && OwnsChannel(v)) {
                channels_[size_t(v.channel)].volume = v.volume;
                ApplyChannelVolume(v.channel);
            }
        }
    }
    // Forget voices whose source is gone or whose sound has ended.
    std::vector<uint64_t> finished;
    for (const Voice& v : voices_)
        if (!v.source || !VoicePlaying(v.id)) finished.push_back(v.id);
    for (uint64_t id : finished) StopVoice(id);
}

}  // namespace hf
