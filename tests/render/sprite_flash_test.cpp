#include <gtest/gtest.h>

#include "platform/render/sprite_flash_script.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

class SpriteFlashTest : public test::RenderTest {
protected:
    SpriteFlashTest() {
        GameObject& o = scene().CreateObject("enemy");
        sr = &o.Add<SpriteRenderer>("t/box");
        flash = &o.Add<SpriteFlashScript>();
        obj = &o;
        Step();
    }
    float Amount() const { return sr->material.GetFloat("_FlashAmount", -1); }
    GameObject* obj;
    SpriteRenderer* sr;
    SpriteFlashScript* flash;
};

TEST_F(SpriteFlashTest, FadesOverTheDurationAndLeavesTheShaderAtTwentyEightHundredths) {
    EXPECT_EQ(sr->material.GetColor("_FlashColor"), Color(1, 1, 1, 1)) << "set at the first frame";
    flash->Flash();
    EXPECT_EQ(sr->material.shader, Shader::Flash);
    EXPECT_NEAR(Amount(), 1 - 0.02f / 0.3f, 1e-4);
    // The colour moves by t itself: 0.02 of the way from red to white after one frame.
    EXPECT_NEAR(flash->lerpedColor.g, 0.02f, 1e-4);
    Step(13);  // t = 0.26 when the loop last looked
    EXPECT_EQ(sr->material.shader, Shader::Flash);
    Step(2);  // past 0.28 (summed frame times land a hair either side of it)
    EXPECT_EQ(sr->material.shader, Shader::Sprite);
    EXPECT_NEAR(flash->lerpedColor.g, 0.32f, 1e-3) << "only about 30 % of the way to white";
    Step(2);
    EXPECT_EQ(Amount(), 0);
}

TEST_F(SpriteFlashTest, ASecondHitRestartsTheFlashFromTheStart) {
    flash->Flash();
    Step(5);  // 0.1 s later
    flash->Flash();
    EXPECT_EQ(sr->material.shader, Shader::Flash);
    EXPECT_NEAR(Amount(), 1 - 0.02f / 0.3f, 1e-4);
    Step(11);  // 0.32 s after the first hit: the first flash would have ended by now
    EXPECT_GT(Amount(), 0);
    EXPECT_EQ(sr->material.shader, Shader::Flash);
    Step(5);
    EXPECT_EQ(Amount(), 0);
}

TEST_F(SpriteFlashTest, DisablingMidFlashLeavesNoFlash) {
    flash->Flash();
    Step(3);
    EXPECT_GT(Amount(), 0);
    obj->SetActive(false);
    EXPECT_EQ(Amount(), 0);
    Step(5);
    EXPECT_EQ(Amount(), 0);
}

TEST_F(SpriteFlashTest, LongFlashesStillLeaveTheShaderAtTwentyEightHundredths) {
    flash->flashDuration = 1;
    flash->Flash();
    Step(15);  // t = 0.32
    EXPECT_EQ(sr->material.shader, Shader::Sprite);
    EXPECT_NEAR(Amount(), 1 - 0.32f, 1e-3) << "the rest of the flash only changes parameters";
}

TEST_F(SpriteFlashTest, AZeroDurationFlashKeepsTheFlashShader) {
    flash->flashDuration = 0;
    flash->Flash();
    EXPECT_EQ(sr->material.shader, Shader::Flash);
    EXPECT_EQ(Amount(), 0);
    Step(20);
    EXPECT_EQ(sr->material.shader, Shader::Flash);
}

TEST_F(SpriteFlashTest, TheBossColourShowsInTheDrawnFlash) {
    flash->startFlashColor = Color::Bytes(135, 0, 0, 255);
    flash->Flash();
    Step();
    auto overlays = Frame().OfKind(DrawKind::Flash);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_NEAR(overlays[0]->colors[0].r, 135 + (255 - 135) * 0.04f, 1.5);
    EXPECT_EQ(overlays[0]->sprite, sr->GetSprite());
}

// The first property of each kind is kept in the material itself, the others beside it: each
// is found by its name, whichever came first, and a name set again changes its own value.
TEST(MaterialTest, PropertiesAreFoundByNameWhereverTheyAreKept) {
    Material m;
    EXPECT_FALSE(m.HasFloat("_FlashAmount"));
    EXPECT_EQ(m.GetColor("_FlashColor", Color::Red()), Color::Red());
    m.SetFloat("_FlashAmount", 0.5f);
    m.SetFloat("_Glow", 2);
    m.SetFloat("_Wave", 3);
    m.SetColor("_FlashColor", Color::White());
    m.SetColor("_Tint", Color::Black());
    m.SetFloat("_Glow", 4);
    m.SetFloat("_FlashAmount", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_FlashAmount"), 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 4);
    EXPECT_FLOAT_EQ(m.GetFloat("_Wave"), 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7), 7);
    EXPECT_EQ(m.GetColor("_FlashColor"), Color::White());
    EXPECT_EQ(m.GetColor("_Tint"), Color::Black());
    EXPECT_TRUE(m.HasFloat("_Wave"));
    EXPECT_FALSE(m.HasFloat("_Tint"));
    Material copy = m;
    copy.SetFloat("_FlashAmount", 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_FlashAmount"), 0.25f) << "a copy has its own values";
}

}  // namespace
}  // namespace hf
