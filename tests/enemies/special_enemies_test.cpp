// The cyclops's boulders, the jungle assassin's dash and slash, the commander's rallying cry and
// the Damage hit-box their attacks carry.
#include "enemies/commander_skill.h"
#include "enemies/cyclops.h"
#include "enemies/damage.h"
#include "enemies/enemy_fixture.h"
#include "enemies/jungle_assassin.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"

namespace hf {
namespace {

using test::EnemyTest;

// Two rotations are the same when they carry the axes to the same places.
void ExpectSameRotation(const Quat& a, const Quat& b, const char* what) {
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        Vec3 pa = a.Rotate(axis), pb = b.Rotate(axis);
        EXPECT_NEAR(pa.x, pb.x, 1e-4) << what;
        EXPECT_NEAR(pa.y, pb.y, 1e-4) << what;
        EXPECT_NEAR(pa.z, pb.z, 1e-4) << what;
    }
}

TEST(SlashRotation, MirrorsOnlyAboveNinetyDegrees) {
    auto along = [](float degrees) { return Vec2{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; };
    ExpectSameRotation(JungleAssassin::SlashRotation(along(90)), Quat::Euler(0, 0, 90), "straight up");
    ExpectSameRotation(JungleAssassin::SlashRotation(along(91)), Quat::Euler(0, 180, 89), "91: mirrored");
    ExpectSameRotation(JungleAssassin::SlashRotation(along(-135)), Quat::Euler(0, 0, -135), "down-left");
    // Mirrored or not, the slash's length points along the dash.
    for (float a : {10.0f, 91.0f, 170.0f, -100.0f}) {
        Vec3 x = JungleAssassin::SlashRotation(along(a)).Rotate({1, 0, 0});
        EXPECT_NEAR(x.x, along(a).x, 1e-4) << a;
        EXPECT_NEAR(x.y, along(a).y, 1e-4) << a;
    }
}

TEST_F(EnemyTest, AnAssassinAttacksOnlyCloserThanItsRangeThenDashesThroughTheSpotAndSlashes) {
    StartQuiet();
    movement->BeInvulnerable(1e9f);
    GameObject& body = Place("l2_assassin", {0, 0});
    auto& assassin = *body.Get<JungleAssassin>();
    auto& enemy = *body.Get<EnemyMovement>();
    assassin.range = 4;
    body.SetPosition2D({4.2f, 0});  // the chase brings it to exactly 4 only after a few frames
    Step();
    float base = enemy.baseSpeed;
    while (assassin.distance >= assassin.range) {
        EXPECT_GT(enemy.speed, 0) << "no attack at " << assassin.distance;
        Step();
    }
    EXPECT_EQ(enemy.speed, 0) << "it stands for the attack";
    EXPECT_FLOAT_EQ(assassin.timer, assassin.timerSet);
    Vec2 locked = hero->Position2D();
    for (int f = 0; f < 60 && Count("AssassinSlash") == 0; ++f) Step();
    ASSERT_EQ(Count("AssassinSlash"), 1);
    EXPECT_NEAR(Distance(body.Position2D(), locked), JungleAssassin::kDashBeyond, 0.05f) << "six units past the spot";
    EXPECT_LT(body.Position2D().x, locked.x) << "on the far side";
    EXPECT_EQ(enemy.speed, 0);
    Step(30);
    EXPECT_EQ(enemy.speed, base) << "the end of the skill sets it walking";
    EXPECT_GT(assassin.timer, 0) << "still cooling down: no second attack";
}

TEST_F(EnemyTest, ARallyingCryChargesWhatItReachesInItsFirstTenthOfASecond) {
    StartQuiet();
    EnemyMovement& near = Enemy("l2_zombie", {10, 10});
    EnemyMovement& late = Enemy("l2_zombie", {40, 40});
    EnemyMovement& commander = Enemy("l2_commander", {10, 11});
    commander.commanderSkill.clear();                               // its own cries would charge them too
    near.speed = near.baseSpeed = late.speed = late.baseSpeed = 0;  // they stand where they are put
    float commanderSpeed = commander.speed;
    GameObject& cry = Place("RallyingCry", {10, 10});
    Step();
    EXPECT_FLOAT_EQ(near.speed, 1) << "one faster for the charge";
    EXPECT_FLOAT_EQ(commander.speed, commanderSpeed) << "commanders ignore it";
    Step(5);  // 0.12 s
    EXPECT_FALSE(cry.Get<CommanderSkill>()->skillActive);
    late.SetPosition2D({10, 10.5f});
    Step(2);
    EXPECT_FLOAT_EQ(late.speed, 0) << "too late for this cry";
}

TEST_F(EnemyTest, DamageHurtsOnEveryNewContactAndNotWhileStaying) {
    StartQuiet();
    health->dodgePercent = 0;
    GameObject& hitBox = scene().CreateObject("HitBox");
    hitBox.Add<CircleCollider2D>(0.5f, Vec2{}, true);
    hitBox.Add<Damage>().damageAmount = 9;
    Step();
    EXPECT_FLOAT_EQ(health->Health, 91);
    Step(30);
    EXPECT_FLOAT_EQ(health->Health, 91) << "staying inside does not hurt";
    hitBox.SetPosition2D({5, 0});
    Step(2);
    hitBox.SetPosition2D({0, 0});
    Step(2);
    EXPECT_FLOAT_EQ(health->Health, 82) << "coming back hurts again";
}

TEST_F(EnemyTest, ACyclopsThrowsAtWhereTheHeroStoodAndADeadOneThrowsNoMore) {
    StartQuiet();
    health->dodgePercent = 0;
    GameObject& body = Place("l2_cyclops", {12, 0});
    auto& cyclops = *body.Get<Cyclops>();
    auto& enemy = *body.Get<EnemyMovement>();
    enemy.speed = 0;  // it stands where it is put
    cyclops.boulderTimerSet = 3;
    Step(155);  // the first throw at 3 s
    EXPECT_EQ(Count("BoulderArea"), 1);
    EXPECT_EQ(cyclops.boulderPosition, Vec2(0, 0));
    float before = health->Health;
    Step(110);  // lands 2 s later, on the hero who stayed
    EXPECT_LT(health->Health, before);

    // A throw under way lands even if the cyclops falls meanwhile (while its body lies there).
    Step(40);
    ASSERT_EQ(Count("BoulderArea"), 1);
    hero->SetPosition2D({-6, 0});
    before = health->Health;
    Hit(enemy, 1e6f);
    enemy.anim->speed = 0.1f;  // a slow fall keeps the body in the scene
    Step(104);                 // the throw began at about 6 s
    EXPECT_EQ(Count("BoulderImpact"), 1) << "it landed";
    EXPECT_EQ(health->Health, before) << "the hero left the marked spot";
    Step(200);
    EXPECT_EQ(Count("BoulderArea"), 0) << "no throws after death";
}

}  // namespace
}  // namespace hf
