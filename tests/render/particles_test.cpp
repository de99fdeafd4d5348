/*
 * Counts living particles after fixed numbers of frames to pin down emission, stopping, clearing,
 * expiry and pausing. The fixture makes one emitter that waits for Play, and both tests drive it
 * with Step. At 0.02 s a frame and 50 per second, one particle is born per frame.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

class ParticlesTest : public test::RenderTest {
protected:
    ParticlesTest() {
        GameObject& o = scene().CreateObject("fire");
        ps = &o.Add<ParticleSystem>();
        ps->playOnAwake = false;
        ps->emissionRate = 50;
        ps->startLifetime = 0.5f;
    }
    ParticleSystem* ps;
};

TEST_F(ParticlesTest, PlayStopClearAndLifetime) {
    Step(5);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    Step(10);  // 0.2 s at 50 per second
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_EQ(Frame().OfKind(DrawKind::Particle).size(), 10u);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    Step(10);
    EXPECT_EQ(ps->ParticleCount(), 10) << "stopping lets the living ones finish";
    // The youngest particle is now 26 frames, 0.52 s, old; after the earlier 10 frames the oldest
    // was only about 0.4 s.
    Step(16);
    EXPECT_EQ(ps->ParticleCount(), 0) << "gone after their 0.5 s";
    ps->Play();
    Step(5);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    ps->startLifetime = 2;  // a longer lifetime keeps them longer (the fire cloak grows this)
    // Thirty frames are 0.6 s, so the old 0.5 s lifetime would already have dropped some.
    Step(30);
    EXPECT_EQ(ps->ParticleCount(), 30);
}

TEST_F(ParticlesTest, AOneShotEndsAfterItsDurationAndPausedGameFreezesIt) {
    ps->loop = false;
    ps->duration = 0.1f;
    ps->Play();
    Step(10);
    EXPECT_FALSE(ps->IsPlaying());
    int n = ps->ParticleCount();
    EXPECT_NEAR(n, 5, 1) << "about 0.1 s at 50 per second";
    engine.time.timeScale = 0;
    Step(100);
    EXPECT_EQ(ps->ParticleCount(), n);
    engine.time.timeScale = 1;
}

}  // namespace
}  // namespace hf
