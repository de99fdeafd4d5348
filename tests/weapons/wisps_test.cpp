/*
 * Grants the wisp to a hero on an emptied level and follows its healing, flight, tether and
 * evolution through time. The controller on the hero makes one Wisp and keeps a handle to it;
 * upgrades go through the record to the controller and change the numbers on that wisp. The wisp
 * opens its tether when it heals within range, and a line and a sprite band below it draw that
 * state. Its first two seconds are a start-up without healing, so tests of its behaviour step past
 * them before they set health or positions.
 */
#include <algorithm>

#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "support/level_fixture.h"
#include "weapons/weapon_snapshot.h"
#include "weapons/wisps/wisp.h"
#include "weapons/wisps/wisp_controller.h"
#include "weapons/wisps/wisp_tether.h"
#include "weapons/wisps/wisp_tether_sprite_animation.h"

namespace hf {
namespace {

// Call StartQuiet before the other helpers: it fills record and wisps, and W() stays null until
// the weapon is granted.
class WispsTest : public test::LevelTest {
protected:
    // Dovizaz on an empty field, his sword at rest.
    void StartQuiet() {
        Start(1, ids::kDovizaz);
        record = LevelUpUpgradeScript::Instance;
        wisps = hero->Get<WispController>();
        ASSERT_NE(wisps, nullptr);
        // Other weapons are switched off so that what the tests see comes from the wisp alone.
        for (WeaponController* w : hero->GetAll<WeaponController>())
            if (w != wisps) w->SetEnabled(false);
        Scene& s = engine.ActiveScene();
        // The spawner stops before the enemies are removed, so no new ones follow and the hero's
        // health changes through healing only.
        if (auto* spawner = s.FindComponent<Spawner>()) spawner->SetEnabled(false);
        for (GameObject* e : s.FindAllWithTag("Enemy")) s.DestroyNow(*e);
    }
    Wisp* W() const { return wisps->wispScript.Get(); }
    // The half rounds to the nearest frame; plain truncation could turn 2.1 s into 104 frames
    // instead of 105 when the division falls just short.
    void Seconds(float s) { Step(int(s / 0.02f + 0.5f)); }
    void RaiseTo(int offerId, int level) {
        // Serves weapons and items alike. The limit of ten ends the loop even if an offer stops
        // raising its level.
        for (int i = 0; i < 10 && record->GetLevelOfItem(offerId) < level; ++i) record->Upgrade(offerId);
    }
    LevelUpUpgradeScript* record = nullptr;
    WispController* wisps = nullptr;
};

TEST_F(WispsTest, TheLevelTableAndTheEvolutionThatReplacesItsHealing) {
    StartQuiet();
    record->Upgrade(ids::kWisps);
    ASSERT_NE(W(), nullptr);
    EXPECT_EQ(wisps->currentLevel, 1);
    EXPECT_EQ(W()->currentLevel, 1);
    // The sword holds slot 1. Slots count from 1 but the lists from 0, so the wisp's picture and
    // level are found at index 1.
    EXPECT_EQ(wisps->currentWeaponSlot, 2);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[1]->sprite, "icons/weapon/5");
    EXPECT_NEAR(Distance(W()->Position2D(), hero->Position2D()), 0, 1e-4) << "made where the hero stands";
    const float speedSet = W()->speedSet, amount = W()->healthAmount, timer = W()->healTimerSet;
    EXPECT_FLOAT_EQ(W()->speed, speedSet);
    // Levels granted before the wisp's first frame all count.
    struct Row {
        int level;
        float speed, amount, timer;  // speed in speedSet
    };
    // Speeds are multiples of speedSet, not of the level before: 1.1 is followed by 1.2, not by
    // 1.1 * 1.1 = 1.21.
    const Row rows[] = {{2, 1.1f, amount, timer},
                        {3, 1.1f, amount + 0.5f, timer},
                        {4, 1.2f, amount + 0.5f, timer},
                        {5, 1.2f, amount + 0.5f, timer - 1},
                        {6, 1.4f, amount + 0.5f, timer - 1}};
    for (const Row& r : rows) {
        record->Upgrade(ids::kWisps);
        SCOPED_TRACE(r.level);
        EXPECT_EQ(W()->currentLevel, r.level);
        EXPECT_NEAR(W()->speed, r.speed * speedSet, 1e-4);
        EXPECT_FLOAT_EQ(W()->healthAmount, r.amount);
        EXPECT_FLOAT_EQ(W()->healTimerSet, r.timer);
        EXPECT_EQ(record->weaponLevelList[1], r.level);
    }
    Step();

