#pragma once
namespace hf {

class Engine;

// Adds the audio module with the game's clips and tracks from the assets folder and starts
// rendering them in the background. Headless: no device, nothing rendered, plays recorded.
// The stored "MusicVolume" and "SFXVolume" (linear gains) are applied to the buses.
void InstallAudio(Engine& engine, bool headless);

}  // namespace hf
