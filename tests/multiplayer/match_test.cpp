// The match with several players: the start for everyone, spawning, movement, Dovizaz's combo,
// Artaz's hook and Mira's bow, damage only across teams, and what a leaver leaves behind.
#include <cmath>

#include "multiplayer/artaz_control.h"
#include "multiplayer/dovizaz_control.h"
#include "multiplayer/mira_control.h"
#include "platform/core/debug_assert.h"
#include "platform/input/dev_keys.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "tests/multiplayer/mp_fixture.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;

std::vector<int32_t> Reported(const Peer& p, PlayerId who, const char* key) {
    std::vector<int32_t> out;
    for (auto& e : p.events)
        if (e.kind == K::PropertiesUpdate && e.player.id == who)
            if (auto it = e.properties.find(key); it != e.properties.end()) out.push_back(it->second);
    return out;
}

TEST_F(MpTest, TheMastersStartClosesTheRoomAndEveryoneSpawnsWithTheLobbysChoices) {
    Peer& a = AddPeer("A");
    Peer& b = AddPeer("B");
    CreateRoom();
    PeerJoins(a);
    PeerJoins(b);
    PeerReady(a, 3, 2);
    PeerSets(b, {{mp::kSelectedTeam, 2}, {mp::kSelectedHero, 4}});
    Roster()->ChangeTeam(1);
    Roster()->OnClick_SelectHero(1);
    Roster()->OnClick_ReadyUp();
    Frames(2);
    // B has not said it is ready: no start.
    Roster()->OnClick_StartGame();
    Frames(3);
    EXPECT_EQ(engine.ActiveSceneIndex(), mp::kLobbyScene);
    EXPECT_EQ(a.Count(K::LevelLoad), 0u);
    b->Call(mp::kReadyCall, {PlayerArg{b->LocalId()}, true});
    Frames(2);
    EXPECT_TRUE(ButtonAt(std::string(kControls) + "StartButton").interactable);
    Tap(std::string(kControls) + "StartButton");
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kMatchScene && LocalHero(); }));
    Frames(3);

    for (Peer* p : {&a, &b}) {
        EXPECT_EQ(p->Count(K::LevelLoad), 1u);
        const NetEvent* flags = p->Last(K::RoomFlagsChanged);
        ASSERT_NE(flags, nullptr);
        EXPECT_FALSE((*p)->Room()->isOpen);
        EXPECT_FALSE((*p)->Room()->isVisible);
    }
    // The lobby's choices reached the spawner: the roster did not clear them as the lobby closed.
    EXPECT_EQ(net->LocalPlayer().Get(mp::kSelectedHero), 1);
    EXPECT_EQ(net->LocalPlayer().Get(mp::kSelectedTeam), 1);
    GameObject* hero = LocalHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag, "DovizazMP");
    EXPECT_EQ(hero->Get<MpCharMovement>()->team, 1);
    EXPECT_NEAR(hero->Position2D().x, -6, 0.01f) << "team 1 starts on the left";
    EXPECT_NE(engine.ActiveScene().Find("StrikeButton"), nullptr) << "Dovizaz's control canvas";
    EXPECT_EQ(a->Room()->objects.size(), 1u);
    EXPECT_EQ(a->Room()->objects.begin()->second.templateName, "Heroes/Dovizaz");
    EXPECT_EQ(a->Room()->Find(net->LocalId())->Get(mp::kJoinedTeam), 1);
    EXPECT_EQ(a->Room()->Find(net->LocalId())->Get(mp::kSelectedHeroInGame), 1);
}

TEST_F(MpTest, OnlyTheOwnerSteersAStunnedHeroStandsAndTheOthersSeeItMove) {
    Peer& a = AddPeer("A");
    StartMatch(5, 1, {{&a, 2}});
    GameObject& hero = *LocalHero();
    auto& move = *hero.Get<MpCharMovement>();
    InputSystem& input = *InputSystem::Get();

    // Just under the square root of 0.2: no step, but the hero turns.
    input.SetGamepadStick({-0.44f, 0});
    Frames(10);
    EXPECT_NEAR(hero.Position2D().x, -6, 1e-3f);
    EXPECT_FALSE(move.FaceRight);
    input.SetGamepadStick({1, 0});
    Frames(30);
    EXPECT_TRUE(move.FaceRight);
    float x = hero.Position2D().x;
    EXPECT_NEAR(x, -6 + 4.5f * 0.5f, 0.2f);
    ObjectId id = a->Room()->objects.begin()->first;
    EXPECT_NEAR(a->Room()->objects.at(id).pose.x, x, 0.3f) << "the peer sees it move";

    move.Stun(true, 2);
    input.SetGamepadStick({-1, 0});
    Frames(20);
    EXPECT_NEAR(hero.Position2D().x, x, 1e-3f);
    EXPECT_TRUE(move.FaceRight) << "a stunned hero does not turn";
    move.charStunned = false;
    Frames(5);
    EXPECT_LT(hero.Position2D().x, x);
    input.SetGamepadStick({});

    // A remote copy ignores the stick altogether.
    GameObject* theirs = PeerSpawns(a, "Heroes/Tedoras", {6, 0}, 2, 2);
    ASSERT_NE(theirs, nullptr);
    input.SetGamepadStick({0, 1});
    Frames(20);
    input.SetGamepadStick({});
    EXPECT_NEAR(theirs->Position2D().y, 0, 1e-3f);
}

