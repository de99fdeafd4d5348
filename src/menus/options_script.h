#pragma once
// The options panel: music and effects volume, visual effects and post-processing quality.
// Volumes are linear gains on the sliders and in the store, decibels on the mixer; they are
// stored when the panel closes. The two toggles store at once.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class AudioSystem;
class Slider;
class Toggle;

class OptionsScript : public Component {
public:
    AudioSystem* audioMixer = nullptr;  // the engine's audio module when left empty
    Handle<Slider> musicVolumeSlider, sfxVolumeSlider;
    Handle<Toggle> effectsToggle, ppToggle;

    // The sliders' lowest value: the mixer takes 20 × log10 of it, and this is its silence (-80 dB).
    static constexpr float kMinimumVolume = 0.0001f;

    void OnCreate() override;
    void OnDisable() override;

    // Bound to the controls.
    void SetMuiscVolume(float sliderValue);
    void SetSFXVolume(float sliderValue);
    void changeToggle(bool newValue);
    void changeHighQualityPP(bool newValue);

private:
    AudioSystem* Mixer();
};

}  // namespace hf