    auto has = [&](int id) {
        std::vector<int> c = chest::Candidates(*record, *health);
        return std::find(c.begin(), c.end(), id) != c.end();
    };
    EXPECT_FALSE(has(ids::kWisps)) << "the mana rune is not at its top level";
    // The wisp stands at level 6 throughout, so the rune's fifth level is the one thing that lets
    // it into the chest.
    RaiseTo(ids::kItemOfferBase + ids::kManaRune, 5);
    EXPECT_TRUE(has(ids::kWisps));
    record->Upgrade(ids::kWisps);
    EXPECT_EQ(wisps->currentLevel, 7);
    EXPECT_TRUE(W()->isEvolved);
    EXPECT_FLOAT_EQ(W()->healthAmount, 1) << "set, not added";
    EXPECT_FLOAT_EQ(W()->healTimerSet, 1);
    EXPECT_NEAR(W()->speed, 1.8f * speedSet, 1e-4);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[1]->sprite, "icons/evolved/9");
    Step();
    EXPECT_EQ(W()->Object().Get<Animator>()->CurrentState(), "evolved");

    // Upgrading the evolved weapon changes nothing but writes the level list again.
    record->weaponLevelList[1] = 0;
    // The entry was just set to 0, so a 7 there afterwards can come only from this call.
    record->Upgrade(ids::kWisps);
    EXPECT_EQ(record->weaponLevelList[1], 7);
    EXPECT_EQ(wisps->currentLevel, 7);
    EXPECT_FLOAT_EQ(W()->healthAmount, 1);
    EXPECT_NEAR(W()->speed, 1.8f * speedSet, 1e-4);
    EXPECT_EQ(engine.ActiveScene().FindComponents<Wisp>().size(), 1u);
}

TEST_F(WispsTest, ItHealsNothingInItsFirstTwoSecondsAndNothingForADeadHero) {
    StartQuiet();
    // Leaves room below the maximum, so that a heal shows in full.
    health->Health = 50;
    record->Upgrade(ids::kWisps);
    const float every = W()->healTimerSet, amount = W()->healthAmount;
    // Ends 0.1 s before the first heal is due; the next 0.3 s carry the clock 0.2 s past it, and
    // one more period brings exactly the second.
    Seconds(2 + every - 0.1f);
    EXPECT_FLOAT_EQ(health->Health, 50) << "the count-down starts after the start-up";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(health->Health, 50 + amount);
    EXPECT_TRUE(W()->tetherIsOpen);
    Seconds(every);
    EXPECT_FLOAT_EQ(health->Health, 50 + 2 * amount);

    health->dead = true;
    Seconds(2 * every);
    EXPECT_FLOAT_EQ(health->Health, 50 + 2 * amount);
    EXPECT_FALSE(W()->tetherIsOpen);
}