TEST_F(MpTest, TeamsComeOnlyFromEachHerosOwnerAndHealthFromItsOwnClient) {
    Peer& b = AddPeer("B");
    Peer& c = AddPeer("C");
    StartMatch(5, 1, {{&b, 3}, {&c, 2}});
    GameObject* mira = PeerSpawns(b, "Heroes/Mira", {3, 0}, 2, 3);
    ASSERT_NE(mira, nullptr);
    auto& move = *mira->Get<MpCharMovement>();
    EXPECT_EQ(move.team, 2);
    // C claims the same hero number for another team: B's hero keeps B's team.
    PeerSets(c, {{mp::kJoinedTeam, 1}, {mp::kSelectedHeroInGame, 3}});
    EXPECT_EQ(move.team, 2);
    EXPECT_EQ(LocalHero()->Get<MpCharMovement>()->team, 1);

    // B's client says what B's hero has left; this screen shows that.
    PeerSets(b, {{mp::kHeroHealth, 420}});
    EXPECT_FLOAT_EQ(mira->Get<MpCharStats>()->health, 42);
    mira->Get<MpCharStats>()->TakeDamage(10);
    EXPECT_FLOAT_EQ(mira->Get<MpCharStats>()->health, 42) << "a remote copy only flashes";
    // The local hero's hits are its own client's to count, and go out to everyone.
    LocalHero()->Get<MpCharStats>()->TakeDamage(7.5f);
    Frames(2);
    EXPECT_EQ(b->Room()->Find(net->LocalId())->Get(mp::kHeroHealth), 925);
}

TEST_F(MpTest, DovizazSwingsOnItsOwnersReportsHurtsOnlyTheOtherTeamAndPublishesTheEnd) {
    Peer& b = AddPeer("B");
    Peer& c = AddPeer("C");
    StartMatch(5, 1, {{&b, 1}, {&c, 3}});  // the local player fights with Arakin in team 1
    GameObject& me = *LocalHero();
    GameObject* foe = PeerSpawns(b, "Heroes/Dovizaz", {-7, 0}, 2, 1);
    ASSERT_NE(foe, nullptr);
    auto& anim = *foe->Get<Animator>();
    auto& stats = *me.Get<MpCharStats>();

    // Another member's value does not make B's Dovizaz swing.
    PeerSets(c, {{mp::kDovizazIsAttacking, 1}});
    Frames(10);
    EXPECT_EQ(anim.CurrentState(), "idle");

    // B's own report does; its sword reaches the local hero of the other team.
    PeerSets(b, {{mp::kDovizazIsAttacking, 1}});
    ASSERT_TRUE(Until([&] { return anim.CurrentState() == "dovizaz_attack_1"; }, 30));
    ASSERT_TRUE(Until([&] { return stats.health < stats.maxHealth; }, 60));
    EXPECT_FLOAT_EQ(stats.health, stats.maxHealth - 12);
    Frames(2);
    EXPECT_EQ(b->Room()->Find(net->LocalId())->Get(mp::kHeroHealth), 880);
    // Each attack is a change: 0 at the end, then 1 again swings again.
    PeerSets(b, {{mp::kDovizazIsAttacking, 0}});
    ASSERT_TRUE(Until([&] { return anim.CurrentState() == "idle"; }, 120));
    PeerSets(b, {{mp::kDovizazIsAttacking, 1}});
    ASSERT_TRUE(Until([&] { return stats.health <= stats.maxHealth - 24; }, 60));

    // A Dovizaz of the local player's own team swings through it harmlessly.
    GameObject* friendly = PeerSpawns(c, "Heroes/Dovizaz", {-5.2f, 0}, 1, 1);
    ASSERT_NE(friendly, nullptr);
    EXPECT_EQ(friendly->Get<MpCharMovement>()->team, 1);
    friendly->transform.SetLocalEulerAngles({0, 180, 0});  // facing the local hero
    float before = stats.health;
    Frames(60);
    PeerSets(c, {{mp::kDovizazIsAttacking, 0}});
    PeerSets(c, {{mp::kDovizazIsAttacking, 1}});
    ASSERT_TRUE(Until([&] { return friendly->Get<Animator>()->CurrentState() == "dovizaz_attack_1"; }, 30));
    Frames(30);
    EXPECT_FLOAT_EQ(stats.health, before);
}

