#pragma once
// A headless engine with the audio module and the game's sounds loaded (nothing is rendered).
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/paths.h"
#include "support/test_engine.h"

namespace hf::test {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        AudioConfig config;
        config.headless = true;
        config.soundDir = AssetPath("sounds");
        config.musicDir = AssetPath("music");
        audio = &engine.AddModule(std::make_unique<AudioSystem>(config));
    }

    // A clip that only has a length, for timing tests.
    static std::unique_ptr<AudioClip> FakeClip(std::string id, float seconds) {
        auto clip = std::make_unique<AudioClip>();
        clip->id = id;
        clip->name = id;
        clip->length = seconds;
        return clip;
    }

    AudioSource& MakeSource(Bus bus = Bus::Effects) {
        AudioSource& s = scene().CreateObject("source").Add<AudioSource>();
        s.bus = bus;
        return s;
    }

    AudioSystem* audio = nullptr;
};

}  // namespace hf::test
