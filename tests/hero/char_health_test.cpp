/*
 * Checks what the hero's number and the saved upgrades set at the start, what hits, healing,
 * experience and death do to him, and how damage numbers are drawn. Apart from the threshold
 * formula, each test loads a level with Start, acts on the hero's health, and advances in steps of
 * 0.02 s. A hit makes a pop-up object, and the next step hands its number to the scene's
 * DamageNumbers and destroys the object. Tests therefore copy the pop-up's values before stepping,
 * then read the result from a DrawList filled by BuildFrame.
 */
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hero/damage_numbers.h"
#include "hero/damage_pop_up.h"
#include "hero/stat_bar.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

// The sprite's name is set by the animator, so a step must run after Start before HeroSprite tells
// one hero from another. The alias after the class lets the tests keep the suite name LevelTest
// while using this fixture.
class HeroTest : public test::LevelTest {
protected:
    std::string HeroSprite() const { return hero->Get<SpriteRenderer>()->SpriteName(); }
};
using LevelTest = HeroTest;

// Level 2 needs 4 * 2^1.4 = 4 * 2.639 = 10.556, level 3 needs 4 * 4.655 = 18.622.
TEST(Experience, ThresholdsFollowFourTimesLevelToThePowerOf1_4) {
    struct {
        int level;
        float needed;
    } cases[] = {{2, 10.556f}, {3, 18.622f}, {5, 38.073f}, {10, 100.475f}, {20, 265.156f}};
    for (auto c : cases) EXPECT_NEAR(CharHealth::ExperienceFor(c.level), c.needed, 1e-3) << c.level;
}

// The flag is a pointer to member, so one loop can check a different field for each hero. Start
// loads the level afresh for each number, which keeps one hero's changes out of the next one's
// values.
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
        // rfind with position 0 can match only at the very start, so a result of 0 means the name
        // begins with this folder.
        EXPECT_EQ(HeroSprite().rfind(c.sprites, 0), 0u) << HeroSprite();
    }
    Start(1, 3);
    EXPECT_EQ(health->bedavaCanlanmaSayisi, 1) << "Artaz has one free revive";
    Start(1, 5);
    // The template's speed is 4, so this hero walks at 4.8 and number 7 at 3.2.
    EXPECT_FLOAT_EQ(movement->baseSpeed, 4 * 1.2f);
    EXPECT_FLOAT_EQ(movement->currentSpeed, movement->baseSpeed);
    Start(1, 7);
    EXPECT_FLOAT_EQ(health->cooldownDecreaseMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(movement->baseSpeed, 4 * 0.8f);
}

// 0 and 10 are the nearest numbers outside the range. The sprites are then Dovizaz's, because the
// template carries his animation set, yet his flag stays false and he brings no weapon.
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

// The settings are written before Start because they are applied while the level starts; the later
// change to the scabbard needs a second Start for the same reason. Two levels of the strong body
// raise 100 health to 140, and two of the boots raise speed 4 to 4.4.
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
    // Slot 5 shows that only the sixth is closed.
    EXPECT_TRUE(engine.ActiveScene().Find("HUD/ItemSlot5")->ActiveInHierarchy());
}

