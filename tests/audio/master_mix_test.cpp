// The master of the mix: however busy the game gets, what reaches the device stays under full
// scale, and a quiet mix passes untouched. Rendered offline through the same mixer the device
// pulls, with the game's own clips at the volumes the sound player uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/core/paths.h"
#include "support/test_engine.h"

namespace hf {
namespace {

TEST(MasterLimiter, NeverPassesTheCeilingAndLeavesQuietSoundAlone) {
    MasterLimiter limiter;
    for (float peak : {0.1f, 0.5f, 0.8f, 0.9f, 1.0f, 2.2f, 10.0f, 1000.0f}) {
        EXPECT_LE(limiter.Curve(peak), limiter.ceiling) << peak;
        EXPECT_LE(limiter.Curve(peak), peak) << peak;
        if (peak <= limiter.knee) {
            EXPECT_FLOAT_EQ(limiter.Curve(peak), peak);
        }
    }
    // A loud burst, then a quiet tone: pressed at once, free again after the release.
    const int rate = 44100;
    std::vector<float> block(2 * rate / 10);
    for (size_t i = 0; i < block.size(); ++i) block[i] = (i / 2 % 2 ? 2.5f : -2.5f);
    limiter.Process(block.data(), block.size() / 2, rate);
    for (float s : block) ASSERT_LT(std::fabs(s), limiter.ceiling);
    std::vector<float> quiet(2 * rate, 0.3f);
    limiter.Process(quiet.data(), quiet.size() / 2, rate);
    EXPECT_LT(quiet[0], 0.3f) << "still pressed right after the burst";
    EXPECT_FLOAT_EQ(quiet.back(), 0.3f) << "back to unity a second later";
}

class MasterMix : public test::EngineTest {
protected:
    static constexpr int kRate = kSampleRate;
    static constexpr float kFrame = 1.0f / 60;

    MasterMix() {
        AudioConfig config;
        config.offline = true;
        config.soundDir = AssetPath("sounds");  // effects only: quick to render
        audio = &engine.AddModule(std::make_unique<AudioSystem>(config));
        audio->Library().RenderAll();
        music = LoudestMusic();
    }

    // Stands in for a track at the loudest level the game's tracks are mastered to (0.8 of full
    // scale), dense from start to end: a chord of saws, two seconds, looped.
    static std::unique_ptr<AudioClip> LoudestMusic() {
        auto clip = std::make_unique<AudioClip>();
        clip->id = clip->name = "loud_track";
        clip->isMusic = true;
        const size_t frames = 2 * kRate;
        clip->length = 2;
        clip->pcm.samples.resize(2 * frames);
        const float notes[] = {110, 138.6f, 164.8f};
        for (size_t i = 0; i < frames; ++i) {
            float s = 0;
            for (float f : notes) s += std::fmod(float(i) * f / kRate, 1.0f) * 2 - 1;
            const auto v = int16_t(std::lround(s / 3 * 0.8f * 32767));
            clip->pcm.samples[2 * i] = clip->pcm.samples[2 * i + 1] = v;
        }
        clip->ready = true;
        return clip;
    }

    // One game frame: the plays of the frame, then the frame's share of samples.
    float RenderFrame() {
        engine.Frame(kFrame);
        std::vector<float> out(2 * size_t(kRate / 60));
        audio->Mix().Render(out.data(), out.size() / 2);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    // Two seconds of a fight in a crowd over the music: five hits a frame (several of one clip),
    // weapons firing, gems, the hero hurt now and then. Returns the loudest sample.
    float BusyFight() {
        AudioSource& track = scene().CreateObject("music").Add<AudioSource>();
        track.bus = Bus::Music;
        track.clip = music.get();
        track.loop = true;
        track.Play();
        const char* hits[] = {"enemy_hit_1", "enemy_hit_2", "enemy_hit_3"};
        float peak = 0;
        for (int f = 0; f < 120; ++f) {
            for (int h = 0; h < 5; ++h) audio->PlayOneShot(audio->Clip(hits[(f + h) % 3]), 0.6f);
            if (f % 6 == 0) audio->PlayOneShot(audio->Clip("weapon_spawn_" + std::to_string(1 + f / 6 % 4)), 0.8f);
            if (f % 4 == 0) audio->PlayOneShot(audio->Clip("xp_" + std::to_string(1 + f / 4 % 8)), 0.4f);
            if (f % 30 == 0) audio->PlayOneShot(audio->Clip("player_hit"), 1);
            if (f % 40 == 0) audio->PlayOneShot(audio->Clip("barrel_break_1"), 0.5f);
            peak = std::max(peak, RenderFrame());
        }
        return peak;
    }

    AudioSystem* audio = nullptr;
    std::unique_ptr<AudioClip> music;
};

TEST_F(MasterMix, ABusyFightNeverPassesFullScale) {
    ASSERT_TRUE(audio->Library().AllReady());
    const float peak = BusyFight();
    EXPECT_LT(peak, 1.0f) << "a sample over full scale clips on the device";
    EXPECT_GT(peak, 0.8f) << "the fight is loud: the test would see an over";
    RecordProperty("peak", std::to_string(peak));
}

// The same fight with the limiter opened wide: proof that the mix above was busy enough to clip.
TEST_F(MasterMix, WithoutTheLimiterTheSameFightWouldClip) {
    audio->Mix().Limiter().knee = audio->Mix().Limiter().ceiling = 1e9f;
    const float peak = BusyFight();
    EXPECT_GT(peak, 1.0f);
    RecordProperty("peak", std::to_string(peak));
}

// One sound on its own is played as it was made: the master leaves a quiet mix bit for bit.
TEST_F(MasterMix, ASingleSoundPassesUntouched) {
    const AudioClip* clip = audio->Clip("level_up");
    ASSERT_TRUE(clip && clip->Ready());
    engine.Frame(kFrame);
    audio->PlayOneShot(clip, 0.7f);
    const size_t frames = clip->pcm.Frames();
    std::vector<int16_t> out(2 * frames);
    audio->Mix().Render(out.data(), frames);
    int worst = 0;
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(std::lround(clip->pcm.samples[i] * 0.7 * 32767 / 32768))));
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace hf