TEST_F(WispsTest, LeftBehindItFliesToAboveTheHeroAndForgetsItsPoint) {
    StartQuiet();
    record->Upgrade(ids::kWisps);
    // Past the start-up, so the wisp is already wandering when it is moved away.
    Seconds(2.1f);
    W()->SetPosition2D(hero->Position2D() + Vec2{8, 0});
    // Measured to one unit above the hero, the place it flies back to, not to the hero himself.
    const float before = Distance(W()->Position2D(), hero->Position2D() + Vec2{0, 1});
    Step();
    EXPECT_FALSE(W()->positionSet);
    EXPECT_LT(Distance(W()->Position2D(), hero->Position2D() + Vec2{0, 1}), before);
    EXPECT_FALSE(W()->tetherIsOpen) << "out of heal range";
    Seconds(4);
    EXPECT_LE(W()->distanceBtwPlayer, W()->playerRange + 0.5f);
}

TEST_F(WispsTest, TheWanderPointsLieAboveTheHero) {
    StartQuiet();
    record->Upgrade(ids::kWisps);
    // Half the width of the box the points may lie in, and also its top: a range of 4 would give
    // 0.5 * 4 * 2 = 4. The bottom is half a unit above the hero.
    const float h = 0.5f * W()->playerRange * std::sqrt(W()->playerRange);
    for (int i = 0; i < 400; ++i) {
        Step();
        // Without a chosen point randomPosition may be an old one, so such frames are skipped.
        if (!W()->positionSet) continue;
        const Vec3 p = W()->randomPosition;
        const Vec2 hero2 = hero->Position2D();
        ASSERT_LE(std::fabs(p.x - hero2.x), h + 1e-3f);
        ASSERT_GE(p.y - hero2.y, 0.5f - 1e-3f);
        ASSERT_LE(p.y - hero2.y, h + 1e-3f);
        ASSERT_EQ(p.z, 0);
    }
}

// The emergency starts below 30 % of the hero's maximum, whatever the maximum.
TEST_F(WispsTest, TheEmergencyLineIsThirtyPercentOfTheMaximum) {
    struct Case {
        float max, health;
        bool emergency;
    };
    // A fixed line at 30 health would pass the cases of 100 but fail 59 of 200, which is 29.5 %
    // and must start the emergency.
    const Case cases[] = {{100, 29, true},  {100, 31, false}, {200, 20, true}, {200, 59, true},
                          {200, 61, false}, {300, 89, true},  {300, 95, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " of " << c.max);
        // A new level for each case, since an emergency or its rest left over from the last one
        // would spoil the answer.
        StartQuiet();
        // Upgrade gives level 7 without the mana rune; that condition belongs to the chest's
        // choice of candidates.
        RaiseTo(ids::kWisps, 7);
        Seconds(2.1f);
        health->MaxHealth = c.max;
        health->Health = c.health;
        Step();
        EXPECT_EQ(W()->playerBuffUsed, c.emergency);
    }
}

TEST_F(WispsTest, AnEmergencyHealsEverySecondForEightSecondsThenRestsTen) {
    StartQuiet();
    RaiseTo(ids::kWisps, 7);
    Seconds(2.1f);
    health->MaxHealth = 200;
    health->Health = 20;  // 10 %
    Step();
    ASSERT_TRUE(W()->playerBuffUsed);
    EXPECT_TRUE(W()->tetherIsBuffed);
    Step();
    EXPECT_EQ(W()->Object().Get<Animator>()->CurrentState(), "below30");
    health->Health = 150;  // once started it runs its course
    // Still inside the eight seconds; the second after it leads to about 8.5 s, when the rest has
    // run for half a second and shows about 9.5 s left.
    Seconds(7.5f);
    EXPECT_TRUE(W()->tetherIsBuffed);
    Seconds(1);
    EXPECT_FALSE(W()->tetherIsBuffed);
    EXPECT_FALSE(W()->playerBuffUsed);
    EXPECT_GT(W()->buffHealGeneralCooldown, 8.5f);
    Step();
    EXPECT_EQ(W()->Object().Get<Animator>()->CurrentState(), "evolved");
    // While it rests, a new low does not start another.
    health->Health = 20;
    // About 5.5 s into the rest. The following 5.5 s reach 11 s, past its end. The ordinary heal
    // of 1 a second lifts 20 to little more than 30 meanwhile, still under the line of 60.
    Seconds(5);
    EXPECT_FALSE(W()->tetherIsBuffed);
    Seconds(5.5f);
    EXPECT_TRUE(W()->tetherIsBuffed) << "rested: the next emergency may start";
}

