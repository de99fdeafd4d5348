/*
 * Carries the two volumes between the store, the sliders and the mixer, and writes the two toggles
 * straight to the store. On creation the stored gains go to the sliders, whose handlers pass them
 * to the mixer as decibels. On disabling, the mixer's values are read back, turned into gains and
 * stored.
 */
#include "menus/options_script.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "save/saved_keys.h"

namespace hf {

AudioSystem* OptionsScript::Mixer() {
    if (!audioMixer) audioMixer = Audio();
    return audioMixer;
}

void OptionsScript::OnCreate() {
    // Setting the sliders runs their change handlers, which hand the volumes to the mixer.
    if (Slider* s = musicVolumeSlider.Get()) s->SetValue(Settings().Get(saved::MusicVolume));
    if (Slider* s = sfxVolumeSlider.Get()) s->SetValue(Settings().Get(saved::SFXVolume));
    // Set without notifying, so that loading a stored value does not run the handler that would
    // store and log it again.
    if (Toggle* t = effectsToggle.Get()) t->SetIsOnWithoutNotify(Settings().Get(saved::Effects) == 1);
    if (Toggle* t = ppToggle.Get()) t->SetIsOnWithoutNotify(Settings().Get(saved::HighQualityPP) == 1);
}

void OptionsScript::OnDisable() {
    AudioSystem* mixer = Mixer();
    if (!mixer) return;
    float decibels = 0;
    // When the mixer gives no value, the stored volume stays as it was.
    if (mixer->GetFloat(kMusicVolumeParameter, decibels)) Settings().Set(saved::MusicVolume, DecibelsToGain(decibels));
    if (mixer->GetFloat(kSfxVolumeParameter, decibels)) Settings().Set(saved::SFXVolume, DecibelsToGain(decibels));
}

void OptionsScript::SetMuiscVolume(float sliderValue) {
    // A gain of 1 becomes 0 dB, and 0.5 about -6 dB.
    if (AudioSystem* mixer = Mixer()) mixer->SetFloat(kMusicVolumeParameter, GainToDecibels(sliderValue));
}

void OptionsScript::SetSFXVolume(float sliderValue) {
    if (AudioSystem* mixer = Mixer()) mixer->SetFloat(kSfxVolumeParameter, GainToDecibels(sliderValue));
}

void OptionsScript::changeToggle(bool newValue) {
    Settings().Set(saved::Effects, newValue ? 1 : 0);
    Log::Info(newValue ? "Efektler Açıldı" : "Efektler Kapatıldı");
}

void OptionsScript::changeHighQualityPP(bool newValue) {
    Settings().Set(saved::HighQualityPP, newValue ? 1 : 0);
    Log::Info(newValue ? "PostProcessing Kaliteli" : "PostProcessing Kalitesiz");
}

}  // namespace hf
