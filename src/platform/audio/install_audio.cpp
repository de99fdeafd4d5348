#include "platform/audio/install_audio.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"

namespace hf {

void InstallAudio(Engine& engine, bool headless) {
    AudioConfig config;
    config.headless = headless;
    config.soundDir = AssetPath("sounds");
    config.musicDir = AssetPath("music");
    AudioSystem& audio = engine.AddModule(std::make_unique<AudioSystem>(config));
    // The options panel stores linear gains; the buses take decibels.
    audio.SetFloat("MusicVolume", GainToDecibels(engine.Settings().GetFloat("MusicVolume", 1)));
    audio.SetFloat("SFXVolume", GainToDecibels(engine.Settings().GetFloat("SFXVolume", 1)));
}

}  // namespace hf