TEST_F(MpTest, TheLocalDovizazComboPublishesOneAndZeroAndLocksMovement) {
    Peer& a = AddPeer("A");
    StartMatch(1, 1, {{&a, 3}});
    GameObject& me = *LocalHero();
    auto& d = *me.Get<DovizazContol>();
    auto& move = *me.Get<MpCharMovement>();
    SetDevKeys(true);
    engine.keyboard.Press(Key::J);
    Frames(2);
    EXPECT_FALSE(move.canControl);
    EXPECT_EQ(me.Get<Animator>()->CurrentState(), "dovizaz_attack_1");
    // The strike button asks for the next swing while the first plays: the combo chains.
    Tap(Object("StrikeButton"));
    ASSERT_TRUE(Until([&] { return me.Get<Animator>()->CurrentState() == "dovizaz_attack_2"; }, 60));
    ASSERT_TRUE(Until([&] { return me.Get<Animator>()->CurrentState() == "idle"; }, 120));
    EXPECT_TRUE(move.canControl);
    EXPECT_FALSE(d.isAttacking);
    Frames(2);
    std::vector<int32_t> seen = Reported(a, net->LocalId(), mp::kDovizazIsAttacking);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 0) << "0 at the end, so the next attack is a change";
    SetDevKeys(false);
}

