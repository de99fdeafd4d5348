#include "platform/audio/install_audio.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"

namespace hf {

void InstallAudio(Engine& engine, bool headless, StoredVolumeKeys keys) {
    AudioConfig config;
    config.headless = headless;
    config.soundDir = AssetPath("sounds");
    config.musicDir = AssetPath("music");
    AudioSystem& audio = engine.AddModule(std::make_unique<AudioSystem>(config));
    // The options panel stores linear gains; the buses take decibels.
    auto stored = [&engine](std::string_view key) { return key.empty() ? 1 : engine.Settings().GetFloat(key, 1); };
    audio.SetFloat(kMusicVolumeParameter, GainToDecibels(stored(keys.music)));
    audio.SetFloat(kSfxVolumeParameter, GainToDecibels(stored(keys.effects)));
}

}  // namespace hf