TEST_F(WispsTest, TheEmergencyHealsOnTopOfTheEvolvedWispsSecondlyHeal) {
    StartQuiet();
    RaiseTo(ids::kWisps, 7);
    Seconds(2.1f);
    health->MaxHealth = 100;
    health->Health = 10;
    Step();
    // Read after the emergency's first frame, so a heal made in that frame is not counted.
    const float start = health->Health;
    Seconds(4);
    // The ordinary heal of 1 a second alone would give 4.
    EXPECT_GT(health->Health - start, 4.5f);
    EXPECT_LE(health->Health - start, 8.5f) << "at most two heals of 1 a second";
}

TEST_F(WispsTest, TheTetherRunsFromTheWispToTheHerosChest) {
    StartQuiet();
    record->Upgrade(ids::kWisps);
    Seconds(2.5f);
    ASSERT_TRUE(W()->tetherIsOpen);
    auto* line = W()->Object().GetInChildren<WispTether>();
    auto* band = W()->Object().GetInChildren<WispTetherSpriteAnimation>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(band, nullptr);
    Step();
    const Vec2 chest = hero->Child("SpawnPoint")->Position2D();
    const Vec2 at = W()->Position2D();
    EXPECT_TRUE(line->lineRenderer->Enabled());
    EXPECT_NEAR(Distance(line->lineRenderer->GetPosition(1).XY(), chest), 0, 1e-3);
    EXPECT_EQ(line->lineRenderer->colorGradient.start, line->color1.start);
    auto* sr = band->spriteRenderer.Get();
    EXPECT_TRUE(sr->Enabled());
    // The band is stretched to the length of the tether and centred halfway between its ends.
    EXPECT_NEAR(sr->Size().x, Distance(at, chest), 0.1f);
    EXPECT_NEAR(Distance(band->Position2D(), (at + chest) * 0.5f), 0, 0.1f);

    // Moved far out of heal range: line, band and its animation must all switch off with the
    // tether.
    W()->SetPosition2D(hero->Position2D() + Vec2{20, 0});
    Step(2);
    EXPECT_FALSE(line->lineRenderer->Enabled()) << "closed out of heal range";
    EXPECT_FALSE(sr->Enabled());
    EXPECT_FALSE(band->anim->Enabled());
}

TEST(WispsSnapshot, TheWispAndTheEvolvedWisp) {
    test::WeaponSnapshot shot(ids::kArtaz);
    if (!shot.ready) GTEST_SKIP() << shot.why;
    shot.Grant(ids::kWisps, 1);
    if (auto* h = shot.hero->Get<CharHealth>()) h->Health = h->MaxHealth * 0.5f;
    // The wisp is well up its wander when the picture is taken.
    shot.Play(2.5f);
    // Waits up to 600 frames (12 s) for a good pose, with the tether open and the wisp more than 2
    // units above the hero. If none comes, the picture is taken anyway.
    for (int i = 0; i < 600; ++i) {
        shot.Play(0.02f);
        const Wisp* w = shot.engine.ActiveScene().FindComponent<Wisp>();
        if (w && w->tetherIsOpen && w->Position2D().y - shot.hero->Position2D().y > 2) break;
    }
    shot.Save("wisps_level1");
    shot.Grant(ids::kWisps, 6);
    // A tenth of the maximum lies below the 30 % line, so the evolved wisp is pictured in its
    // emergency.
    if (auto* h = shot.hero->Get<CharHealth>()) h->Health = h->MaxHealth * 0.1f;
    shot.Play(1.5f);
    shot.Save("wisps_evolved_emergency");
}

}  // namespace
}  // namespace hf
