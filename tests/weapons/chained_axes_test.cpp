// The chained axes: the cycle of showing, spinning and hiding, the axe sets by count, the fades,
// the evolution that keeps them out, and the runes' hooks.
#include <algorithm>
#include <cmath>

#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "hero/ghost_effect.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "scenes/weapons/chained_axes_templates.h"
#include "support/level_fixture.h"
#include "weapons/chained_axes/chained_axe_controller.h"
#include "weapons/chained_axes/chained_axe_projectile.h"

namespace hf {
namespace {

// Drives the chained axes through the hero's controller in a level without other enemies. Each
// test calls StartWith first, then sets public fields such as timer or projectileNumber, advances
// time with Step at 0.02 s a step, and compares the axes with what Shown, ParentTurn or an enemy's
// Health report. Upgrades go either straight to the controller or through LevelUpUpgradeScript,
// whose weapon lists must agree with it. Expected values are mostly built from the level 1 numbers
// read at the start, so tuning those does not break the tests.
class ChainedAxesTest : public test::LevelTest {
protected:
    // Must run before any other helper, since they all use the level or the controller it sets up.
    // Enemies already placed in the level are destroyed at once, after the spawner is stopped, so
    // that no new ones follow.
    void StartWith(int heroNumber) {
        Start(1, heroNumber);
        if (Spawner::Instance) Spawner::Instance->SetEnabled(false);  // no horde: the tests place their own
        axes = hero->Get<ChainedAxeController>();
        ASSERT_NE(axes, nullptr);
        for (GameObject* e : engine.ActiveScene().FindAllWithTag("Enemy")) engine.ActiveScene().DestroyNow(*e);
    }
    // The isEvolved test keeps the loop finite: upgrades after the evolution leave currentLevel at
    // 7, so a higher target would otherwise loop forever.
    void RaiseTo(int level) {
        while (axes->currentLevel < level && !axes->isEvolved) axes->UpgradeAxes();
    }
    // Names of the axes out now, in the order of the sets.
    std::vector<std::string> Shown() {
        // Filters on axeActivated, so the result is empty between cycles and holds one entry for
        // each axe out. Comparing it with a list checks the order as well as the count.
        std::vector<std::string> out;
        axes->ForEachAxe([&out](ChainedAxeProjectile& a) {
            if (a.axeActivated) out.push_back(a.Object().name);
        });
        return out;
    }
    // Runs until a cycle shows its axes.
    void UntilCycle() {
        // Returns at once if a cycle is already running. The bound of 2000 steps, 40 s of game
        // time, turns a cycle that does not start into a failed expectation instead of a hang.
        for (int i = 0; i < 2000 && !axes->axesActivated; ++i) Step();
    }
    // An angle that wraps around at a full turn, so callers pass the difference of two readings
    // through WrapDegrees before comparing it.
    float ParentTurn() const { return axes->axesParent->transform.EulerAngles().z; }
    // Gives a target that stands still and has health enough to survive many hits, so a drop in
    // Health can be read after each one.
    EnemyMovement* Enemy(Vec2 at) {
        GameObject* o = engine.ActiveScene().Instantiate("l1_ogre", {at.x, at.y, 0});
        auto* e = o->Get<EnemyMovement>();
        e->Health = e->MaxHealth = 1e5f;
        e->speed = e->baseSpeed = 0;
        return e;
    }
    // Not owned. StartWith looks it up on the hero again, which matters in tests that start a
    // second level.
    ChainedAxeController* axes = nullptr;
};

TEST_F(ChainedAxesTest, ArtazStartsWithTheAxesAndTheirLevelTable) {
    StartWith(ids::kArtaz);
    EXPECT_EQ(axes->currentLevel, 1);
    EXPECT_TRUE(axes->activateAxes);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kChainedAxes}));
    // The level 1 values are the base for the whole table: speedShare multiplies the base speed,
    // while the durations and damages are amounts added to it, not to the previous row.
    const float speed = axes->baseRotationSpeed, duration = axes->duration;
    const float damage = axes->axes[0]->damage;
    struct Row {
        int level, count;
        float speedShare, durationAdded, mainDamage, setDamage, scale;
    };
    // The four and five sets deal the last raise once more than the main set; level 7 evens out.
    const Row rows[] = {{2, 2, 1.1f, 0, 0, 0, 1},         {3, 2, 1.1f, 0.5f, 6, 12, 1.1f},
                        {4, 3, 1.1f, 0.5f, 12, 18, 1.1f}, {5, 3, 1.3f, 1, 12, 18, 1.1f},
                        {6, 4, 1.3f, 2, 18, 24, 1.1f},    {7, 5, 1.3f, 2, 18, 18, 1.1f}};
    // The rows must stay consecutive from level 2, because each pass makes one upgrade on top of
    // the last. At level 5 the speed is 1.3 times the base, not 1.1 times 1.3.
    for (const Row& r : rows) {
        axes->UpgradeAxes();
        EXPECT_EQ(axes->currentLevel, r.level);
        EXPECT_EQ(axes->projectile, r.count) << "level " << r.level;
        EXPECT_NEAR(axes->rotationSpeed, speed * r.speedShare, 1e-3) << "level " << r.level;
        EXPECT_NEAR(axes->duration, duration + r.durationAdded, 1e-5) << "level " << r.level;
        EXPECT_FLOAT_EQ(axes->axes[0]->damage, damage + r.mainDamage) << "level " << r.level;
        EXPECT_FLOAT_EQ(axes->axesFor4[0]->damage, damage + r.setDamage) << "level " << r.level;
        EXPECT_FLOAT_EQ(axes->axesFor5[4]->damage, damage + r.setDamage) << "level " << r.level;
        EXPECT_FLOAT_EQ(axes->axesFor5[2]->Object().transform.LocalScale().x, r.scale) << "level " << r.level;
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], r.level);
    }
    EXPECT_TRUE(axes->isEvolved);
}

