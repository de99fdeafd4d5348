#include "hero/damage_pop_up.h"
#include "hero/stat_bar.h"
#include "platform/core/random.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

class HeroTest : public test::LevelTest {
protected:
    std::string HeroSprite() const { return hero->Get<SpriteRenderer>()->SpriteName(); }
};
using LevelTest = HeroTest;

TEST(Experience, ThresholdsFollowFourTimesLevelToThePowerOf1_4) {
    struct {
        int level;
        float needed;
    } cases[] = {{2, 10.556f}, {3, 18.622f}, {5, 38.073f}, {10, 100.475f}, {20, 265.156f}};
    for (auto c : cases) EXPECT_NEAR(CharHealth::ExperienceFor(c.level), c.needed, 1e-3) << c.level;
}

TEST_F(LevelTest, EachHeroNumberSetsItsFlagAnimationsAndStartingChanges) {
    struct Case {
        int number;
        const char* sprites;
        bool CharHealth::*flag;
    } cases[] = {{1, "hero/dovizaz/", &CharHealth::charIsDovizaz},
                 {3, "hero/artaz/", &CharHealth::charIsArtaz},
                 {5, "hero/tedoras/", &CharHealth::charIsTedoras},
                 {7, "hero/ravenlord/", &CharHealth::charIsRavenlord},
                 {9, "hero/barent/", &CharHealth::charIsBarent}};
    for (const Case& c : cases) {
        Start(1, c.number);
        EXPECT_TRUE(health->*c.flag) << c.number;
        Step();
        EXPECT_EQ(HeroSprite().rfind(c.sprites, 0), 0u) << HeroSprite();
    }
    Start(1, 3);
    EXPECT_EQ(health->bedavaCanlanmaSayisi, 1) << "Artaz has one free revive";
    Start(1, 5);
    EXPECT_FLOAT_EQ(movement->baseSpeed, 4 * 1.2f);
    EXPECT_FLOAT_EQ(movement->currentSpeed, movement->baseSpeed);
    Start(1, 7);
    EXPECT_FLOAT_EQ(health->cooldownDecreaseMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(movement->baseSpeed, 4 * 0.8f);
}

TEST_F(LevelTest, AHeroNumberOutsideOneToNineKeepsTheTemplate) {
    for (int number : {0, 10, -2}) {
        Start(1, number);
        EXPECT_FALSE(health->charIsDovizaz || health->charIsMira || health->charIsArtaz || health->charIsDarkMage ||
                     health->charIsTedoras || health->charIsArakin || health->charIsRavenlord ||
                     health->charIsRavenSwordmaster || health->charIsBarent)
            << number;
        Step();
        EXPECT_EQ(HeroSprite().rfind("hero/dovizaz/", 0), 0u) << "the template's animation set";
        EXPECT_EQ(health->totalLevelBuff, 0);
        EXPECT_TRUE(LevelUpUpgradeScript::Instance->weaponIdList.empty()) << "no starting weapon";
    }
}

TEST_F(LevelTest, PermanentUpgradesApplyAtTheStart) {
    engine.Settings().SetInt("HasStrongBody", 2);
    engine.Settings().SetInt("HasBootsOfSpeed", 2);
    engine.Settings().SetInt("HasMagnet", 1);
    engine.Settings().SetInt("HasScabbard", 1);
    Start(1, 1);
    EXPECT_FLOAT_EQ(health->MaxHealth, 140);
    EXPECT_FLOAT_EQ(health->Health, 140);
    EXPECT_FLOAT_EQ(movement->baseSpeed, 4 * 1.1f);
    EXPECT_FLOAT_EQ(health->pickUpRangeMultiplier, 1.25f);
    EXPECT_EQ(health->itemSlotNumber, 6);
    EXPECT_TRUE(engine.ActiveScene().Find("HUD/WeaponSlot6")->ActiveInHierarchy()) << "six slots stay open";

    engine.Settings().SetInt("HasScabbard", 0);
    Start(1, 1);
    EXPECT_FALSE(engine.ActiveScene().Find("HUD/WeaponSlot6")->ActiveInHierarchy()) << "closed with five slots";
    EXPECT_FALSE(engine.ActiveScene().Find("HUD/ItemSlot6")->ActiveInHierarchy());
    EXPECT_TRUE(engine.ActiveScene().Find("HUD/ItemSlot5")->ActiveInHierarchy());
}

TEST_F(LevelTest, DodgeRollsBelowTheChanceAvoidTheHit) {
    Start();
    health->dodgePercent = 20;
    health->MaxHealth = health->Health = 1e6f;
    Random rolls = engine.random;  // the same draws the hero is about to make
    int landed = 0, expected = 0;
    for (int i = 0; i < 400; ++i) {
        float before = health->Health;
        int roll = rolls.Range(1, 100);
        health->TakeDamage(1);
        bool hit = health->Health < before;
        EXPECT_EQ(hit, !(20 > roll)) << "roll " << roll;
        landed += hit;
        expected += roll >= 20;
    }
    EXPECT_EQ(landed, expected);
}

TEST_F(LevelTest, TheDamagePopUpShowsTheAmountBeforeArmour) {
    Start();
    health->armorPercent = 0.5f;
    health->TakeDamage(15);
    EXPECT_FLOAT_EQ(health->Health, 100 - 7.5f);
    ASSERT_TRUE(health->damagePopUp);
    Text* label = health->damagePopUp->Find("DamagePoints")->Get<Text>();
    EXPECT_EQ(label->text, "15");
    EXPECT_EQ(label->color, Color::Red());
    health->TakeDamage(12.5f);
    EXPECT_EQ(health->damagePopUp->Find("DamagePoints")->Get<Text>()->text, "12.5");
}

// The pop-up draws its number itself; the frame must hold the same text item that a world
// canvas of its box would paint for that text, at the same place.
TEST_F(LevelTest, APopUpsNumberIsDrawnAsAWorldCanvasOfItsBoxWouldDrawIt) {
    Start();
    health->TakeDamage(15);
    GameObject* popUp = health->damagePopUp.Get();
    ASSERT_TRUE(popUp);
    popUp->transform.SetLocalRotation(Quat::Euler({0, 0, 30}));  // the corners must follow a turn too
    const Text& label = *popUp->Find("DamagePoints")->Get<Text>();
    const DamagePopUp& motion = *popUp->Get<DamagePopUp>();

    GameObject& reference = engine.ActiveScene().CreateObject("Reference");
    reference.transform.SetLocalRotation(Quat::Euler({0, 0, 30}));
    Canvas& canvas = reference.Add<Canvas>(RenderMode::WorldSpace);
    canvas.worldSize = motion.labelSize;
    canvas.worldScale = motion.labelScale;
    canvas.sortingOrder = motion.sortingOrder;
    Text& same = reference.Add<Text>(label.text, label.fontSize);
    same.bold = label.bold;
    same.outlineWidth = label.outlineWidth;
    Step();  // both start; the pop-up rises a little and its number begins to fade
    reference.transform.SetPosition(label.GetTransform().Position());
    same.color = label.color;

    DrawList list;
    Renderer::Get()->BuildFrame(list);
    std::vector<const DrawItem*> drawn;
    for (const DrawItem* it : list.OfKind(DrawKind::Text))
        if (list.Texts()[size_t(it->textIndex)].text == "15") drawn.push_back(it);
    ASSERT_EQ(drawn.size(), 2u);
    const DrawItem& a = *drawn[0];
    const DrawItem& b = *drawn[1];
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.corners[i].x, b.corners[i].x, 1e-5f) << i;
        EXPECT_NEAR(a.corners[i].y, b.corners[i].y, 1e-5f) << i;
    }
    EXPECT_EQ(a.sortingOrder, b.sortingOrder);
    EXPECT_NEAR(a.sortY, b.sortY, 1e-5f);
    EXPECT_EQ(a.colors[0], b.colors[0]);
    const TextStyle& sa = list.Texts()[size_t(a.textIndex)].style;
    const TextStyle& sb = list.Texts()[size_t(b.textIndex)].style;
    EXPECT_FLOAT_EQ(sa.size, sb.size);
    EXPECT_FLOAT_EQ(sa.minSize, sb.minSize);
    EXPECT_FLOAT_EQ(sa.outlineWidth, sb.outlineWidth);
    EXPECT_EQ(sa.bold, sb.bold);
    EXPECT_EQ(sa.color, sb.color);

    popUp->transform.SetPosition({1e4f, 1e4f, 0});  // far out of view: not drawn at all
    Renderer::Get()->BuildFrame(list);
    int shown = 0;
    for (const DrawItem* it : list.OfKind(DrawKind::Text)) shown += list.Texts()[size_t(it->textIndex)].text == "15";
    EXPECT_EQ(shown, 1);
}

