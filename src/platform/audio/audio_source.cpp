/*
 * Controls one voice of the audio system by its id, where 0 means none; without an audio system
 * nothing plays.
 */
#include "platform/audio/audio_source.h"

namespace hf {

void AudioSource::Play() {
    AudioSystem* audio = Audio();
    if (!audio) return;
    // voice_ holds a single id, so an earlier clip left running could no longer be stopped from
    // here.
    if (voice_) audio->StopVoice(voice_);
    voice_ = audio->StartVoice(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = Audio(); audio && voice_) audio->StopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = Audio();
    return audio && voice_ && audio->VoicePlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float scale) {
    if (AudioSystem* audio = Audio()) audio->PlayOneShot(oneShot, volume * scale, bus);
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace hf
