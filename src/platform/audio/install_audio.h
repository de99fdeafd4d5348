#pragma once
#include <string_view>

namespace hf {

class Engine;

// The settings keys under which the game stores the two buses' linear gains (1 when unset).
// The game names them; an empty key leaves that bus at full volume.
struct StoredVolumeKeys {
    std::string_view music;
    std::string_view effects;
};

// Adds the audio module with the game's clips and tracks from the assets folder and starts
// rendering them in the background. Headless: no device, nothing rendered, plays recorded.
// The gains stored under `keys` are applied to the buses.
//
//     InstallAudio(engine, headless, {saved::MusicVolume.name, saved::SFXVolume.name});
void InstallAudio(Engine& engine, bool headless, StoredVolumeKeys keys = {});

}  // namespace hf
