// Enemies: the hits, pushes and pop-ups of weapons, burning, slowing, freezing, the rallying cry's
// charge, death and its drops, and the chase with its contact damage.
#include "enemies/enemy_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"

namespace hf {
namespace {

using test::EnemyTest;

// Nothing on the way to the text is checked for null, so call this only after a hit that shows a
// number.
Text& PopUpText(EnemyMovement& e) {
    return *e.damagePopUp->Find("DamagePoints")->Get<Text>();
}

TEST_F(EnemyTest, ACriticalHitIsRolledOnTheHerosChanceAndShowsInGold) {
    StartQuiet();
    health->criticalMultiplier = 0.1f;
    EnemyMovement& e = Enemy("l2_zombie", {6, 0}, 1e6f);
    int criticals = 0, plain = 0;
    for (int i = 0; i < 80; ++i) {
        // The draw is made on a copy, which leaves the engine's own source where it was;
        // TakeDamage then draws the same number. This holds only while the critical roll is its
        // first draw.
        int r = Random(engine.random).Range(1, 100);  // the roll TakeDamage is about to draw
        float before = e.Health;
        e.TakeDamage(10, {1, 0}, 3, 0.5f, false, 0.1f);
        // The hero's 0.1 and the weapon's 0.1 add up to 20 in 100: a roll of 20 is critical, 21 is
        // not. A critical hit adds the bonus of 0.5, so 10 becomes 15.
        bool critical = r <= 20;  // (0.1 + 0.1) x 100 >= r
        criticals += critical;
        plain += !critical;
        EXPECT_FLOAT_EQ(before - e.Health, critical ? 15 : 10) << "roll " << r;
        Text& text = PopUpText(e);
        EXPECT_EQ(text.text, critical ? "15" : "10");
        EXPECT_EQ(text.color, critical ? Color::Bytes(255, 180, 0, 255) : Color::White());
        EXPECT_FLOAT_EQ(text.fontSize, critical ? 52 : 44);
        // The speed is compared with a single push even after many hits, so each push must replace
        // the velocity instead of adding to it.
        EXPECT_NEAR(e.rb->Velocity().x, (critical ? 6 : 3) / e.rb->mass, 1e-4) << "a critical push is doubled";
    }
    // Without these two checks the loop could pass with one of its branches never tried.
    EXPECT_GT(criticals, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(EnemyTest, NoHeroChanceMeansNoCriticalWhateverTheWeaponAdds) {
    StartQuiet();
    health->criticalMultiplier = 0;
    EnemyMovement& e = Enemy("l2_zombie", {6, 0}, 1e6f);
    for (int i = 0; i < 50; ++i) {
        float before = e.Health;
        // The weapon's 0.9 alone would make most rolls critical; the hero's 0 has to switch the
        // roll off altogether.
        e.TakeDamage(10, {1, 0}, 3, 0.5f, false, 0.9f);
        ASSERT_FLOAT_EQ(before - e.Health, 10);
    }
    e.TakeDamage(12.2f, {1, 0}, 3, 0.5f, false, 0);
    EXPECT_EQ(PopUpText(e).text, "13") << "rounded up";
}

TEST_F(EnemyTest, APushGoesAlongTheDirectionAndANullOneOnlyStopsTheEnemy) {
    StartQuiet();
    health->criticalMultiplier = 0;
    EnemyMovement& e = Enemy("l2_zombie", {6, 0});
    // The direction has length 2, yet the expected speed is 4 / mass and not 8 / mass: only the
    // direction counts, not its length.
    e.TakeDamage(1, {0, -2}, 4, 0, false, 0);
    EXPECT_NEAR(e.rb->Velocity().y, -4 / e.rb->mass, 1e-4);
    EXPECT_NEAR(e.rb->Velocity().x, 0, 1e-4);
    // The enemy is still moving down from the hit before, so a velocity of zero shows that this
    // hit cleared it.
    e.TakeDamage(1, {0, 0}, 4, 0, false, 0);
    EXPECT_EQ(e.rb->Velocity(), Vec2(0, 0));
    e.TakeDamage(1, {1, 0}, 4, 0, false, 0);
    e.TakeDamage(1, {1, 0}, 0, 0, false, 0);
    EXPECT_EQ(e.rb->Velocity(), Vec2(0, 0)) << "force 0 still stops it";
}

TEST_F(EnemyTest, ADeadEnemyIgnoresEveryHit) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {6, 0}, 20);
    Hit(e, 25);
    ASSERT_TRUE(e.dead);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->enemiesKilled, 1);
    // The pop-up of the killing hit is counted after a frame has passed, so the later count can
    // differ only by new ones.
    Step();
    int popUps = Count("DamagePopUp");
    // This local hides the fixture's member of the same name, which belongs to the hero.
    float health = e.Health;
    e.TakeDamage(50, {1, 0}, 10, 0.5f, true, 1);
    e.FireCloakGetDamage(50, {1, 0}, 10);
    e.BurnDamage(50);
    EXPECT_EQ(Count("DamagePopUp"), popUps) << "no pop-up";
    EXPECT_EQ(e.Health, health);
    EXPECT_EQ(e.rb->Velocity(), Vec2(0, 0)) << "no push";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->enemiesKilled, 1) << "no second death";
}

