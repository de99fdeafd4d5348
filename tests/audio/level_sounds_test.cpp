// The sound effects as a real level wires them: the sound player must reach the hero of the
// level it is built in, not only the one a unit test hands it.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_system.h"
#include "sound/sfx_controller.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

class LevelSounds : public test::LevelTest {
protected:
    // The experience clips played since the record was last cleared, in order.
    std::vector<std::string> XpPlays() const {
        std::vector<std::string> out;
        for (const PlayRecord& r : Audio()->Played())
            if (r.clip.starts_with("xp_")) out.push_back(r.clip);
        return out;
    }
};

TEST_F(LevelSounds, GemSoundsFollowTheHerosBar) {
    Start(1);
    ASSERT_NE(Audio(), nullptr);
    ASSERT_NE(SFXController::Instance, nullptr);
    struct Case {
        float fill;  // of the bar when the gain arrives
        const char* clip;
    };
    for (const Case& c : {Case{0.05f, "xp_1"}, Case{0.5f, "xp_5"}, Case{0.9f, "xp_8"}}) {
        Audio()->ClearRecord();
        health->experience = c.fill * health->maxExperience;
        health->GotXp(0);
        EXPECT_EQ(XpPlays(), std::vector<std::string>{c.clip}) << "fill " << c.fill;
        EXPECT_FLOAT_EQ(SFXController::Instance->playerMaxXp, health->maxExperience);
    }
}

TEST_F(LevelSounds, APickedUpGemPlaysAnExperienceSound) {
    Start(1);
    Audio()->ClearRecord();
    Vec2 at = hero->Position2D();
    ASSERT_NE(engine.ActiveScene().Instantiate("XpGem", {at.x + 0.5f, at.y, 0}), nullptr);
    const float before = health->experience;
    for (int i = 0; i < 100 && health->experience == before; ++i) Step();
    ASSERT_GT(health->experience, before) << "the gem never reached the hero";
    EXPECT_FALSE(XpPlays().empty());
}

}  // namespace
}  // namespace hf
