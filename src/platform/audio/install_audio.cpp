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
    // The options panel stores linear gains, 0 to 1 (a NaN from a damaged file reads as full
    // volume, as the panel shows it); the buses take decibels.
    struct Gain {
        std::string_view name;
        float defaultValue = 1, minValue = 0, maxValue = 1;
    };
    auto stored = [&engine](std::string_view key) { return key.empty() ? 1.0f : engine.Settings().Get(Gain{key}); };
    audio.SetFloat(kMusicVolumeParameter, GainToDecibels(stored(keys.music)));
    audio.SetFloat(kSfxVolumeParameter, GainToDecibels(stored(keys.effects)));
}

}  // namespace hf