TEST_F(EnemyTest, TheFireCloakHitsOnItsOwnCooldownAndNeverCritically) {
    StartQuiet();
    // With the hero's chance at 1 a weapon's hit would be critical on every roll from 1 to 100, so
    // the plain 10 and the white text show that the cloak does not roll.
    health->criticalMultiplier = 1;
    EnemyMovement& e = Enemy("l2_zombie", {6, 0});
    e.CloakDamageTimerSet = 0.5f;
    e.CloakDamageTimer = 0;
    Step();  // the cooldown is read in the frame tick
    e.FireCloakGetDamage(10, {1, 0}, 1);
    e.FireCloakGetDamage(10, {1, 0}, 1);
    EXPECT_FLOAT_EQ(e.Health, 990) << "the second hit waits for the cooldown";
    EXPECT_EQ(PopUpText(e).color, Color::White());
    // 30 frames are 0.6 s, just past the cooldown of 0.5 s.
    Step(30);
    e.FireCloakGetDamage(10, {1, 0}, 1);
    EXPECT_FLOAT_EQ(e.Health, 980);
}

TEST_F(EnemyTest, ABurnTicksTwiceASecondAndANewBurnStartsTheCountAgain) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {8, 0});
    // The 2.5 s hold five half-second ticks, and each tick is twice the second argument, which is
    // therefore damage per second. The total is 5 x 3 = 15.
    e.StartBurn(2.5f, 1.5f);  // ticks of 3, at 0, 0.5, 1, 1.5 and 2 seconds
    EXPECT_FLOAT_EQ(e.Health, 997) << "the first tick comes at once";
    EXPECT_TRUE(e.burnParticle->IsPlaying());
    Step(105);  // 2.1 s
    EXPECT_FLOAT_EQ(e.Health, 985);
    Step(50);
    EXPECT_FLOAT_EQ(e.Health, 985) << "five ticks in all";
    EXPECT_FALSE(e.IsBurning);
    EXPECT_FALSE(e.burnParticle->IsPlaying());

    e.StartBurn(2.5f, 1.5f);
    // 55 frames are 1.1 s, so the old burn still has its ticks at 1.5 and 2 s to come. The new
    // burn drops them; had both run on, the enemy would lose 6 more.
    Step(55);              // ticks at 0, 0.5 and 1 s: 9
    e.StartBurn(1, 0.5f);  // two ticks of 1, the first at once
    Step(100);
    EXPECT_FLOAT_EQ(e.Health, 985 - 9 - 2);
}

TEST_F(EnemyTest, FireThawsIceAndIcePutsOutFire) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {8, 0});
    e.FreezeEnemy(5);
    EXPECT_TRUE(e.enemyIsFrozen);
    EXPECT_TRUE(e.frost->ActiveSelf());
    EXPECT_EQ(e.anim->speed, 0);
    e.StartBurn(2, 1);
    EXPECT_FALSE(e.enemyIsFrozen) << "thawed at the first tick";
    EXPECT_FALSE(e.frost->ActiveSelf());
    EXPECT_EQ(e.anim->speed, 1);

    e.FreezeEnemy(5);
    EXPECT_FALSE(e.IsBurning);
    EXPECT_FALSE(e.burnParticle->IsPlaying());
    float health = e.Health;
    // 100 frames are 2 s, the full length of the burn, so a tick that survived the freeze would
    // show. The freeze of 5 s is still running at the end.
    Step(100);
    EXPECT_EQ(e.Health, health) << "no more burn ticks";
    EXPECT_TRUE(e.enemyIsFrozen);
}

TEST_F(EnemyTest, AFreezeReplacesTheTimeLeftAndHoldsTheEnemyStill) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {8, 0});
    e.FreezeEnemy(3);
    e.FreezeEnemy(1);
    Vec2 at = e.Position2D();
    bool faced = e.FaceRight;
    // 45 frames are 0.9 s, inside the second freeze. The 10 after them lead to 1.1 s, past its 1 s
    // but far short of the first one's 3 s.
    Step(45);
    EXPECT_TRUE(e.enemyIsFrozen);
    EXPECT_EQ(e.Position2D(), at) << "no chase";
    EXPECT_EQ(e.FaceRight, faced);
    Step(10);
    EXPECT_FALSE(e.enemyIsFrozen) << "the shorter time won";
    // One more frame, so that the thawed enemy has a chance to walk before its place is compared.
    Step();
    EXPECT_NE(e.Position2D(), at);
}

