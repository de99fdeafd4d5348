// Shrines on a real level: the hero walks in and out of them, and the stats, the regeneration
// and the buff lines under the item slots show what the player would see.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/spawner.h"
#include "hero/buff_text_controller.h"
#include "hero/shrine_buffer.h"
#include "hero/shrine_buffs.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/level/shrine_glow.h"
#include "scenes/level/shrine_keeper.h"
#include "scenes/level/shrines.h"
#include "support/level_fixture.h"

namespace hf {
namespace {

constexpr ShrineColours kBlue{true, false, false, false}, kRed{false, true, false, false},
    kYellow{false, false, true, false}, kPurple{false, false, false, true};

// The hero's numbers a shrine may touch, compared bit for bit.
struct Stats {
    float damage, xp, armor, speed;
    bool operator==(const Stats&) const = default;
};

class ShrineTest : public test::LevelTest {
protected:
    void SetUp() override {
        Start();
        Spawner::Instance->SetEnabled(false);  // no horde: only the shrines act on the hero
        engine.ActiveScene().FindComponent<ShrineKeeper>()->SetEnabled(false);  // and only these
        lines = BuffTextController::Instance;
        ASSERT_NE(lines, nullptr) << "the level's HUD holds the buff lines";
        buffs = hero->Get<ShrineBuffs>();
        // Far from the level's own shrines.
        Walk(kAway);
    }
    // A shrine of radius 2 (shrines.toml) centred at `at`.
    ShrineBuffer& ShrineAt(Vec2 at, ShrineColours colours) {
        return *BuildShrine(engine.ActiveScene(), nullptr, at, colours).Get<ShrineBuffer>();
    }
    // Puts the hero's feet at `at` and lets the physics tell the shrines.
    void Walk(Vec2 at) {
        hero->SetPosition2D(at);
        Step(2);
    }
    Stats Now() const {
        return {health->damageMultiplier, health->experienceMultiplier, health->armorPercent, movement->currentSpeed};
    }
    // What each of the six lines shows ("" when hidden), top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& line : lines->textObjets)
            out.push_back(line && line->ActiveSelf() ? line->Get<LocalizedText>()->lineId : "");
        return out;
    }
    // A line's height from its anchor (its centre).
    float LineY(int i) const {
        const RectTransform* rt = lines->textObjets[size_t(i)]->Get<RectTransform>();
        return (rt->offsetMin.y + rt->offsetMax.y) / 2;
    }
    static Vec2 Inside(Vec2 shrine) { return shrine + Vec2{0, -0.4f}; }  // the hero's body sits above its feet