TEST_F(ChainedAxesTest, EachCountShowsItsOwnAxes) {
    StartWith(ids::kArtaz);
    // Keeps the controller's own cycle from showing axes, so what is out comes from the routine
    // started below.
    axes->activateAxes = false;
    struct Case {
        int count;
        std::vector<std::string> names;
    };
    // Two and three axes are picked evenly from the set of six: 6 / 2 = 3 places apart, 6 / 3 = 2
    // places apart. Four and five do not divide six and have sets of their own. Counts outside 1
    // to 6 show nothing.
    const Case cases[] = {
        {1, {"Axe0"}},
        {2, {"Axe0", "Axe3"}},
        {3, {"Axe0", "Axe2", "Axe4"}},
        {4, {"AxeFor4_0", "AxeFor4_1", "AxeFor4_2", "AxeFor4_3"}},
        {5, {"AxeFor5_0", "AxeFor5_1", "AxeFor5_2", "AxeFor5_3", "AxeFor5_4"}},
        {6, {"Axe0", "Axe1", "Axe2", "Axe3", "Axe4", "Axe5"}},
        {7, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        // The routine runs up to its first wait inside StartRoutine, so the axes can be checked
        // without a step in between.
        axes->StartRoutine(axes->ActivateAxes(c.count));
        EXPECT_EQ(Shown(), c.names) << c.count;
        // Waits out the display, the rest and a fade of about one second with 0.2 s to spare, so
        // that the next count starts with nothing shown.
        Step(int((axes->duration + axes->restSeconds + 1.2f) / 0.02f));
        EXPECT_TRUE(Shown().empty()) << "all hidden again after " << c.count;
    }
}

TEST_F(ChainedAxesTest, TheCycleWaitsForItsCountDownThenShowsSpinsHidesAndRests) {
    StartWith(ids::kArtaz);
    axes->timer = 0.5f;
    health->projectileNumber = 1;  // the hero's extra axe
    // 20 steps are 0.4 s, still short of the 0.5 s set on the timer.
    Step(20);
    EXPECT_TRUE(Shown().empty()) << "not before the count-down has run out";
    UntilCycle();
    // The controller's own single axe plus the hero's extra one make a count of two, hence the
    // pair Axe0 and Axe3.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Axe0", "Axe3"}));
    // Two steps past the display time the axes have been told to fade, yet axesActivated stays
    // true until the rest is over.
    Step(int(axes->duration / 0.02f) + 2);
    EXPECT_TRUE(axes->axesActivated) << "fading out and resting";
    EXPECT_TRUE(axes->axes[0]->deactivateAxe);
    Step(int(axes->restSeconds / 0.02f) + 1);
    EXPECT_FALSE(axes->axesActivated);
    EXPECT_NEAR(axes->timer, axes->timerSet, 0.05f) << "the cooldown starts after the rest";
}

TEST_F(ChainedAxesTest, TheSpinGoesOnWhileHiddenAndFollowsTheProjectileSpeed) {
    StartWith(ids::kArtaz);
    // A long count-down keeps the axes hidden throughout; the spin is measured on their parent,
    // which turns regardless.
    axes->timer = 100;
    const float before = ParentTurn();
    Step(10);  // 0.2 s
    // rotationSpeed is in degrees per second, so ten steps of 0.02 s give a fifth of it.
    EXPECT_NEAR(WrapDegrees(ParentTurn() - before), axes->rotationSpeed * 0.2f, 0.5f);
    health->projectileSpeedMultiplier = 1.5f;
    const float mid = ParentTurn();
    Step(5);
    EXPECT_NEAR(WrapDegrees(ParentTurn() - mid), axes->rotationSpeed * 1.5f * 0.1f, 0.5f);

    // Turning the hero around keeps the axes in the world and the spin's sense.
    const Vec2 axePlace = axes->axes[0]->Object().Position2D();
    movement->Flip();
    EXPECT_NEAR(Distance(axes->axes[0]->Object().Position2D(), axePlace), 0, 1e-4);
    const float turned = ParentTurn();
    Step(5);
    // The expected turn keeps its sign after the flip; a spin mirrored along with the hero would
    // come out negative here.
    EXPECT_NEAR(WrapDegrees(ParentTurn() - turned), axes->rotationSpeed * 1.5f * 0.1f, 0.5f);
}

TEST_F(ChainedAxesTest, AnAxeFadesInAndOutInASecondAndHurtsAllTheWhile) {
    StartWith(ids::kArtaz);
    axes->activateAxes = false;
    ChainedAxeProjectile& a = *axes->axes[0];
    EXPECT_FALSE(a.Object().ActiveSelf()) << "hidden until shown";
    // Far from the hero, so that the contacts passed by hand below are the ones that count.
    EnemyMovement* e = Enemy({40, 40});
    Step();
    Collider& enemy = *e->Object().Get<Collider>();
    a.ActivatAxe();
    Step(5);
    // Five steps are 0.1 s of a one-second fade, hence 0.1; the tolerance allows for a step more
    // or less.
    EXPECT_NEAR(a.spriteTransparancy, 0.1f, 0.03f);
    EXPECT_TRUE(a.col->Enabled());
    float hp = e->Health;
    a.OnContactEnter(enemy);
    EXPECT_LT(e->Health, hp) << "hurts while fading in";
    // 55 steps in all, 1.1 s, so the exact 1 below also shows that the fade stops at full opacity.
    Step(50);
    EXPECT_FLOAT_EQ(a.spriteTransparancy, 1);
    EXPECT_FLOAT_EQ(a.sr->color.a, 1);
    a.DeactivateAxe();
    Step(25);
    EXPECT_TRUE(a.col->Enabled()) << "the hit area stays on during the fade-out";
    hp = e->Health;
    a.OnContactEnter(enemy);
    EXPECT_LT(e->Health, hp) << "hurts while fading out";
    a.OnContactEnter(enemy);
    // hp was read before both touches, so two full hits must be missing from it, with one point of
    // slack.
    EXPECT_LT(e->Health, hp - 2 * a.damage + 1) << "every touch hurts";
    // With the 25 steps before, this makes 1.1 s, just past the one-second fade-out.
    Step(30);
    EXPECT_FALSE(a.axeActivated);
    EXPECT_FALSE(a.Object().ActiveSelf());
    EXPECT_FALSE(a.col->Enabled());
}

TEST_F(ChainedAxesTest, AShownAxeHurtsAnEnemyItSweepsOver) {
    StartWith(ids::kArtaz);
    health->criticalMultiplier = 0;
    // Two units below the centre of the spin, in the path of the axe. Here the physics must report
    // the contact itself; no handler is called by hand.
    EnemyMovement* e = Enemy(axes->axesParent->Position2D() + Vec2{0, -2});
    Step();
    axes->timer = 0;
    Step(120);  // a quarter turn and more brings the axe over it
    EXPECT_LT(e->Health, 1e5f) << "the axes' layer meets the enemies'";
}

TEST_F(ChainedAxesTest, EvolvedAxesStayOutForGoodWithTheirTrail) {
    StartWith(ids::kArtaz);
    RaiseTo(6);
    UntilCycle();
    EXPECT_EQ(Shown().size(), 4u);
    axes->UpgradeAxes();  // evolved during a cycle: that cycle ends as usual
    EXPECT_TRUE(axes->isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 1);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/evolved/4");
    EXPECT_EQ(axes->axes[1]->sr->SpriteName(), axes->evolvedAxe);
    Step(int((axes->duration + 1.2f) / 0.02f));
    EXPECT_TRUE(Shown().empty()) << "the running cycle hid its axes";
    UntilCycle();
    EXPECT_EQ(Shown().size(), 5u) << "the next cycle shows the five";
    // Longer than a full ordinary cycle with its cooldown, so axes that still hid would be caught.
    Step(int((axes->duration + axes->restSeconds + axes->timerSet + 2) / 0.02f));
    EXPECT_EQ(Shown().size(), 5u) << "and they never hide";
    EXPECT_TRUE(axes->axesFor5[0]->ghostEffect->makeGhost) << "the trail once fully shown";
    health->projectileNumber = 1;
    Step(200);
    EXPECT_EQ(Shown().size(), 5u) << "later changes of the count have no effect";

    // 99 is a marker no upgrade would produce: finding 7 afterwards proves that the entry was
    // written again.
    LevelUpUpgradeScript::Instance->weaponLevelList[0] = 99;
    axes->UpgradeAxes();
    EXPECT_EQ(axes->currentLevel, 7) << "upgrades after the evolution change nothing";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 7) << "but the level list is written again";
}

