/*
 * Checks a weapon that drops strikes on enemies within range of the hero. Upgrades go through the
 * shared upgrade record by offer id and raise the controller's numbers. When its spawn timer has
 * run out and an enemy is in range, the controller makes a volley of strike objects one after
 * another. The tests put the timer at zero, step the engine frame by frame and read the strikes
 * found in the scene. StartQuiet has to come before a grant or any use of the hero. The bot run
 * and the pictures at the end set up their own game instead of using the fixture.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "hero/game_ids.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "progression/chest_rules.h"
#include "progression/item_slot_script.h"
#include "weapons/granted_weapon_fixture.h"
#include "weapons/heart_of_lightning/heart_of_lightning_projectile.h"
#include "weapons/heart_of_lightning/hearth_of_lightning_controller.h"

namespace hf {
namespace {

class HeartOfLightningTest : public test::GrantedWeaponTest {
protected:
    // One grant is one level, so Heart(4) gives level 4 with three strikes and Heart(6) gives
    // level 6 with four.
    HearthOfLightningController& Heart(int times = 1) {
        return Grant<HearthOfLightningController>(ids::kHeartOfLightning, times);
    }
    // Searches the scene anew at each call. A strike that has faded is no longer found, so the
    // size is the number alive now, not the number made so far.
    std::vector<HeartOfLightningProjectile*> Strikes() { return scene().FindComponents<HeartOfLightningProjectile>(); }
};

TEST_F(HeartOfLightningTest, TheLevelTableAndAnEvolvedPictureThatCountsNothing) {
    StartQuiet(1);
    HearthOfLightningController& c = Heart();
    EXPECT_TRUE(c.activateHeartOfLightning);
    EXPECT_EQ(c.currentWeaponSlot, 1);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, "icons/weapon/12");
    struct Row {
        float scale;
        int strikes;
        float damage;
    };
    // Level 5 adds a whole base scale: 1.4 becomes 2.4.
    const Row table[] = {{1.2f, 2, 10}, {1.4f, 2, 20}, {1.4f, 3, 40}, {2.4f, 3, 40}, {2.4f, 4, 70}};
    // Level 1 came with the grant, so the rows start at level 2: level 5 reads table[3], which is
    // scale 2.4, three strikes and damage 40.
    for (int level = 2; level <= 6; ++level) {
        LevelUpUpgradeScript::Instance->Upgrade(ids::kHeartOfLightning);
        const Row& want = table[level - 2];
        EXPECT_EQ(c.currentLevel, level);
        EXPECT_FLOAT_EQ(c.scale, want.scale) << "level " << level;
        EXPECT_EQ(c.projectileNum, want.strikes) << "level " << level;
        EXPECT_FLOAT_EQ(c.Damage, want.damage) << "level " << level;
        EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], level);
    }
    // The seventh upgrade sets the evolved flag and changes the slot picture, while the hero's
    // count of evolutions stays at zero and the damage stays at the 70 of level 6.
    LevelUpUpgradeScript::Instance->Upgrade(ids::kHeartOfLightning);
    EXPECT_EQ(c.currentLevel, 7);
    EXPECT_TRUE(c.isEvolved);
    EXPECT_EQ(ItemSlotScript::Instance->weaponImages[0]->sprite, c.evolvedSprite);
    EXPECT_EQ(health->evolvedWepNumber, 0) << "never counts as an evolution";
    EXPECT_FLOAT_EQ(c.Damage, 70) << "the strikes do not change";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 7);
    LevelUpUpgradeScript::Instance->Upgrade(ids::kHeartOfLightning);
    EXPECT_EQ(c.currentLevel, 7) << "upgrades after evolution are ignored";
}

TEST_F(HeartOfLightningTest, NoChestEverEvolvesIt) {
    StartQuiet(1);
    Heart(6);
    // Asked at level 6, one upgrade short of the evolved state, both with and without access to
    // all weapons, since that flag can add evolutions to a chest's candidates.
    for (bool allAccess : {false, true}) {
        health->hasAccessToAllWeps = allAccess;
        std::vector<int> ids = chest::Candidates(*LevelUpUpgradeScript::Instance, *health);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), ids::kHeartOfLightning), 0) << "all access " << allAccess;
    }
}

TEST_F(HeartOfLightningTest, WithOneEnemyInRangeEveryStrikeOfAVolleyLandsOnIt) {
    StartQuiet(1);
    HearthOfLightningController& c = Heart(4);  // three strikes
    health->projectileNumber = 1;
    // The bonus is a share on top of the base: 40 at level 4 times 1.5 gives the 60 expected
    // below.
    health->damageMultiplier = 0.5f;
    health->damageAreaMultiplier = 0.3f;
    health->slowDownMultiplier = 0.25f;
    EnemyMovement& e = StillEnemy(hero->Position2D() + Vec2{5, 2});
    // Makes the volley due at the next frame instead of after a full cooldown.
    c.spawnTimer = 0;
    // Each strike lands where the enemy stands as it is made (its pushes move it a little).
    std::vector<int> madeAt;
    // The loop notices a new strike by the count growing past this number. It works because the
    // first strike is still in the scene when the fourth is made; if one faded earlier, a new one
    // would go unnoticed.
    size_t seen = 0;
    for (int frame = 0; frame < 25; ++frame) {
        Step();
        auto strikes = Strikes();
        if (strikes.size() <= seen) continue;
        madeAt.push_back(frame);
        HeartOfLightningProjectile& s = *strikes.back();
        EXPECT_NEAR(Distance(s.Position2D(), e.Position2D()), 0, 0.05f);
        EXPECT_FLOAT_EQ(s.damage, 60);
        EXPECT_FLOAT_EQ(s.slowPercent, 0.25f);
        // The sum matters: 1.4 + 0.3 is 1.7, while a multiplying bonus would give 1.4 * 1.3 =
        // 1.82.
        EXPECT_FLOAT_EQ(s.Object().transform.LocalScale().x, 1.4f + 0.3f) << "the area bonus is added";
        seen = strikes.size();
    }
    ASSERT_EQ(madeAt.size(), 4u) << "three strikes and the hero's extra one";
    EXPECT_EQ(madeAt[0], 0) << "the first strike comes at once";
    for (size_t i = 1; i < madeAt.size(); ++i)
        EXPECT_NEAR(madeAt[i] - madeAt[i - 1], 5, 1) << "a tenth of a second apart";
    EXPECT_LT(e.Health, e.MaxHealth);
}

TEST_F(HeartOfLightningTest, AVolleyWaitsForAnEnemyInRange) {
    StartQuiet(1);
    HearthOfLightningController& c = Heart();
    // Placed relative to the controller's own radius, so the enemy stays out of range if that
    // radius is retuned.
    StillEnemy(hero->Position2D() + Vec2{c.enemyCheckRadius + 4, 0});  // out of range
    c.spawnTimer = 0;
    Step(50);
    EXPECT_TRUE(Strikes().empty());
    EXPECT_FALSE(c.enemyCheck);
    EXPECT_LE(c.spawnTimer, 0) << "the cooldown stays spent";
    EnemyMovement& near = StillEnemy(hero->Position2D() + Vec2{3, 0});
    Step();
    ASSERT_EQ(Strikes().size(), 1u) << "the first frame an enemy is in range";
    EXPECT_NEAR(Distance(Strikes()[0]->Position2D(), near.Position2D()), 0, 0.05f);
    // The cooldown starts again in the frame of the strike, and the tolerance covers one 0.02 s
    // frame already taken off it.
    EXPECT_NEAR(c.spawnTimer, c.spawnTimerSet, 0.03f);
}

TEST_F(HeartOfLightningTest, AVolleyEndsWhenNobodyIsLeftToStrike) {
    StartQuiet(1);
    HearthOfLightningController& c = Heart(6);  // four strikes
    EnemyMovement& e = StillEnemy(hero->Position2D() + Vec2{3, 0});
    c.spawnTimer = 0;
    Step();
    ASSERT_EQ(Strikes().size(), 1u);
    // Removes the target at once, while three strikes of the volley are still to come. The 30
    // frames that follow last 0.6 s, longer than those three would need at a tenth of a second
    // each.
    scene().DestroyNow(e.Object());
    Step(30);
    EXPECT_EQ(Strikes().size(), 0u) << "no strike without a target; the first one has faded";
}

TEST_F(HeartOfLightningTest, AStrikeAddsZeroToNineAndHurtsPropsAndSlows) {
    StartQuiet(1);
    // Critical hits would add to the loss of health and blur the 0 to 9 bonus that is measured
    // below.
    health->criticalMultiplier = 0;
    health->slowDownMultiplier = 1;
    HearthOfLightningController& c = Heart();
    EnemyMovement& e = StillEnemy(hero->Position2D() + Vec2{3, 0});
    c.spawnTimer = 0;
    Step();
    ASSERT_FALSE(Strikes().empty());
    HeartOfLightningProjectile& s = *Strikes()[0];
    Collider* body = e.Object().Get<Collider>();
    std::set<int> bonuses;
    // The contact is called by hand, so one strike can hit the same enemy 300 times without a
    // frame passing. If the ten bonuses are equally likely, a given one is missed with a chance of
    // 0.9 to the power 300, far below one in a billion.
    for (int i = 0; i < 300; ++i) {
        const float before = e.Health;
        s.OnContactEnter(*body);
        // Health lost less the plain damage leaves the bonus, and rounding removes the float error
        // of subtracting from a large health.
        bonuses.insert(int(std::lround(before - e.Health - s.damage)));
    }
    EXPECT_EQ(bonuses, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(e.slowedDown);
    EXPECT_NEAR(e.slowTime, s.slowTime, 0.05f);

    Breakables& crate = Prop(hero->Position2D() + Vec2{-3, 0});
    Step();
    s.OnContactEnter(*crate.Object().Get<Collider>());
    EXPECT_FLOAT_EQ(crate.health, 100000 - s.damage) << "a prop takes the plain damage";
}

TEST_F(HeartOfLightningTest, StrikesHurtWhatTheirAreaTouchesAndFade) {
    StartQuiet(1);
    HearthOfLightningController& c = Heart();
    const Vec2 spot = hero->Position2D() + Vec2{4, 0};
    EnemyMovement& target = StillEnemy(spot);
    EnemyMovement& beside = StillEnemy(spot + Vec2{0.6f, 0}, 100000, "l1_slime");
    EnemyMovement& away = StillEnemy(spot + Vec2{-4, 0}, 100000, "l1_slime");
    c.spawnTimer = 0;
    c.enemyCheckRadius = Distance(hero->Position2D(), spot) + 0.1f;  // the ogre is the one target
    Step();
    // Switched off after its first strike so that no later volley can add damage or strikes to
    // what is checked below. The contacts here come from the physics, not from a direct call.
    c.activateHeartOfLightning = false;
    ASSERT_EQ(Strikes().size(), 1u);
    // A handle turns false once its object is destroyed, so it can be tested after the fade, where
    // a plain pointer would dangle.
    Handle<GameObject> strike = &Strikes()[0]->Object();
    Step(3);
    EXPECT_LT(target.Health, target.MaxHealth);
    EXPECT_LT(beside.Health, beside.MaxHealth) << "every enemy the area touches";
    EXPECT_EQ(away.Health, away.MaxHealth);
    Step(25);
    EXPECT_FALSE(strike) << "the strike goes once its flash is over";
}

TEST_F(HeartOfLightningTest, TheStrengthRuneWidensStrikesWhicheverCameFirst) {
    // Each order gets a fresh level. The strike reads the area bonus when it is made, so a rune
    // taken after the weapon counts as much as one taken before it.
    for (bool runeFirst : {true, false}) {
        StartQuiet(1);
        const int strengthRune = ids::kStrengthRune + ids::kItemOfferBase;
        if (runeFirst) LevelUpUpgradeScript::Instance->Upgrade(strengthRune);
        HearthOfLightningController& c = Heart();
        if (!runeFirst) LevelUpUpgradeScript::Instance->Upgrade(strengthRune);
        StillEnemy(hero->Position2D() + Vec2{3, 0});
        c.spawnTimer = 0;
        Step();
        ASSERT_EQ(Strikes().size(), 1u);
        EXPECT_FLOAT_EQ(Strikes()[0]->Object().transform.LocalScale().x, 1 + health->damageAreaMultiplier)
            << "rune first " << runeFirst;
    }
}

// The log file gets the strike line once per run, not once per strike.
TEST_F(HeartOfLightningTest, StrikesDoNotFloodTheLogFile) {
    const std::string path = (std::filesystem::temp_directory_path() / "hf_heart_strikes.log").string();
    // A file left by an earlier run would add its own lines to the count.
    std::remove(path.c_str());
    Log::SetFile(path);
    StartQuiet(1);
    HearthOfLightningController& c = Heart(6);
    StillEnemy(hero->Position2D() + Vec2{3, 0});
    // Three volleys of four strikes make the twelve. Each gets 30 frames, or 0.6 s, which is
    // enough for four strikes a tenth of a second apart.
    for (int volley = 0; volley < 3; ++volley) {
        c.spawnTimer = 0;
        Step(30);
    }
    Log::SetFile({});
    std::ifstream in(path);
    int lines = 0;
    // The comparison takes the whole line and adds 1 for a match and 0 otherwise.
    for (std::string line; std::getline(in, line);) lines += line == "[info] sa";
    EXPECT_EQ(lines, 1) << "twelve strikes, one line";
    std::remove(path.c_str());
}

TEST_F(HeartOfLightningTest, TheHKeyUpgradesItOnlyWithDeveloperKeysOn) {
    StartQuiet(1);
    // Nothing is granted here: the hero carries the controller at level 0 from the start, and the
    // key alone has to raise it.
    auto* c = hero->Get<HearthOfLightningController>();
    ASSERT_NE(c, nullptr);
    engine.keyboard.Press(Key::H);
    Step();
    EXPECT_EQ(c->currentLevel, 0) << "developer keys are off by default";
    SetDevKeys(true);
    engine.keyboard.Press(Key::H);
    Step();
    engine.keyboard.Press(Key::H);
    Step();
    SetDevKeys(false);
    EXPECT_EQ(c->currentLevel, 2);
    // Two presses leave one entry, so the key records the weapon in the same list as an offer does
    // and the second press only raises its level.
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{ids::kHeartOfLightning}));
}

// A real run, so no fixture: one engine at a time.
TEST(HeartOfLightningBotRun, OnlyTheHeartFightingKills) {
    test::BotRunResult run = test::BotRunWith(ids::kHeartOfLightning, 1, 1, 90);
    EXPECT_GT(run.kills, 20) << run.outcome;
}

TEST(HeartOfLightningShots, LevelOneAndEvolved) {
    if (!test::WeaponShots::Folder()) GTEST_SKIP() << "set HF_WEAPON_SHOTS to a folder (and a display)";
    test::WeaponShots shots;
    ASSERT_TRUE(shots.ok && shots.hero);
    shots.Grant(ids::kHeartOfLightning, 1);
    auto* c = shots.hero->Get<HearthOfLightningController>();
    shots.Step(600);
    c->spawnTimer = 0;
    shots.Step(6);
    shots.Shot("heart_of_lightning_level1");
    // Six more grants on top of the first make level 7, the evolved state.
    shots.Grant(ids::kHeartOfLightning, 6);
    c->spawnTimer = 0;
    shots.Step(12);
    shots.Shot("heart_of_lightning_evolved");
}

}  // namespace
}  // namespace hf