TEST_F(LevelTest, AGainWorthTwoLevelsRaisesOneAndTheNextGainAnother) {
    Start();
    health->maxExperience = 5;
    health->GotXp(30);
    EXPECT_EQ(health->level, 2);
    EXPECT_FLOAT_EQ(health->experience, 25);
    EXPECT_NEAR(health->maxExperience, 10.556f, 1e-3);
    health->GotXp(0.001f);
    EXPECT_EQ(health->level, 3);
    Text* lv = engine.ActiveScene().Find("HUD/XpBar/LevelNumber")->Get<Text>();
    EXPECT_EQ(lv->text, "Lv.3");
}

TEST_F(LevelTest, HealingStopsExactlyAtTheMaximum) {
    Start();
    health->HealthUp(20);
    EXPECT_FLOAT_EQ(health->Health, 100) << "at full health nothing changes";
    health->Health = 95;
    health->HealthUp(20);
    EXPECT_FLOAT_EQ(health->Health, 100);
    health->Health = 50;
    health->HealthUp(20);
    EXPECT_FLOAT_EQ(health->Health, 70);
    EXPECT_FLOAT_EQ(health->healthBar->value, 70);
}

TEST_F(LevelTest, BarentEarnsHisLevelBuffAtFiveBeforeAnyMultipleOfTen) {
    Start(1, 9);
    float before = health->experienceMultiplier;
    for (int i = 0; i < 3; ++i) health->LevelUp();  // level 4
    EXPECT_FLOAT_EQ(health->experienceMultiplier, before);
    health->LevelUp();  // level 5
    EXPECT_FLOAT_EQ(health->experienceMultiplier, before + 0.1f);
    EXPECT_EQ(health->currentLevelBuff, 1);

    Start(1, 1);  // Dovizaz only at 10
    for (int i = 0; i < 8; ++i) health->LevelUp();
    EXPECT_FLOAT_EQ(health->damageMultiplier, 0);
    health->LevelUp();
    EXPECT_EQ(health->level, 10);
    EXPECT_FLOAT_EQ(health->damageMultiplier, 0.1f);
}

TEST_F(LevelTest, DeathPausesTheRunAndTheHeroNoLongerTakesDamage) {
    Start();
    health->TakeDamage(1000);
    EXPECT_TRUE(health->dead);
    EXPECT_EQ(engine.time.timeScale, 0);
    float h = health->Health;
    health->TakeDamage(10);
    EXPECT_EQ(health->Health, h);
    Step(100);  // real-time waits go on while paused
    EXPECT_EQ(hero->Get<Animator>()->CurrentState(), "die");
}

TEST_F(LevelTest, DovizazsTransformationFreezesTheRunUntilItsAnimationEnds) {
    Start(1, 1);
    health->DovizazEvolve();
    EXPECT_EQ(engine.time.timeScale, 0);
    Step();
    EXPECT_EQ(HeroSprite().rfind("hero/dovizaz_evolved/", 0), 0u);
    Step(150);  // the transformation plays in real time while the game stands still
    EXPECT_EQ(engine.time.timeScale, 1) << "the evolved set's last frame ends the freeze";
    EXPECT_FALSE(hero->Get<Animator>()->unscaledTime);
}

}  // namespace
}  // namespace hf
