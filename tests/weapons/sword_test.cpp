/*
 * Starts level 1 with a chosen hero and checks what his sword makes and hurts: how many blades a
 * swing has, where they hang, how it evolves and how often one blade may hit. StartWith comes
 * first, as it fills the sword pointer the other steps use. Time moves in frames of 0.02 s through
 * Step, and UntilSwing runs it up to a swing. The blades belong to the scene and die with their
 * mother object, so a test must look at them soon after the swing begins.
 */
#include "enemies/enemy_movement.h"
#include "hero/char_health.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "support/level_fixture.h"
#include "weapons/sword/fellcry_projectile.h"
#include "weapons/sword/king_slayer_projectile.h"
#include "weapons/sword/sword_controller.h"
#include "weapons/sword/sword_projectile.h"

namespace hf {
namespace {

class SwordTest : public test::LevelTest {
protected:
    // The controller is fetched again at each call, so a test may start a second hero midway and
    // sword then belongs to him.
    void StartWith(int heroNumber) {
        Start(1, heroNumber);
        sword = hero->Get<SwordController>();
        ASSERT_NE(sword, nullptr);
    }
    // The blades alive now, in creation order.
    std::vector<SwordProjectile*> Blades() { return engine.ActiveScene().FindComponents<SwordProjectile>(); }
    // Runs until a swing begins (the count-down has run out).
    void UntilSwing() {
        // Stops at a timer of exactly 100, at a live mother or after 1000 frames, whichever comes
        // first. If a mother is already alive no frame runs.
        for (int i = 0; i < 1000 && sword->spawnTimer != 100 && !sword->SwordMotherClone; ++i) Step();
    }
    // The blade's point: its parent's name.
    static std::string PointOf(const SwordProjectile* b) { return b->Object().transform.Parent()->name; }
    static float TurnZ(const SwordProjectile* b) { return WrapDegrees(b->Object().transform.EulerAngles().z); }
    SwordController* sword = nullptr;
};

TEST_F(SwordTest, DovizazStartsWithTheSwordAndItsFirstSwingIsOneBlade) {
    StartWith(1);
    EXPECT_EQ(sword->currentLevel, 1);
    EXPECT_TRUE(sword->activateSword);
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponIdList, (std::vector<int>{1}));
    UntilSwing();
    auto blades = Blades();
    ASSERT_EQ(blades.size(), 1u);
    EXPECT_EQ(PointOf(blades[0]), "Point1");
    // A handle rather than a pointer: it turns false when the object is destroyed, so it can still
    // be asked afterwards.
    Handle<GameObject> mother = sword->SwordMotherClone;
    Step(16);  // the one-blade mother lives 0.3 s
    EXPECT_FALSE(mother);
    EXPECT_TRUE(Blades().empty()) << "the blades go with their mother";
}

TEST_F(SwordTest, ThreeBladesMirrorWhenTheHeroFacesLeft) {
    StartWith(1);
    sword->swipeNum = 3;
    UntilSwing();
    Step(25);  // all three made (gap 0.2 s)
    auto right = Blades();
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(PointOf(right[0]), "Point4");
    EXPECT_EQ(PointOf(right[1]), "Point5");
    EXPECT_EQ(PointOf(right[2]), "Point3");
    EXPECT_NEAR(TurnZ(right[0]), -30, 1e-2);
    EXPECT_FALSE(right[0]->Object().transform.World().Mirrored2D());

    movement->Flip();  // turning during a swing changes nothing of it
    GameObject* firstMother = sword->SwordMotherClone.Get();
    // Waits for a mother other than the first, at most 400 frames (8 s). The old address is
    // compared but not followed, since its object dies on the way.
    for (int i = 0; i < 400 && (!sword->SwordMotherClone || sword->SwordMotherClone.Get() == firstMother); ++i) Step();
    Step(25);
    auto left = Blades();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_TRUE(left[0]->Object().transform.World().Mirrored2D());
    EXPECT_LT(left[0]->Object().Position2D().x, hero->Find("SpawnPoint")->Position2D().x)
        << "the lower-right blade hangs on the left when facing left";
}

TEST_F(SwordTest, TheKingSlayerAlternatesCrossAndArc) {
    StartWith(5);  // Tedoras
    for (int i = 0; i < 6; ++i) sword->UpgradeSword();
    EXPECT_TRUE(sword->KingSlayer);
    EXPECT_EQ(sword->swipeNum, 10);
    std::vector<std::string> first;
    for (int swing = 0; swing < 3; ++swing) {
        UntilSwing();
        Step(1);
        auto blades = engine.ActiveScene().FindComponents<KingSlayerProjectile>();
        ASSERT_FALSE(blades.empty());
        first.push_back(PointOf(blades.front()));
        // UntilSwing returns at once while a mother lives, so these 2.4 s must outlast the swing
        // or the same one would be recorded twice.
        Step(120);
    }
    EXPECT_EQ(first, (std::vector<std::string>{"Point6", "Point1", "Point6"}));
}

TEST_F(SwordTest, CooldownReductionShortensEveryCooldown) {
    StartWith(1);
    // Written after the sword was made, so the swing itself has to read it: a cooldown of 2 s
    // would become 1.6 s.
    health->cooldownDecreaseMultiplier = 0.2f;
    UntilSwing();
    EXPECT_NEAR(sword->spawnTimer, sword->spawnTimerSet * 0.8f, 0.02f) << "set by the swing's last blade";
}

TEST_F(SwordTest, EvolutionsFollowTheHeroAndFellcryIsDovizazsSecond) {
    StartWith(1);
    for (int i = 0; i < 6; ++i) sword->UpgradeSword();
    EXPECT_TRUE(sword->TwoHandedSword);
    EXPECT_EQ(sword->currentLevel, 7);
    EXPECT_EQ(health->evolvedWepNumber, 1);
    EXPECT_FLOAT_EQ(sword->scale, 2);
    sword->UpgradeSword();
    EXPECT_TRUE(sword->Fellcry);
    EXPECT_FALSE(sword->TwoHandedSword);
    EXPECT_EQ(sword->currentLevel, 8);
    EXPECT_EQ(health->evolvedWepNumber, 1) << "the second evolution does not count again";
    EXPECT_EQ(LevelUpUpgradeScript::Instance->weaponLevelList[0], 8);
    EXPECT_EQ(engine.time.timeScale, 0) << "the transformation freezes the run";
    sword->UpgradeSword();
    EXPECT_EQ(sword->currentLevel, 8);

    StartWith(8);  // RavenSwordmaster: dual swords, and no second evolution
    // Six calls lead from level 1 to 7 and the seventh is ignored, where the first hero went on to
    // 8.
    for (int i = 0; i < 7; ++i) sword->UpgradeSword();
    EXPECT_TRUE(sword->DualSwords);
    EXPECT_EQ(sword->currentLevel, 7);
}

TEST_F(SwordTest, ABladeHurtsAnEnemyOnceHoweverOftenItTouches) {
    StartWith(1);
    UntilSwing();
    auto blades = Blades();
    ASSERT_EQ(blades.size(), 1u);
    SwordProjectile& blade = *blades[0];
    // Far from the hero, so the blade hurts it through the direct contact calls below and not by
    // its own swing.
    GameObject* enemy = engine.ActiveScene().Instantiate("l1_ogre", {50, 50, 0});
    ASSERT_NE(enemy, nullptr);
    // One frame only: the blade lives about 0.3 s and is still needed below.
    Step();
    auto* target = enemy->Get<EnemyMovement>();
    target->Health = 1000;
    blade.damage = 1;
    Collider* c = enemy->Get<Collider>();
    ASSERT_NE(c, nullptr);
    blade.OnContactEnter(*c);
    float afterOne = target->Health;
    EXPECT_LT(afterOne, 1000);
    blade.OnContactEnter(*c);
    EXPECT_EQ(target->Health, afterOne) << "one hit per blade per enemy";
    EXPECT_EQ(blade.enemyCheckList.size(), 1u);
}

TEST_F(SwordTest, ASwingHurtsAnEnemyBesideTheHero) {
    StartWith(1);
    GameObject* enemy = engine.ActiveScene().Instantiate("l1_ogre", {0.9f, 0.5f, 0});
    ASSERT_NE(enemy, nullptr);
    auto* target = enemy->Get<EnemyMovement>();
    Step();
    target->Health = 10000;
    // Standing still keeps it within reach, and 10000 health lets it outlive the hit, so target
    // stays valid for the last check.
    target->speed = 0;
    UntilSwing();
    Step(10);
    EXPECT_LT(target->Health, 10000) << "the blade's layer meets the enemies'";
}

}  // namespace
}  // namespace hf