TEST_F(EnemyTest, TwoSlowsHalveTheSpeedOnceForTheLongerTime) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {8, 0});
    float base = e.baseSpeed;
    e.SlowEnemy(0, 5);
    EXPECT_FALSE(e.slowedDown) << "no chance, no slow";
    e.SlowEnemy(1, 2);
    // The shorter slow changes nothing: the speed stays at a half, not a quarter, and the time
    // left stays at 2 s.
    e.SlowEnemy(1, 1);
    EXPECT_FLOAT_EQ(e.speed, base / 2);
    EXPECT_FLOAT_EQ(e.slowTime, 2);
    EXPECT_EQ(e.sr->color, Color::Bytes(240, 0, 255, 255));
    // 90 frames are 1.8 s, when a slow of 1 s would have ended; 15 more reach 2.1 s and the end of
    // the longer one.
    Step(90);
    EXPECT_TRUE(e.slowedDown);
    EXPECT_EQ(e.sr->color, Color::Bytes(240, 0, 255, 255)) << "tinted until the end";
    Step(15);
    EXPECT_FALSE(e.slowedDown);
    EXPECT_FLOAT_EQ(e.speed, base);
    EXPECT_EQ(e.sr->color, Color::White());
}

TEST_F(EnemyTest, AChargeEndsAtTheBaseSpeedEvenWhileSlowed) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {8, 0});
    float base = e.baseSpeed;
    e.charge(1);
    EXPECT_FLOAT_EQ(e.speed, base + 1);
    // The slow takes away half the base speed, not half the current one. With a base of 2 the
    // charge gives 3 and the slow then leaves 2, where halving would leave 1.5.
    e.SlowEnemy(1, 5);
    EXPECT_FLOAT_EQ(e.speed, base + 1 - base / 2);
    // After 1.04 s the charge is over while the slow of 5 s goes on. The end of the charge sets
    // the full base speed, so the enemy keeps the slow's flag and tint without its loss of speed.
    Step(52);
    EXPECT_FLOAT_EQ(e.speed, base);
    EXPECT_TRUE(e.slowedDown);
    EXPECT_EQ(e.sr->color, Color::Bytes(240, 0, 255, 255));

    EnemyMovement& commander = Enemy("l2_commander", {-8, 0});
    float before = commander.speed;
    commander.charge(1);
    EXPECT_FLOAT_EQ(commander.speed, before) << "commanders ignore the cry";
}

TEST_F(EnemyTest, TheGemRollWalksFromTheRarestGem) {
    StartQuiet();
    int fromRoll[2] = {0, 0};
    for (int i = 0; i < 40; ++i) {
        EnemyMovement& e = Enemy("l2_zombie", {8, float(i)}, 1);
        // With the two rarest gems at 0, rolls 1 to 10 give XpGem4 and 11 to 100 give XpGem, so
        // every death drops exactly one gem.
        e.xp48Percent = 0, e.xp16Percent = 0, e.xp4Percent = 10, e.xp1Percent = 90;
        int xp = Count("XpGem"), xp4 = Count("XpGem4");
        e.BurnDamage(5);
        bool rare = e.randomedNumber <= 10;
        // The bool serves as the index: slot 1 counts the rare rolls, slot 0 the others.
        fromRoll[rare] += 1;
        EXPECT_EQ(Count("XpGem4") - xp4, rare ? 1 : 0) << e.randomedNumber;
        EXPECT_EQ(Count("XpGem") - xp, rare ? 0 : 1) << e.randomedNumber;
    }
    // The seed gives both kinds of roll; if the data ever makes this fail, change the count.
    EXPECT_GT(fromRoll[0], 0);
    EXPECT_GT(fromRoll[1], 0);
}

TEST_F(EnemyTest, WithoutGemChancesGoldAndAMarkedChestStillDrop) {
    StartQuiet();
    EnemyMovement& e = Enemy("l2_zombie", {8, 0}, 1);
    e.xp48Percent = e.xp16Percent = e.xp4Percent = e.xp1Percent = 0;
    e.dropChest = true;
    // A death draws the gem roll first and the gold roll second, which is the order of the
    // lambda's arguments. The enemy is placed before the source is moved on, since the frame it
    // runs could draw as well, and BurnDamage kills it because TakeDamage can draw a critical roll
    // first.
    RollUntil([](int, int gold) { return gold == 1; });
    e.BurnDamage(5);
    EXPECT_EQ(Count("XpGem") + Count("XpGem4") + Count("XpGem16") + Count("XpGem48"), 0);
    EXPECT_EQ(Count("GoldCoin"), 1);
    EXPECT_EQ(Count("Chest"), 1);

    EnemyMovement& other = Enemy("l2_zombie", {-8, 0}, 1);
    RollUntil([](int, int gold) { return gold != 1; });
    other.BurnDamage(5);
    EXPECT_EQ(Count("GoldCoin"), 1) << "gold only on a roll of 1";
}

