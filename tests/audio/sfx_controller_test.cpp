/*
 * Drives SFXController through its calls and checks the records kept of what was played. The
 * fixture wires a controller to an AudioSource on one object, and PlaysOf wraps a call so that
 * only its own plays are seen. On top of that the tests check clip and volume per operation, the
 * xp clip chosen from the bar's fill, the effect of the source volume, and the lifetime of the
 * static Instance.
 */
#include "sound/sfx_controller.h"

#include <functional>
#include <set>

#include "audio_test_support.h"

namespace hf {
namespace {

class SFXControllerTest : public test::AudioTest {
protected:
    SFXControllerTest() {
        GameObject& o = scene().CreateObject("SFX");
        AudioSource& source = o.Add<AudioSource>();
        sfx = &o.Add<SFXController>();
        // The source is handed over by hand, so a test can later change its volume through
        // sfx->audioSrc.
        sfx->audioSrc = &source;
        sfx->UseGameClips();
    }

    // What one call played: clip ids and volumes.
    std::vector<PlayRecord> PlaysOf(const std::function<void()>& call) {
        // Without this, plays of earlier calls would be counted too, and the checks for exactly
        // one play would fail from the second call on.
        audio->ClearRecord();
        call();
        return {audio->Played().begin(), audio->Played().end()};
    }

    SFXController* sfx = nullptr;
};

TEST_F(SFXControllerTest, EachOperationPlaysItsClipAtItsVolume) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::set<std::string> clips;
        float volume;
    };
    const Case cases[] = {
        {"chest", [&] { sfx->ChestOpeningSound(); }, {"chest_opening"}, 0.7f},
        {"dead 1", [&] { sfx->Dead1Sound(); }, {"dead_1"}, 0.8f},
        {"dead 2", [&] { sfx->Dead2Sound(); }, {"dead_2"}, 0.8f},
        {"enemy hit", [&] { sfx->EnemyHit2Sound(); }, {"enemy_hit_1", "enemy_hit_2", "enemy_hit_3"}, 0.6f},
        {"level up", [&] { sfx->LevelUpSound(); }, {"level_up"}, 0.7f},
        {"player hit", [&] { sfx->PlayerHitSound(); }, {"player_hit"}, 1.0f},
        {"power up", [&] { sfx->PowerUpSound(); }, {"power_up"}, 1.0f},
        {"weapon",
         [&] { sfx->WeaponSpawnSound(); },
         {"weapon_spawn_1", "weapon_spawn_2", "weapon_spawn_3", "weapon_spawn_4"},
         0.8f},
        {"barrel", [&] { sfx->BreakableSounds(1); }, {"barrel_break_1", "barrel_break_2"}, 0.5f},
        {"pot", [&] { sfx->BreakableSounds(2); }, {"pot_break_1", "pot_break_2"}, 0.7f},
        {"tree", [&] { sfx->BreakableSounds(3); }, {"tree_hit"}, 1.0f},
    };
    for (const Case& c : cases) {
        std::set<std::string> heard;
        // Operations with several clips pick among them, so one call proves little. With four even
        // choices, the chance that a given clip stays unheard in 60 calls is 0.75^60, about 3 in
        // 100 million.
        for (int i = 0; i < 60; ++i) {
            std::vector<PlayRecord> plays = PlaysOf(c.call);
            ASSERT_EQ(plays.size(), 1u) << c.what;
            EXPECT_TRUE(plays[0].oneShot) << c.what;
            EXPECT_FLOAT_EQ(plays[0].volume, c.volume) << c.what;
            heard.insert(plays[0].clip);
        }
        EXPECT_EQ(heard, c.clips) << c.what << ": every choice comes up";
    }
}

TEST_F(SFXControllerTest, BreakablesWithoutASoundPlayNothing) {
    // Ids 1 to 3 have sounds; 0 and 4 are their direct neighbours, -1 and 99 lie further out.
    for (int id : {0, 4, -1, 99}) EXPECT_TRUE(PlaysOf([&] { sfx->BreakableSounds(id); }).empty()) << id;
}

TEST_F(SFXControllerTest, XpSoundRisesWithTheBarsFill) {
    struct Case {
        float experience, maxExperience;
        const char* clip;  // nullptr: nothing plays
    };
    // The expected clips split the bar into eight equal parts: 8.7 of 10 is 6.96 eighths, so index
    // 6 and xp_7. Exactly 1.25 already belongs to the second part. A full bar would be index 8,
    // past the last clip, so it is silent, as is a maximum of 0.
    const Case cases[] = {
        {0, 10, "xp_1"},    {1.2f, 10, "xp_1"},  {1.25f, 10, "xp_2"}, {5, 10, "xp_5"},  // half full: index 4
        {8.7f, 10, "xp_7"}, {9.99f, 10, "xp_8"}, {10, 10, nullptr},   {25, 10, nullptr},
        {0, 0, nullptr},    {3, 0, nullptr},
    };
    for (const Case& c : cases) {
        // The reading is captured by copy, because the controller keeps this function after the
        // loop variable is gone.
        sfx->charHealth = [c] { return ExperienceReading{c.experience, c.maxExperience}; };
        std::vector<PlayRecord> plays = PlaysOf([&] { sfx->XpSound(); });
        EXPECT_FLOAT_EQ(sfx->playerXp, c.experience);
        EXPECT_FLOAT_EQ(sfx->playerMaxXp, c.maxExperience);
        if (!c.clip) {
            EXPECT_TRUE(plays.empty()) << c.experience << "/" << c.maxExperience;
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << c.experience << "/" << c.maxExperience;
        EXPECT_EQ(plays[0].clip, c.clip) << c.experience << "/" << c.maxExperience;
        EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    }
}

TEST_F(SFXControllerTest, XpSoundUsesTheLastReadingWhenNothingFeedsIt) {
    // No charHealth is set here, so the two fields stand in for a reading: 50 of 100 is 50
    // percent, index 4, clip xp_5.
    sfx->playerXp = 50;
    sfx->playerMaxXp = 100;
    std::vector<PlayRecord> plays = PlaysOf([&] { sfx->XpSound(); });
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "xp_5");
    EXPECT_FLOAT_EQ(sfx->playerXpPercent, 50);
}

TEST_F(SFXControllerTest, InstanceLivesWithItsObject) {
    EXPECT_EQ(SFXController::Instance, sfx);
    scene().Destroy(sfx->Object());
    // Destroy only marks the object; the end of this frame removes it and clears Instance. The sfx
    // pointer must not be used afterwards.
    Step();
    EXPECT_EQ(SFXController::Instance, nullptr);
}

TEST_F(SFXControllerTest, SoundsFollowTheSourceVolumeAndTheEffectsBus) {
    // The hit sound's own volume is 1.0, so the recorded 0.5 is the product of both.
    sfx->audioSrc->volume = 0.5f;
    std::vector<PlayRecord> plays = PlaysOf([&] { sfx->PlayerHitSound(); });
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[0].bus, Bus::Effects);
}

}  // namespace
}  // namespace hf