// A roll below the chance avoids the hit: with 20, a roll of 19 dodges and a roll of 20 lands.
TEST_F(LevelTest, DodgeRollsBelowTheChanceAvoidTheHit) {
    Start();
    health->dodgePercent = 20;
    // Large enough to outlast 400 hits, yet small enough that a float still shows a loss of 1.
    health->MaxHealth = health->Health = 1e6f;
    // A copy, not a reference: it replays the hero's draws without using them up. This holds only
    // while TakeDamage draws exactly one number from this range per hit; another draw would put
    // the two sequences out of step.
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

// Half of the 15 is taken off by armour, so health falls by 7.5 while the label still reads 15.
// Whole amounts are shown without a decimal point, others keep their fraction, as 12.5 does.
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

// The text items of the frame that show `number`, in draw order.
std::vector<const DrawItem*> NumbersDrawn(const DrawList& list, const std::string& number) {
    // The pointers lead into the list, so they are good only until the next BuildFrame fills it
    // again.
    std::vector<const DrawItem*> drawn;
    for (const DrawItem* it : list.OfKind(DrawKind::Text))
        if (list.Texts()[size_t(it->textIndex)].text == number) drawn.push_back(it);
    return drawn;
}

// A damage number is drawn by its pop-up in the frame it appears and by the scene's numbers
// after; both must paint the text item a world canvas of its box would paint at its place.
TEST_F(LevelTest, APopUpsNumberIsDrawnAsAWorldCanvasOfItsBoxWouldDrawIt) {
    // The label and motion references belong to the pop-up, which the next step destroys. Whatever
    // the reference canvas needs, along with the start position and the rise, is taken from them
    // before that step.
    Start();
    health->TakeDamage(15);
    GameObject* popUp = health->damagePopUp.Get();
    ASSERT_TRUE(popUp);
    popUp->transform.SetLocalRotation(Quat::Euler({0, 0, 30}));  // the corners must follow a turn too
    const Text& label = *popUp->Find("DamagePoints")->Get<Text>();
    const DamagePopUp& motion = *popUp->Get<DamagePopUp>();
    const Vec3 start = label.GetTransform().Position();
    const float rise = motion.riseSpeed * 0.02f;  // one step

    GameObject& reference = engine.ActiveScene().CreateObject("Reference");
    reference.transform.SetLocalRotation(Quat::Euler({0, 0, 30}));
    Canvas& canvas = reference.Add<Canvas>(RenderMode::WorldSpace);
    canvas.worldSize = motion.box.size;
    canvas.worldScale = motion.box.scale;
    canvas.sortingOrder = motion.box.sortingOrder;
    Text& same = reference.Add<Text>(label.text, label.fontSize);
    same.bold = label.bold;
    same.outlineWidth = label.outlineWidth;
    same.color = label.color;

    DrawList list;
    const auto expectTheSame = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<const DrawItem*> drawn = NumbersDrawn(list, "15");
        // One item comes from the number and one from the reference canvas. Which is first does
        // not matter, since the comparisons work both ways.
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
    };
    Step();  // the reference starts; the pop-up rises and hands its number over
    EXPECT_FALSE(health->damagePopUp) << "the pop-up's object lives one frame";
    // The number has risen for one step, so the reference is moved up by the same distance before
    // the two are compared.
    reference.transform.SetPosition(start + Vec3{0, rise, 0});
    Renderer::Get()->BuildFrame(list);
    expectTheSame("drawn by the scene's numbers");

    Camera* camera = Camera::Main();
    ASSERT_TRUE(camera);
    // Camera and reference move together and the reference stays in view. The number stays where
    // it was, now 10000 units away, so one item instead of two shows that it was left out.
    camera->GetTransform().Translate({1e4f, 0, 0});  // the number far out of view is not drawn
    reference.transform.Translate({1e4f, 0, 0});
    Renderer::Get()->BuildFrame(list);
    EXPECT_EQ(NumbersDrawn(list, "15").size(), 1u) << "the reference only";
}

// A number rises at the pop-up's speed, keeps its colour for the first half of its life, fades
// over the second and is gone at its end.
TEST_F(LevelTest, ADamageNumberRisesFadesAndGoes) {
    Start();
    health->TakeDamage(15);
    const DamagePopUp& motion = *health->damagePopUp->Get<DamagePopUp>();
    // Copied here because the pop-up is gone after the first step.
    const float speed = motion.riseSpeed, lifetime = motion.lifetime;
    DrawList list;
    std::optional<Vec2> first;
    // The loop ends when the number is no longer drawn; the check of age against lifetime stops it
    // if that never happens.
    for (int k = 1;; ++k) {
        Step();
        Renderer::Get()->BuildFrame(list);
        const std::vector<const DrawItem*> drawn = NumbersDrawn(list, "15");
        const float age = 0.02f * float(k);
        if (drawn.empty()) {
            // The tolerance is one frame and a little for rounding, as the end of the life may
            // fall between two frames.
            EXPECT_NEAR(age, lifetime, 0.021f) << "gone at the end of its life, frame " << k;
            break;
        }
        ASSERT_EQ(drawn.size(), 1u) << "frame " << k;
        ASSERT_LT(age, lifetime + 0.01f) << "still drawn after its life";
        if (!first) first = drawn[0]->Center();
        // The first centre is taken at age 0.02, after one rise, so later heights are measured
        // from that age and not from zero.
        EXPECT_NEAR(drawn[0]->Center().y - first->y, speed * (age - 0.02f), 1e-4f) << "frame " << k;
        EXPECT_NEAR(drawn[0]->Center().x, first->x, 1e-5f);
        const float alpha = list.Texts()[size_t(drawn[0]->textIndex)].style.color.a;
        // Full until half the lifetime, then a straight line down to 0: at three quarters of the
        // life it is 0.5.
        const float fade = age <= lifetime / 2 ? 1 : 1 - (age - lifetime / 2) / (lifetime / 2);
        EXPECT_NEAR(alpha, fade, 1e-4f) << "frame " << k;
    }
    // The number must also have left the store, not merely be invisible.
    EXPECT_TRUE(DamageNumbers::In(engine.ActiveScene()).Count() == 0);
}