TEST_F(MpTest, ArtazAimsThrowsCatchesAFoeAndDragsItBack) {
    Peer& b = AddPeer("B");
    StartMatch(4, 1, {{&b, 3}});
    GameObject& me = *LocalHero();
    auto& artaz = *me.Get<ArtazControl>();
    auto& move = *me.Get<MpCharMovement>();
    GameObject* foe = PeerSpawns(b, "Heroes/Mira", {-2.5f, 0.2f}, 2, 3);
    ASSERT_NE(foe, nullptr);
    InputSystem& input = *InputSystem::Get();

    // A light pull aims (movement locked) without arming; letting go unlocks again.
    input.SetGamepadAimStick({0.6f, 0});
    Frames(30);
    EXPECT_FALSE(move.canControl);
    EXPECT_FALSE(artaz.canSpinHook);
    input.SetGamepadAimStick({});
    Frames(3);
    EXPECT_TRUE(move.canControl);
    EXPECT_EQ(b->Room()->objects.size(), 2u) << "no hook";

    // A full pull, held through the spin-up, then let go: the hook flies right.
    input.SetGamepadAimStick({1, 0});
    ASSERT_TRUE(Until([&] { return artaz.canThrowHook; }, 60));
    input.SetGamepadAimStick({});
    ASSERT_TRUE(Until([&] { return artaz.hookClone.Get() != nullptr; }, 30));
    EXPECT_TRUE(move.FaceRight);
    auto& foeMove = *foe->Get<MpCharMovement>();
    ASSERT_TRUE(Until([&] { return foeMove.charStunned; }, 60));
    EXPECT_TRUE(foe->Child("StabbedAxe")->ActiveSelf());
    EXPECT_FALSE(move.canControl) << "locked until the hook is back";
    float caughtAt = foe->Position2D().x;
    ASSERT_TRUE(Until([&] { return !foeMove.charStunned; }, 120));
    EXPECT_LT(foe->Position2D().x, caughtAt - 1) << "dragged back toward the throw";
    EXPECT_FALSE(foe->Child("StabbedAxe")->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(move.canControl);
    EXPECT_EQ(b->Room()->objects.size(), 2u) << "the hook is gone for everyone";
    EXPECT_GE(b.Count(K::ObjectDestroyed), 1u);
}

TEST_F(MpTest, AFoesHookTakesOverTheCaughtHeroAndLetsGoIfItsThrowerLeaves) {
    Peer& b = AddPeer("B");
    Peer& c = AddPeer("C");
    StartMatch(3, 1, {{&b, 4}, {&c, 2}});
    GameObject& me = *LocalHero();
    auto& move = *me.Get<MpCharMovement>();

    // A hook of the local player's own team passes by.
    b->CreateObject("Attacks/ArtazHookTeam1", {-9, 0.8f, 0});
    Frames(40);
    EXPECT_FALSE(move.charStunned);

    b->CreateObject("Attacks/ArtazHookTeam2", {-9, 0.8f, 0});
    ASSERT_TRUE(Until([&] { return move.charStunned; }, 60));
    ObjectId hook = 0;
    ASSERT_TRUE(Until(
        [&] {
            for (auto& [id, o] : b->Room()->objects)
                if (o.templateName == "Attacks/ArtazHookTeam2" && o.owner == net->LocalId()) hook = id;
            return hook != 0;
        },
        30))
        << "the caught hero's client owns the hook";
    Frames(3);
    EXPECT_LT(me.Position2D().x, -6.2f) << "its own client moves it with the hook";
    // Its thrower goes before the hook is back: the hero is let go.
    network.CutOff(b->LocalId());
    ASSERT_TRUE(Until([&] { return !move.charStunned; }, 30));
    EXPECT_FALSE(me.Child("StabbedAxe")->ActiveSelf());
    Frames(60);
    InputSystem::Get()->SetGamepadStick({1, 0});
    float x = me.Position2D().x;
    Frames(10);
    InputSystem::Get()->SetGamepadStick({});
    EXPECT_GT(me.Position2D().x, x) << "free to move";
}

TEST_F(MpTest, AThrowWhoseHookCannotBeMadeEndsAtOnce) {
    Peer& a = AddPeer("A");
    StartMatch(4, 1, {{&a, 3}});
    auto& artaz = *LocalHero()->Get<ArtazControl>();
    auto& move = *LocalHero()->Get<MpCharMovement>();
    artaz.ThrowHook();
    EXPECT_FALSE(move.canControl);
    artaz.team = 0;  // no team: no hook template
    artaz.InstantiateThrowingAxe();
    EXPECT_TRUE(move.canControl);
    EXPECT_FALSE(artaz.anim->GetBool("ThrowHook"));
    // The service refusing the hook ends the throw too.
    artaz.team = 1;
    artaz.ThrowHook();
    artaz.hookTeam1 = "Attacks/NotServed";
    WiringCheckCapture unknownTemplate;  // the name is known neither here nor to the service, on purpose
    artaz.InstantiateThrowingAxe();
    Frames(3);
    EXPECT_TRUE(move.canControl);
}

TEST_F(MpTest, MiraDrawsLoosesAndCancelsAndArrowsHurtOnlyTheOtherTeam) {
    Peer& b = AddPeer("B");
    StartMatch(3, 1, {{&b, 1}});
    GameObject& me = *LocalHero();
    auto& mira = *me.Get<MiraControl>();
    auto& move = *me.Get<MpCharMovement>();
    InputSystem& input = *InputSystem::Get();
    auto arrows = [&] {
        int n = 0;
        for (auto& [id, o] : b->Room()->objects) n += o.templateName == "Attacks/MiraArrowTeam1";
        return n + int(b.Count(K::ObjectDestroyed));
    };

    // Drawn to full, then eased back part way: the draw is cancelled and nothing is shot.
    input.SetGamepadAimStick({1, 0});
    ASSERT_TRUE(Until([&] { return mira.draw; }, 60));
    input.SetGamepadAimStick({0.65f, 0});
    Frames(2);
    EXPECT_FALSE(mira.draw);
    input.SetGamepadAimStick({});
    Frames(20);
    EXPECT_EQ(arrows(), 0);
    EXPECT_TRUE(move.canControl);

    // Drawn and let go: an arrow of team 1 flies.
    input.SetGamepadAimStick({1, 0});
    ASSERT_TRUE(Until([&] { return mira.draw; }, 60));
    input.SetGamepadAimStick({});
    ASSERT_TRUE(Until([&] { return arrows() == 1; }, 60));
    ASSERT_TRUE(Until([&] { return move.canControl; }, 60));

    // Arrows of the other team hurt; those of its own pass through.
    auto& stats = *me.Get<MpCharStats>();
    b->CreateObject("Attacks/MiraArrowTeam1", {-9, 0.6f, 0});
    Frames(40);
    EXPECT_FLOAT_EQ(stats.health, stats.maxHealth);
    b->CreateObject("Attacks/MiraArrowTeam2", {-9, 0.6f, 0});
    ASSERT_TRUE(Until([&] { return stats.health < stats.maxHealth; }, 60));
    EXPECT_FLOAT_EQ(stats.health, stats.maxHealth - 15);
}

TEST_F(MpTest, APlayerOrTheMasterLeavingMidMatchLeavesTheOthersPlaying) {
    Peer& host = AddPeer("Host");
    Peer& b = AddPeer("B");
    host->CreateRoom("Arena", {});
    host.Pump();
    OpenLobby();
    net->JoinRoom("Arena");
    ASSERT_TRUE(Until([&] { return Roster() != nullptr; }));
    PeerJoins(b);
    Roster()->ChangeTeam(2);
    Roster()->OnClick_SelectHero(3);
    Roster()->OnClick_ReadyUp();
    Frames(2);
    // The master starts: this game follows into the match with its choices intact.
    host->SetRoomFlags(false, false);
    host->LoadLevel(mp::kMatchScene);
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kMatchScene && LocalHero(); }));
    EXPECT_NEAR(LocalHero()->Position2D().x, 6, 0.01f) << "team 2 starts on the right";
    GameObject* theirs = PeerSpawns(b, "Heroes/Artaz", {4, 0.2f}, 1, 4);
    ASSERT_NE(theirs, nullptr);
    b->CreateObject("Attacks/ArtazHookTeam1", {1, 0.8f, 0});
    auto& move = *LocalHero()->Get<MpCharMovement>();
    ASSERT_TRUE(Until([&] { return move.charStunned; }, 90));

    // B leaves with its hook out: its hero and hook go, and the local hero is let go.
    b->LeaveRoom();
    ASSERT_TRUE(Until([&] { return CopyOf(b, "Heroes/Artaz") == nullptr && !move.charStunned; }, 60));
    // The master leaves: this game becomes master and plays on.
    host->LeaveRoom();
    ASSERT_TRUE(Until([&] { return net->IsMasterClient(); }, 60));
    Frames(10);
    EXPECT_EQ(engine.ActiveSceneIndex(), mp::kMatchScene);
    ASSERT_NE(LocalHero(), nullptr);
    float x = LocalHero()->Position2D().x;
    InputSystem::Get()->SetGamepadStick({-1, 0});
    Frames(10);
    InputSystem::Get()->SetGamepadStick({});
    EXPECT_LT(LocalHero()->Position2D().x, x);
    // Back to the menu from the match.
    Tap("MatchCanvas/LeaveButton");
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kMenuScene && !net->InRoom(); }, 30));
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