    const Vec2 kAway{-4000, 0};
    const Vec2 kHere{-4000, 10};
    BuffTextController* lines = nullptr;
    ShrineBuffs* buffs = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(ShrineTest, ABlueShrineShowsItsTwoLinesAndGivesEverythingBackOnExit) {
    ShrineAt(kHere, kBlue);
    const Stats before = Now();
    Walk(Inside(kHere));
    EXPECT_FLOAT_EQ(health->damageMultiplier, before.damage + 0.2f);
    EXPECT_FLOAT_EQ(health->experienceMultiplier, before.xp - 0.2f);
    EXPECT_EQ(Shown(), (Lines{"6", "9", "", "", "", ""}));
    Text* first = lines->textObjets[0]->Get<Text>();
    Text* second = lines->textObjets[1]->Get<Text>();
    EXPECT_GT(first->color.g, 0.8f) << "a bonus is green";
    EXPECT_GT(second->color.r, 0.8f) << "a penalty is red";
    EXPECT_LT(second->color.g, 0.5f);
    EXPECT_FLOAT_EQ(LineY(0), lines->yPositions[0]) << "the first line on top";
    EXPECT_FLOAT_EQ(LineY(1), lines->yPositions[1]);
    EXPECT_EQ(first->text, "Damage up") << "the line's text in the current language";

    Walk(kAway);
    EXPECT_EQ(Now(), before) << "restored exactly";
    EXPECT_EQ(Shown(), Lines(6, ""));
    EXPECT_EQ(lines->availableSlot, 1);
}

TEST_F(ShrineTest, EachColourTradesItsBonusForItsPenaltyAndRestoresExactly) {
    struct Case {
        const char* name;
        ShrineColours colours;
        Stats change;  // from the template's 0 damage, 0 experience, 0 armour and speed 4
        Lines shown;
    } cases[] = {
        {"blue", kBlue, {0.2f, -0.2f, 0, 0}, {"6", "9"}},
        {"red", kRed, {-0.2f, 0, 0, 0.8f}, {"4", "7"}},
        {"yellow", kYellow, {0, 0.2f, -0.3f, 0}, {"8", "11"}},
        {"purple", kPurple, {0, 0, 0, -0.8f}, {"12", "5"}},
    };
    float x = 0;
    for (const Case& c : cases) {
        const Vec2 at = kHere + Vec2{x += 20, 0};
        ShrineAt(at, c.colours);
        const Stats before = Now();
        Walk(Inside(at));
        const Stats inside = Now();
        EXPECT_NEAR(inside.damage - before.damage, c.change.damage, 1e-6) << c.name;
        EXPECT_NEAR(inside.xp - before.xp, c.change.xp, 1e-6) << c.name;
        EXPECT_NEAR(inside.armor - before.armor, c.change.armor, 1e-6) << c.name;
        EXPECT_NEAR(inside.speed - before.speed, c.change.speed, 1e-5) << c.name;
        EXPECT_EQ(Shown(), (Lines{c.shown[0], c.shown[1], "", "", "", ""})) << c.name;
        Walk(kAway);
        EXPECT_EQ(Now(), before) << c.name;
        EXPECT_EQ(Shown(), Lines(6, "")) << c.name;
    }
}

TEST_F(ShrineTest, ArmourBelowZeroMakesHitsHurtMoreThanTheirAmount) {
    ShrineAt(kHere, kYellow);
    Walk(Inside(kHere));
    ASSERT_FLOAT_EQ(health->armorPercent, -0.3f);
    health->dodgePercent = 0;
    const float at = health->Health;
    health->TakeDamage(10);
    EXPECT_FLOAT_EQ(at - health->Health, 13);
}

// The colours of one shrine used to share one saved speed and one line per stat.
TEST_F(ShrineTest, EveryColourOfAShrineKeepsItsOwnRecord) {
    const Stats before = Now();
    // Blue and red both hold a damage line: the second no longer overwrites the first's number,
    // so leaving frees all four lines instead of leaving "6" up for the rest of the run.
    ShrineAt(kHere, {true, true, false, false});
    Walk(Inside(kHere));
    EXPECT_EQ(Shown(), (Lines{"6", "9", "4", "7", "", ""}));
    EXPECT_NEAR(health->damageMultiplier, before.damage, 1e-6) << "+0.2 and -0.2";
    Walk(kAway);
    EXPECT_EQ(Shown(), Lines(6, ""));
    EXPECT_EQ(Now(), before);

    // Red then purple: each gives back its own share of the speed (it used to cost 4 % for good).
    const Vec2 other = kHere + Vec2{20, 0};
    ShrineAt(other, {false, true, false, true});
    for (int visit = 0; visit < 3; ++visit) {
        Walk(Inside(other));
        EXPECT_NEAR(movement->currentSpeed, 4 * 1.2f * 0.8f, 1e-5) << "20 % up, then 20 % of that down";
        EXPECT_EQ(Shown(), (Lines{"4", "7", "12", "5", "", ""}));
        EXPECT_TRUE(buffs->shrineRegenBool);
        Walk(kAway);
        EXPECT_EQ(Now(), before) << "visit " << visit;
        EXPECT_FALSE(buffs->shrineRegenBool);
        EXPECT_EQ(Shown(), Lines(6, ""));
    }
}

TEST_F(ShrineTest, OverlappingShrinesEachGiveBackWhatTheyTook) {
    // Two red shrines whose rings overlap; the hero enters both, then leaves the first one first.
    const Vec2 a = kHere, b = kHere + Vec2{3, 0};
    ShrineAt(a, kRed);
    ShrineAt(b, kRed);
    const Stats before = Now();
    Walk(Inside(a));
    EXPECT_NEAR(movement->currentSpeed, 4.8f, 1e-5);
    Walk(Inside(a + Vec2{1.5f, 0}));  // in both
    EXPECT_NEAR(movement->currentSpeed, 4.8f * 1.2f, 1e-5);
    EXPECT_NEAR(health->damageMultiplier, before.damage - 0.4f, 1e-6);
    EXPECT_EQ(Shown(), (Lines{"4", "7", "4", "7", "", ""}));
    Walk(Inside(b + Vec2{1, 0}));  // only in the second
    EXPECT_NEAR(movement->currentSpeed, 4.8f * 1.2f - 0.8f, 1e-5) << "the first gives back its 0.8";
    EXPECT_EQ(Shown(), (Lines{"", "", "4", "7", "", ""})) << "and frees its own lines only";
    Walk(kAway);
    EXPECT_FLOAT_EQ(movement->currentSpeed, before.speed);
    EXPECT_FLOAT_EQ(health->damageMultiplier, before.damage);
    EXPECT_EQ(Shown(), Lines(6, ""));

    // Two purple shrines heal together, and leaving one keeps the other's regeneration.
    const Vec2 c = kHere + Vec2{30, 0}, d = c + Vec2{3, 0};
    ShrineAt(c, kPurple);
    ShrineAt(d, kPurple);
    Walk(Inside(c + Vec2{1.5f, 0}));
    EXPECT_FLOAT_EQ(buffs->regenAmount, 1);
    Walk(Inside(d + Vec2{1, 0}));
    EXPECT_TRUE(buffs->shrineRegenBool) << "still inside the second";
    EXPECT_FLOAT_EQ(buffs->regenAmount, 0.5f);
    Walk(kAway);
    EXPECT_FALSE(buffs->shrineRegenBool);
    EXPECT_FLOAT_EQ(movement->currentSpeed, before.speed);
}

TEST_F(ShrineTest, RegenerationHealsEverySecondFromASecondAfterEntry) {
    ShrineAt(kHere, kPurple);
    health->Health = 50;
    Walk(Inside(kHere));  // two frames of 0.02 s inside
    Step(43);             // 0.9 s after entry
    EXPECT_FLOAT_EQ(health->Health, 50) << "nothing before the first second";
    Step(10);
    EXPECT_FLOAT_EQ(health->Health, 50.5f);
    Step(50 * 2);
    EXPECT_FLOAT_EQ(health->Health, 51.5f) << "one heal a second";
    Walk(kAway);
    Step(100);
    EXPECT_FLOAT_EQ(health->Health, 51.5f) << "none after leaving";

    // It stops at the maximum.
    health->Health = health->MaxHealth - 0.2f;
    Walk(Inside(kHere));
    Step(60);
    EXPECT_FLOAT_EQ(health->Health, health->MaxHealth);
}

TEST_F(ShrineTest, AnEnteringPurpleShrineRestoresTheSpeedExactly) {
    movement->currentSpeed = 3.7f;  // a speed whose fifth is not exact in binary
    ShrineAt(kHere, kPurple);
    Walk(Inside(kHere));
    EXPECT_LT(movement->currentSpeed, 3.7f);
    Walk(kAway);
    EXPECT_EQ(movement->currentSpeed, 3.7f);
}

TEST_F(ShrineTest, ASwiftnessPotionInsideARedShrineShowsSpeedUpTwice) {
    ShrineAt(kHere, kRed);
    Walk(Inside(kHere));
    movement->SpeedUp(0.5f, 3);
    EXPECT_EQ(Shown(), (Lines{"4", "7", "4", "", "", ""}));
    Step(50 * 3 + 2);
    EXPECT_EQ(Shown(), (Lines{"4", "7", "", "", "", ""})) << "the potion's line goes with it";
}

// With all six lines taken a seventh buff used to record a line another buff owned, and its end
// hid that buff's line.
TEST_F(ShrineTest, ASeventhBuffGetsNoLineAndItsEndHidesNothing) {
    ShrineAt(kHere, {true, true, true, false});  // six lines
    Walk(Inside(kHere));
    const Lines six{"6", "9", "4", "7", "8", "11"};
    EXPECT_EQ(Shown(), six);
    EXPECT_EQ(lines->availableSlot, 0) << "no line is free";

    movement->BeInvulnerable(1);
    EXPECT_EQ(movement->invulerableBuffPosition, 0);
    EXPECT_EQ(Shown(), six) << "nothing overwritten";
    Step(55);
    EXPECT_FALSE(movement->becameInvulnerable);
    EXPECT_EQ(Shown(), six) << "its end hides no running buff's line";

    Walk(kAway);
    EXPECT_EQ(Shown(), Lines(6, ""));
    EXPECT_EQ(lines->availableSlot, 1);
}

TEST_F(ShrineTest, AFreedLineIsTakenBeforeAnyLineBelowIt) {
    lines->SetBuffText(true, "3");
    lines->SetBuffText(true, "4");
    lines->SetBuffText(false, "5");
    lines->ResetBuffText(2);
    EXPECT_EQ(lines->availableSlot, 2);
    lines->SetBuffText(true, "12");
    EXPECT_EQ(Shown(), (Lines{"3", "12", "5", "", "", ""}));
    EXPECT_EQ(lines->availableSlot, 4);
    lines->ResetBuffText(0);  // a buff that got no line
    EXPECT_EQ(Shown(), (Lines{"3", "12", "5", "", "", ""}));
}

TEST_F(ShrineTest, AShrineTakenAwayWithTheHeroInsideGivesItsChangesBack) {
    ShrineBuffer& shrine = ShrineAt(kHere, {true, false, false, true});
    const Stats before = Now();
    Walk(Inside(kHere));
    ASSERT_TRUE(shrine.HeroInside());
    engine.ActiveScene().Destroy(shrine.Object());
    Step();
    EXPECT_EQ(Now(), before);
    EXPECT_FALSE(buffs->shrineRegenBool);
    EXPECT_EQ(Shown(), Lines(6, ""));
}

TEST_F(ShrineTest, TheRingLightsUpWhileTheHeroIsInside) {
    ShrineBuffer& shrine = ShrineAt(kHere, {false, false, true, true});
    auto* look = shrine.Object().Get<ShrineGlow>();
    GameObject* glow = shrine.Object().Find("Glow");
    ASSERT_TRUE(look && glow);
    EXPECT_EQ(look->stones.size(), 2u) << "a standing stone per colour";
    EXPECT_FALSE(glow->ActiveSelf());
    Walk(Inside(kHere));
    Step(20);
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_GT(glow->Get<SpriteRenderer>()->color.a, 0.5f);
    Walk(kAway);
    Step(20);
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(ShrineTest, TheSwiftnessPotionAndTheCloakShowTheirLinesWhileTheyLast) {
    movement->BeInvulnerable(1);
    movement->SpeedUp(0.5f, 2);
    EXPECT_EQ(Shown(), (Lines{"3", "4", "", "", "", ""}));
    EXPECT_EQ(lines->textObjets[0]->Get<Text>()->text, "Invulnerable");
    Step(55);
    EXPECT_EQ(Shown(), (Lines{"", "4", "", "", "", ""}));
    Step(50);
    EXPECT_EQ(Shown(), Lines(6, ""));
}

using ShrinePlacementTest = test::LevelTest;

// Every level starts with a few shrines around the hero, off the spot where it stands; once
// none has been in view for a while, the farthest goes and a new one stands ahead of the walk.
TEST_F(ShrinePlacementTest, ShrinesComeAlongTheHerosWay) {
    for (int level : {1, 2, 3}) {
        Start(level);
        Spawner::Instance->SetEnabled(false);
        const ShrineKeeper* keeper = engine.ActiveScene().FindComponent<ShrineKeeper>();
        ASSERT_NE(keeper, nullptr);
        ASSERT_EQ(keeper->Shrines().size(), 3u) << level;
        for (const auto& s : keeper->Shrines()) {
            const float d = s->Position2D().Length();
            EXPECT_GE(d, level == 1 ? 12 * 0.5f : 12) << "off the start";  // the strip's edge may pull one in
            EXPECT_LE(d, 20) << level;
            if (level == 1) {
                EXPECT_LE(std::abs(s->Position2D().y), 21) << "on the strip's ground";
            }
        }
    }

    // Walking right on the strip, far from the first ones: within the longest wait a shrine
    // stands ahead, the farthest of the first is gone, and the new one works.
    Start(1);
    Spawner::Instance->SetEnabled(false);
    auto* keeper = engine.ActiveScene().FindComponent<ShrineKeeper>();
    std::vector<const GameObject*> first;
    for (const auto& s : keeper->Shrines()) first.push_back(s.Get());
    Stick({1, 0});
    Step(50 * 5);
    const float waited = keeper->waitMax + 1;
    for (int frame = 0; frame < int(waited * 50); ++frame) {
        hero->SetPosition2D({hero->Position2D().x, 0});
        Step();
    }
    Stick({});
    const GameObject* fresh = nullptr;
    for (const auto& s : keeper->Shrines())
        if (std::find(first.begin(), first.end(), s.Get()) == first.end()) fresh = s.Get();
    ASSERT_NE(fresh, nullptr) << "a new shrine came";
    EXPECT_EQ(keeper->Shrines().size(), 3u);
    EXPECT_GT(fresh->Position2D().x, 50) << "along the walk";
    const float damage = health->damageMultiplier, xp = health->experienceMultiplier, armor = health->armorPercent;
    const float speed = movement->currentSpeed;
    hero->SetPosition2D(fresh->Position2D() + Vec2{0, -0.4f});
    Step(3);
    EXPECT_TRUE(fresh->Get<ShrineBuffer>()->HeroInside());
    EXPECT_NE(BuffTextController::Instance->occupiedTexts[0], 0);
    hero->SetPosition2D(fresh->Position2D() + Vec2{0, -6});
    Step(3);
    EXPECT_EQ(health->damageMultiplier, damage);
    EXPECT_EQ(health->experienceMultiplier, xp);
    EXPECT_EQ(health->armorPercent, armor);
    EXPECT_EQ(movement->currentSpeed, speed);
}

}  // namespace
}  // namespace hf