TEST_F(ChainedAxesTest, OnlyArtazEvolvesThemThroughAChest) {
    StartWith(ids::kArtaz);
    RaiseTo(6);
    // Reads the instance and health at each call, so it also serves the second hero started below.
    auto candidates = [this] { return chest::Candidates(*LevelUpUpgradeScript::Instance, *health); };
    EXPECT_EQ(candidates(), (std::vector<int>{ids::kChainedAxes}));
    LevelUpUpgradeScript::Instance->randomedIdForChest = ids::kChainedAxes;
    LevelUpUpgradeScript::Instance->AcceptRandomedItem();
    EXPECT_TRUE(axes->isEvolved);

    StartWith(ids::kDovizaz);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kChainedAxes);
    RaiseTo(6);
    std::vector<int> c = candidates();
    // Counts just this id, since the list may hold other offers for this hero.
    EXPECT_EQ(std::count(c.begin(), c.end(), ids::kChainedAxes), 0);
    health->hasAccessToAllWeps = true;
    c = candidates();
    EXPECT_EQ(std::count(c.begin(), c.end(), ids::kChainedAxes), 1);
}

TEST_F(ChainedAxesTest, FiveStrengthRuneLevelsGrowTheAxesByTheirSumNotTheRunningTotals) {
    StartWith(ids::kArtaz);
    const float step = 0.1f;  // assets/data/items.toml
    for (int i = 0; i < 5; ++i) LevelUpUpgradeScript::Instance->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
    // Five levels of 0.1 add up to 0.5, for a scale of 1.5. Adding the running total each time
    // would give 0.1 + 0.2 + 0.3 + 0.4 + 0.5 = 1.5, for a scale of 2.5.
    EXPECT_NEAR(health->damageAreaMultiplier, 5 * step, 1e-5);
    for (auto* set : {&axes->axes[0], &axes->axesFor4[3], &axes->axesFor5[1]}) {
        const Transform& t = (*set)->Object().transform;
        EXPECT_NEAR(t.LocalScale().x, 1 + 5 * step, 1e-5) << "plus 0.5, not 1.5";
        EXPECT_NEAR(t.LocalScale().y, 1 + 5 * step, 1e-5);
        // The chain takes the inverse scale, 1 / 1.5, which cancels the growth of its axe.
        EXPECT_NEAR((*set)->chain->transform.LocalScale().x, 1 / (1 + 5 * step), 1e-5) << "the chain keeps its size";
    }
}