TEST_F(EnemyTest, AFellcryKillHealsTheHeroByTwo) {
    StartQuiet();
    health->criticalMultiplier = 0;
    health->Health = 50;
    EnemyMovement& e = Enemy("l2_zombie", {8, 0}, 5);
    e.xp1Percent = 0;
    // The hit of 10 kills an enemy of 5 health; the fifth argument marks it as Fellcry's.
    e.TakeDamage(10, {1, 0}, 1, 0, true, 0);
    EXPECT_FLOAT_EQ(health->Health, 52);
}

TEST_F(EnemyTest, TheBossesDeathWinsTheRunAndItsFallKeepsPlayingOnRealTime) {
    StartQuiet();
    EnemyMovement& boss = Enemy(spawner->boss, {12, 0});
    ASSERT_TRUE(boss.endGame);
    Hit(boss, 1e7f);
    EXPECT_FALSE(EndGameController::Instance->gameLost);
    EXPECT_EQ(boss.sr->sortingOrder, 209) << "drawn above the rest";
    EXPECT_EQ(boss.flashScript->startFlashColor, Color::Bytes(135, 0, 0, 255));
    engine.time.timeScale = 0;  // as the victory screen will hold it
    Step(60);
    // On scaled time the fall would stand still, as the time scale is 0 from here on.
    EXPECT_TRUE(boss.anim->unscaledTime);
    EXPECT_EQ(boss.anim->CurrentState(), "Dying");
    Step(150);  // the victory screen comes after its fade, in real time
    // The report holds the value with its quotation marks, so they belong to the expected text.
    EXPECT_EQ(engine.report.Get("outcome"), "\"victory\"");
}

TEST_F(EnemyTest, AnEnemyChasesAndFacesTheHeroAndHurtsItOnContactNoFasterThanItsCooldown) {
    StartQuiet();
    health->dodgePercent = 0;
    EnemyMovement& right = Enemy("l2_zombie", {6, 0});
    // Enemy() has already run one frame, which is enough for the first turn and the first step of
    // the chase.
    EXPECT_FALSE(right.FaceRight) << "turned to the hero on its left";
    EXPECT_LT(right.Position2D().x, 6);
    EnemyMovement& above = Enemy("l2_zombie", {0, 6});
    EXPECT_TRUE(above.FaceRight) << "level with the hero: no turn";

    EnemyMovement& touching = Enemy("l2_zombie", {0.3f, 0});
    touching.damage = 7;
    touching.damageTimerSet = 0.5f;
    // Only the touching enemy may lower the hero's health, or the hits counted below would not be
    // its own.
    right.damage = above.damage = 0;
    int hits = 0;
    float last = health->Health;
    for (int f = 0; f < 100; ++f) {  // 2 seconds
        Step();
        if (health->Health < last) ++hits;
        last = health->Health;
    }
    // A cooldown of 0.5 s leaves room for four hits in 2 s, at about 0, 0.5, 1 and 1.5 s; three
    // are accepted in case contact starts late.
    EXPECT_GE(hits, 3);
    EXPECT_LE(hits, 4);
    touching.FreezeEnemy(10);
    last = health->Health;
    Step(50);
    EXPECT_EQ(health->Health, last) << "a frozen enemy does not hurt";
}

TEST_F(EnemyTest, ACrowdAroundAStandingHeroStaysACrowdInsteadOfAHeap) {
    StartQuiet();
    health->MaxHealth = health->Health = 1e9f;
    for (int i = 0; i < 100; ++i) {
        // Lays the crowd out in a spiral: each enemy stands 0.7 radians further round and 0.15
        // further out, from a radius of 3 to 17.85.
        float a = float(i) * 0.7f, r = 3 + float(i) * 0.15f;
        Place("l2_zombie", {std::cos(a) * r, std::sin(a) * r});
    }
    // 12 seconds for the crowd to close in; the hero's huge health keeps it alive that long.
    Step(600);
    // Packed circles touch about three neighbours each; a heap touches dozens.
    EXPECT_LT(PhysicsWorld::Find()->TouchingContactCount(), 100 * 3);
}

}  // namespace
}  // namespace hf