// A hit a frame for longer than many lives: the old numbers go while new ones come, and each
// number drawn keeps its own text and its own height (the newest lowest, the rise per frame
// between each two).
TEST_F(LevelTest, ManyNumbersKeepTheirOwnTextAndHeightAsTheOldOnesGo) {
    Start();
    // The hits add up to 40200, far beyond the usual 100 health. A death would pause the run and
    // with it the numbers' clock.
    health->MaxHealth = health->Health = 1e9f;
    health->TakeDamage(100);
    const DamagePopUp& motion = *health->damagePopUp->Get<DamagePopUp>();
    const float step = motion.riseSpeed * 0.02f;
    // The small amount subtracted keeps a quotient that rounding has pushed just above a whole
    // number from becoming one frame too many: a lifetime of 1 gives 50, not 51.
    const int life = int(std::ceil(motion.lifetime / 0.02f - 1e-3f));  // frames a number is drawn
    DrawList list;
    for (int k = 1; k <= 200; ++k) {
        Step();
        Renderer::Get()->BuildFrame(list);
        std::map<int, float> heights;  // number -> centre height
        for (const DrawItem* it : list.OfKind(DrawKind::Text)) {
            const std::string& text = list.Texts()[size_t(it->textIndex)].text;
            // The numbers drawn run from 100 to 299, so three characters tell them from the other
            // texts, and the value itself names the hit.
            if (text.size() == 3) heights[std::stoi(text)] = it->Center().y;
        }
        // The hit dealt at the end of a pass is first drawn in the next, hence the minus one:
        // frame 1 shows only 100. With a life of 50, frame 60 would show 110 to 159, which is 50
        // numbers.
        const int newest = 100 + k - 1, oldest = std::max(100, newest - life + 1);
        ASSERT_EQ(int(heights.size()), newest - oldest + 1) << "frame " << k;
        ASSERT_EQ(heights.begin()->first, oldest) << "frame " << k;
        for (auto& [number, y] : heights)
            ASSERT_NEAR(y - heights[newest], step * float(newest - number), 1e-3f) << number << " in frame " << k;
        health->TakeDamage(float(100 + k));
    }
}

// Numbers share their styles; many different ones (more than the store keeps while numbers
// come and go) still draw each number in its own.
TEST_F(LevelTest, ManyStylesEachNumberDrawsInItsOwn) {
    // Numbers are put straight into the store, without a hit or a pop-up, so that the test can
    // choose their styles. They are placed at the hero, where the camera sees them.
    Start();
    DamageNumbers& numbers = DamageNumbers::In(engine.ActiveScene());
    const Vec3 at = hero->transform.Position();
    DrawList list;
    for (int k = 0; k < 120; ++k) {
        DamageNumbers::Number n;
        n.place.t = at;
        n.text.text = std::to_string(100 + k);
        // The size can be worked out from the text alone: 145 was added at k = 45 and must be
        // drawn at 10 + 5 = 15. In 120 frames each of the forty sizes comes round three times.
        n.text.style.size = float(10 + k % 40);  // forty styles, each number's by its value
        n.text.style.color = Color::White();
        numbers.Add(n);
        Step();
        Renderer::Get()->BuildFrame(list);
        for (const DrawItem* it : list.OfKind(DrawKind::Text)) {
            const TextDraw& t = list.Texts()[size_t(it->textIndex)];
            if (t.text.size() != 3) continue;
            ASSERT_FLOAT_EQ(t.style.size, float(10 + (std::stoi(t.text) - 100) % 40)) << t.text << " in frame " << k;
        }
    }
    // Numbers are still alive at the end, so the loop had something to check.
    EXPECT_GT(numbers.Count(), 0u);
}

// The numbers belong to their scene: a level loaded again starts with none, and its hits show
// theirs.
TEST_F(LevelTest, ALevelLoadedAgainShowsItsOwnNumbers) {
    Start();
    health->TakeDamage(15);
    Step();
    DrawList list;
    Renderer::Get()->BuildFrame(list);
    // Makes sure the number was there before the reload; otherwise its absence afterwards would
    // prove nothing.
    ASSERT_EQ(NumbersDrawn(list, "15").size(), 1u);

    Start();  // the same level again, a new scene
    Renderer::Get()->BuildFrame(list);
    EXPECT_TRUE(NumbersDrawn(list, "15").empty()) << "the last scene's number went with it";
    // A different amount, so that this number cannot be mistaken for one left from the first
    // scene.
    health->TakeDamage(16);
    Step();
    Renderer::Get()->BuildFrame(list);
    EXPECT_EQ(NumbersDrawn(list, "16").size(), 1u);
    EXPECT_EQ(DamageNumbers::In(engine.ActiveScene()).Count(), 1u);
}

// One gain raises at most one level and keeps the rest: 30 - 5 leaves 25, which already exceeds
// the next threshold of 10.556. The surplus waits until GotXp is called again, so even 0.001 is
// enough for level 3.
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

// 95 + 20 would be 115 and is cut to 100, while 50 + 20 stays below the maximum and gives 70. The
// bar is updated in the same call, without a step.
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

// A run starts at level 1, so three calls reach level 4 and the fourth reaches 5. For Dovizaz
// eight calls stop at 9, still without a buff, and the ninth brings level 10.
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
    // Read after the fatal hit, so the comparison shows that a further hit changes nothing,
    // whatever value the death left.
    float h = health->Health;
    health->TakeDamage(10);
    EXPECT_EQ(health->Health, h);
    Step(100);  // real-time waits go on while paused
    EXPECT_EQ(hero->Get<Animator>()->CurrentState(), "die");
}

// The animation has to run on unscaled time: with timeScale at 0 a scaled one would never reach
// the last frame that ends the freeze. The 150 steps are 3 s, after which the animator must be
// back on game time, or it would go on playing through later pauses.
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