TEST_F(ChainedAxesTest, AStrengthRuneBeforeTheAxesGrowsThemOnceOnly) {
    StartWith(ids::kDovizaz);
    auto* record = LevelUpUpgradeScript::Instance;
    record->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
    record->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
    // With the flag cleared, level 1 does not add the bonus a second time, which would give 1.4
    // instead of 1.2.
    EXPECT_FALSE(axes->addPercentAtStart) << "the hidden axes grew already";
    EXPECT_NEAR(axes->axes[0]->Object().transform.LocalScale().x, 1.2f, 1e-5);
    record->Upgrade(ids::kChainedAxes);
    EXPECT_NEAR(axes->axes[0]->Object().transform.LocalScale().x, 1.2f, 1e-5) << "level 1 adds nothing more";
    record->Upgrade(ids::kStrengthRune + ids::kItemOfferBase);
    EXPECT_NEAR(axes->axes[0]->Object().transform.LocalScale().x, 1.3f, 1e-5);

    // A hero with an area bonus and no rune: level 1 adds it.
    StartWith(ids::kDovizaz);
    // Set directly, without a rune's upgrade call, so the axes have not grown yet and level 1 has
    // to add the 0.25.
    health->damageAreaMultiplier = 0.25f;
    LevelUpUpgradeScript::Instance->Upgrade(ids::kChainedAxes);
    EXPECT_NEAR(axes->axesFor5[0]->Object().transform.LocalScale().x, 1.25f, 1e-5);
}