TEST_F(MpTest, OnADesktopTheMouseAimsTowardThePointerAndArtazsToggleShowsTheStick) {
    Peer& a = AddPeer("A");
    StartMatch(4, 1, {{&a, 3}});
    GameObject& me = *LocalHero();
    auto& artaz = *me.Get<ArtazControl>();
    // The aim stick waits behind the hook button on a touch screen.
    EXPECT_FALSE(Shown("ArtazControls/AimJoystick"));
    Tap("ArtazControls/HookButton");
    EXPECT_TRUE(Shown("ArtazControls/AimJoystick"));
    EXPECT_FALSE(Shown("ArtazControls/HookButton"));

    // The mouse held on the field up and to the right of the hero: the stick reads as pulled the
    // other way, so the throw goes toward the pointer.
    Frames(60);  // the follow camera settles on the hero
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    Vec2 at = cam->WorldToScreenPoint(me.Position2D() + Vec2{3, 3});
    InputSystem::Get()->PointerDown(kMousePointer, at);
    Frames(2);
    Vec2 aim = artaz.AimValue();
    EXPECT_NEAR(aim.x, -0.707f, 0.05f);
    EXPECT_NEAR(aim.y, -0.707f, 0.05f);
    EXPECT_FALSE(me.Get<MpCharMovement>()->canControl) << "aiming";
    EXPECT_NEAR(std::cos(artaz.hookAngle * kDeg2Rad), 0.707f, 0.05f) << "thrown up and to the right";
    EXPECT_NEAR(std::sin(artaz.hookAngle * kDeg2Rad), 0.707f, 0.05f);
    InputSystem::Get()->PointerUp(kMousePointer);
    Frames(2);
    // A press on a control is not an aim.
    Rect r = CanvasRectOf(Object("MatchCanvas/LeaveButton"));
    View view;
    view.screenSize = Screen::Size();
    InputSystem::Get()->PointerDown(kMousePointer, view.CanvasToScreen({r.x + 5, r.y + 5}));
    Frames(2);
    EXPECT_EQ(artaz.AimValue().LengthSquared(), 0);
    InputSystem::Get()->PointerUp(kMousePointer);
    Frames(2);
}

}  // namespace
}  // namespace hf::test
