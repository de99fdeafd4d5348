#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "audio_test_support.h"
#include "platform/audio/install_audio.h"

namespace hf {
namespace {

using test::AudioTest;

TEST(Decibels, ConvertBothWays) {
    struct Case {
        float gain, decibels;
    };
    const Case cases[] = {{1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {0.0001f, -80}, {0, -80}, {-1, -80}, {2, 0}};
    for (const Case& c : cases) EXPECT_NEAR(GainToDecibels(c.gain), c.decibels, 1e-3f) << "gain " << c.gain;
    EXPECT_NEAR(DecibelsToGain(0), 1, 1e-6f);
    EXPECT_NEAR(DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_EQ(DecibelsToGain(-80), 0);
    EXPECT_EQ(DecibelsToGain(-200), 0);
    // What the options panel stores is what it set: 10^(dB/20) of 20·log10(v).
    for (float v : {0.05f, 0.3f, 0.77f, 1.0f}) EXPECT_NEAR(DecibelsToGain(GainToDecibels(v)), v, 1e-5f);
}

TEST_F(AudioTest, BusVolumesAreExposedInDecibels) {
    float db = 1;
    ASSERT_TRUE(audio->GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 0);  // full at start

    ASSERT_TRUE(audio->SetFloat("MusicVolume", -12.5f));
    ASSERT_TRUE(audio->SetFloat("SFXVolume", -3));
    ASSERT_TRUE(audio->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -12.5f);
    ASSERT_TRUE(audio->GetFloat("SFXVolume", db));
    EXPECT_FLOAT_EQ(db, -3);
    EXPECT_FLOAT_EQ(audio->BusVolume(Bus::Music), -12.5f);

    // log10 of a zero slider, or anything past the ends, lands on silence or full.
    const float odd[] = {-std::numeric_limits<float>::infinity(), std::nanf(""), -500};
    for (float v : odd) {
        audio->SetFloat("SFXVolume", v);
        EXPECT_EQ(audio->BusVolume(Bus::Effects), kSilentDecibels) << v;
    }
    audio->SetFloat("SFXVolume", 6);
    EXPECT_EQ(audio->BusVolume(Bus::Effects), 0);

    EXPECT_FALSE(audio->SetFloat("MasterVolume", 0));
    EXPECT_FALSE(audio->GetFloat("MasterVolume", db));
}

TEST_F(AudioTest, OneShotsAreRecordedWithVolumeAndFrame) {
    AudioSource& source = MakeSource();
    source.volume = 0.5f;
    Step(3);
    source.PlayOneShot(audio->Clip("level_up"), 0.7f);
    source.PlayOneShot(audio->Clip("level_up"), 0.7f);  // overlaps, recorded twice
    audio->PlayOneShot(audio->Clip("tree_hit"), 1, Bus::Effects);
    audio->PlayOneShot(nullptr, 1);  // an unknown clip plays nothing

    ASSERT_EQ(audio->Played().size(), 3u);
    const PlayRecord& first = audio->Played().front();
    EXPECT_EQ(first.clip, "level_up");
    EXPECT_FLOAT_EQ(first.volume, 0.35f);
    EXPECT_EQ(first.frame, engine.time.frameCount);
    EXPECT_TRUE(first.oneShot);
    EXPECT_EQ(audio->PlayCount("level_up"), 2);
    EXPECT_EQ(audio->PlayCount("tree_hit"), 1);
    EXPECT_EQ(audio->Clip("no_such_sound"), nullptr);
}

TEST_F(AudioTest, SourcePlaysForItsClipsLengthInRealTime) {
    auto clip = FakeClip("tone", 1.0f);
    AudioSource& source = MakeSource(Bus::Music);
    source.clip = clip.get();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    engine.time.timeScale = 0;  // sound keeps playing while the game is paused
    Step(45);                   // 0.9 s
    EXPECT_TRUE(source.IsPlaying());
    Step(10);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Step(5);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Step(200);
    EXPECT_TRUE(source.IsPlaying());
    scene().Destroy(source.Object());
    Step();
    EXPECT_EQ(audio->PlayCount("tone"), 3);
}

TEST_F(AudioTest, RecordStaysBounded) {
    const AudioClip* hit = audio->Clip("enemy_hit_1");
    for (size_t i = 0; i < AudioSystem::kRecordLimit + 10; ++i) audio->PlayOneShot(hit, 0.6f);
    EXPECT_EQ(audio->Played().size(), AudioSystem::kRecordLimit);
    EXPECT_EQ(audio->PlayCount("enemy_hit_1"), int(AudioSystem::kRecordLimit + 10));
}

// A window run on a machine whose sound driver does not work: silence and a log line, and the
// game's calls behave as they do headless.
class NoDevice : public test::EngineTest {};

TEST_F(NoDevice, InstallingAppliesTheStoredVolumes) {
    engine.Settings().SetFloat("MusicVolume", 0.5f);
    engine.Settings().SetFloat("SFXVolume", 0);  // a zero gain is silence, not a failure
    InstallAudio(engine, true, {"MusicVolume", "SFXVolume"});
    AudioSystem* audio = Audio();
    ASSERT_NE(audio, nullptr);
    EXPECT_NEAR(audio->BusVolume(Bus::Music), -6.0206f, 1e-3f);
    EXPECT_EQ(audio->BusVolume(Bus::Effects), kSilentDecibels);
    EXPECT_NE(audio->Clip("level_up"), nullptr);
}

TEST_F(NoDevice, StoredVolumesThatAreNotAGainReadAsTheirNearestOrFullVolume) {
    engine.Settings().SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    engine.Settings().SetFloat("SFXVolume", 7);
    InstallAudio(engine, true);
    EXPECT_EQ(Audio()->BusVolume(Bus::Music), 0) << "NaN: the default, full volume (as the options show it)";
    EXPECT_EQ(Audio()->BusVolume(Bus::Effects), 0);
}

TEST_F(NoDevice, MeansSilenceNotAFailure) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "hordefall_no_such_driver", 1);
    AudioConfig config;
    config.headless = false;
    config.soundDir = AssetPath("sounds");
    AudioSystem& audio = engine.AddModule(std::make_unique<AudioSystem>(config));
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(audio.HasDevice());
    EXPECT_FALSE(audio.Library().AllReady());  // nothing is rendered for nobody to hear
    AudioSource& source = scene().CreateObject("s").Add<AudioSource>();
    source.clip = audio.Clip("dead_2");
    source.Play();
    source.PlayOneShot(audio.Clip("xp_1"), 0.4f);
    Step(10);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.PlayCount("xp_1"), 1);
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

// SDL's dummy driver consumes sound like a real card, so the mixer path runs end to end.
class DummyDevice : public test::EngineTest {
protected:
    DummyDevice() {
        const char* before = std::getenv("SDL_AUDIODRIVER");
        std::string saved = before ? before : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioConfig config;
        config.headless = false;
        config.soundDir = AssetPath("sounds");  // effects only: quick to render
        audio = &engine.AddModule(std::make_unique<AudioSystem>(config));
        if (before)
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        audio->Library().RenderAll();
    }
    AudioSystem* audio = nullptr;
};

TEST_F(DummyDevice, SourcesAndBusesDriveTheMixerChannels) {
    if (!audio->HasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    ASSERT_TRUE(audio->Library().AllReady());
    const Mixer& mix = audio->Mix();
    AudioSource& source = scene().CreateObject("s").Add<AudioSource>();
    source.clip = audio->Clip("dead_2");  // over a second long
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(mix.PlayingCount(), 1);

    // A channel's gain is the source's volume times the bus gain.
    int channel = -1;
    for (int ch = AudioSystem::kMusicChannels; ch < mix.Channels(); ++ch)
        if (mix.Playing(ch)) channel = ch;
    ASSERT_GE(channel, 0) << "an effects source plays on an effects channel";
    EXPECT_FLOAT_EQ(mix.Gain(channel), 1);
    audio->SetFloat("SFXVolume", GainToDecibels(0.5f));
    EXPECT_NEAR(mix.Gain(channel), 0.5f, 1e-4f);
    source.volume = 0.5f;
    Step();
    EXPECT_NEAR(mix.Gain(channel), 0.25f, 1e-4f);
    audio->SetFloat("MusicVolume", kSilentDecibels);  // the other bus leaves it alone
    EXPECT_NEAR(mix.Gain(channel), 0.25f, 1e-4f);

    // Copies of one clip started in one frame share a channel, at the level of separate hits:
    // three at 0.3 sound at √(3 × 0.3²), not at 3 × 0.3 in phase.
    for (int i = 0; i < 3; ++i) audio->PlayOneShot(audio->Clip("tree_hit"), 0.3f);
    EXPECT_EQ(mix.PlayingCount(), 2);
    int hits = -1;
    for (int ch = AudioSystem::kMusicChannels; ch < mix.Channels(); ++ch)
        if (mix.Playing(ch) && ch != channel) hits = ch;
    ASSERT_GE(hits, 0);
    EXPECT_NEAR(mix.Gain(hits), std::sqrt(3.0f) * 0.3f * 0.5f, 1e-3f);
    // Other clips, and the same clip in a later frame, get channels of their own.
    audio->PlayOneShot(audio->Clip("pot_break_1"), 1);
    EXPECT_EQ(mix.PlayingCount(), 3);
    Step();
    for (int i = 0; i < 10; ++i) audio->PlayOneShot(audio->Clip("tree_hit"), 1);
    EXPECT_LE(mix.PlayingCount(), 4);
    EXPECT_EQ(audio->PlayCount("tree_hit"), 13) << "every play is recorded";

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hf