TEST_F(ChainedAxesTest, TheCurseRuneSlowsWithEveryAxeBeforeOrAfterTheAxes) {
    for (bool runeFirst : {true, false}) {
        // Dovizaz starts without the axes, so the rune can come first; Artaz already has them.
        StartWith(runeFirst ? ids::kDovizaz : ids::kArtaz);
        auto* record = LevelUpUpgradeScript::Instance;
        record->Upgrade(ids::kCurseRune + ids::kItemOfferBase);
        if (runeFirst) record->Upgrade(ids::kChainedAxes);
        // Rules out a comparison below that passes because both sides are zero.
        EXPECT_GT(health->slowDownMultiplier, 0);
        axes->ForEachAxe([this, runeFirst](ChainedAxeProjectile& a) {
            EXPECT_FLOAT_EQ(a.slowPercent, health->slowDownMultiplier) << runeFirst;
        });
        // A slowing axe slows what it hurts.
        EnemyMovement* e = Enemy({40, 40});
        Step();
        axes->axes[0]->slowPercent = 1;
        axes->axes[0]->OnContactEnter(*e->Object().Get<Collider>());
        EXPECT_TRUE(e->slowedDown);
    }
}

TEST_F(ChainedAxesTest, TheDeveloperKeyXUpgradesLikeTheOffer) {
    StartWith(ids::kDovizaz);
    PressDevKey(Key::X);
    EXPECT_EQ(axes->currentLevel, 1);
    // Slots count from 1 and the sword holds the first, while the weapon lists are indexed from 0.
    EXPECT_EQ(axes->currentWeaponSlot, 2);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kSword, ids::kChainedAxes}));
}

TEST_F(ChainedAxesTest, EvolveForBenchGrantsAndEvolvesOnAnyHero) {
    // A hero who starts without the axes, so the call has to grant them before it can evolve them.
    StartWith(ids::kDovizaz);
    EvolveChainedAxesForBench(*hero);
    EXPECT_TRUE(axes->isEvolved);
    EXPECT_TRUE(axes->activateAxes);
}

}  // namespace
}  // namespace hf
