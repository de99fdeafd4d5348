// The lobby and the roster with up to six players: rooms, teams, heroes, ready, the start, and
// the faults the roster mends (forged ready calls, stale team counts, crossing team changes).
#include <fstream>
#include <sstream>

#include "multiplayer/game_settings.h"
#include "multiplayer/room_listings_menu.h"
#include "multiplayer/rooms_canvases.h"
#include "tests/multiplayer/mp_fixture.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;

TEST(GameSettings, VersionNicknameAndTemplatePaths) {
    Engine engine;
    GameSettings s;
    EXPECT_EQ(s.GameVersion(), "1.0.04");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string nick = s.NickName();
        ASSERT_EQ(nick.rfind("DovizazinBabasi", 0), 0u) << nick;
        int suffix = std::stoi(nick.substr(15));
        EXPECT_GE(suffix, 0);
        EXPECT_LE(suffix, 9998);
        seen.insert(nick);
    }
    EXPECT_GT(seen.size(), 1u) << "a new number at every read";

    struct Case {
        const char* asset;
        const char* path;
    } cases[] = {
        {"Game/Resources/Heroes/Mira.dat", "Heroes/Mira"},
        {"game/RESOURCES/Attacks/Hook.prefab", "Attacks/Hook"},
        {"Assets/Heroes/Mira.dat", ""},
        {"Resources/x.y/Arrow", "x.y/Arrow"},
        {"Resources", ""},
    };
    for (auto& c : cases) EXPECT_EQ(NetworkedTemplate::ResourcePath(c.asset), c.path) << c.asset;

    MasterManager& game = MasterManager::Game();
    ASSERT_NE(MasterManager::Settings(), nullptr);
    EXPECT_EQ(game.NetworkInstantiate("NotListed", {}, {}), nullptr);
}

TEST_F(MpTest, RoomListRowsJoinAndAFullRoomSaysSo) {
    Peer& host = AddPeer("Host");
    host->CreateRoom("Arena", {});
    Peer& tiny = AddPeer("Tiny");
    RoomOptions one;
    one.maxPlayers = 1;
    tiny->CreateRoom("Solo", one);
    OpenLobby();
    auto* list = engine.ActiveScene().FindComponent<RoomListingsMenu>();
    ASSERT_TRUE(Until([&] { return list->listings.size() == 2; }));
    // The same room reported again gets no second row; a room without a row is removed quietly.
    list->OnRoomListUpdate({{"Arena", 1, 6, false}, {"Nowhere", 0, 6, true}});
    ASSERT_EQ(list->listings.size(), 2u);
    EXPECT_EQ(list->listings[0]->text->text, "6,Arena");
    EXPECT_EQ(list->listings[1]->text->text, "1,Solo");

    // The full room: the join fails, is shown and logged; the panel stays.
    std::string logPath = ::testing::TempDir() + "/mp_lobby.log";
    std::remove(logPath.c_str());
    Log::SetFile(logPath);
    list->listings[1]->OnClick_Button();
    Frames(3);
    Log::SetFile("");
    EXPECT_FALSE(net->InRoom());
    EXPECT_TRUE(Shown("Lobby/Panels/CreateOrJoin/RoomsPanel/Failure"));
    EXPECT_EQ(Object("Lobby/Panels/CreateOrJoin/RoomsPanel/Failure").Get<Text>()->text, "That room is full.");
    std::stringstream log;
    log << std::ifstream(logPath).rdbuf();
    EXPECT_NE(log.str().find("Joining the room failed... "), std::string::npos) << log.str();

    // A press on the other row joins it: the current-room panel shows both members.
    Tap(list->listings[0]->Object());
    ASSERT_TRUE(Until([&] { return net->InRoom(); }));
    Frames(2);
    EXPECT_TRUE(Shown("Lobby/Panels/CurrentRoom"));
    EXPECT_FALSE(Shown("Lobby/Panels/CreateOrJoin"));
    EXPECT_TRUE(list->listings.empty());
    ASSERT_NE(Roster(), nullptr);
    EXPECT_EQ(Roster()->listings.size(), 2u);
    EXPECT_NE(RowOf(host->LocalId()), nullptr);
    EXPECT_NE(RowOf(net->LocalId()), nullptr);
}

TEST_F(MpTest, CreatingATakenNameJoinsThatRoom) {
    Peer& host = AddPeer("Host");
    host->CreateRoom("Arena", {});
    CreateRoom("Arena");
    EXPECT_EQ(net->CurrentRoom()->players.size(), 2u);
    EXPECT_FALSE(net->IsMasterClient());
}

TEST_F(MpTest, TeamsOfThreeCountFromCurrentPropertiesAndFreeALeaversPlace) {
    CreateRoom();
    std::vector<Peer*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(&AddPeer("P" + std::to_string(i)));
        PeerJoins(*five.back());
    }
    EXPECT_EQ(Roster()->listings.size(), 6u);
    for (int i = 0; i < 3; ++i) PeerSets(*five[size_t(i)], {{mp::kSelectedTeam, 1}, {mp::kSelectedHero, i + 1}});
    EXPECT_EQ(Roster()->team1PlayerCount, 3);
    EXPECT_FALSE(TeamButtonOn(1));
    EXPECT_TRUE(TeamButtonOn(2));
    EXPECT_EQ(RowOf((*five[0])->LocalId())->backgroundImage->color, Color::Bytes(180, 0, 0, 255));
    for (int hero = 1; hero <= 3; ++hero) EXPECT_FALSE(HeroButtonOn(hero)) << hero;
    EXPECT_TRUE(HeroButtonOn(4));

    // The same report again counts once; a change of team moves one place.
    PeerSets(*five[0], {{mp::kSelectedTeam, 1}, {mp::kSelectedHero, 1}});
    EXPECT_EQ(Roster()->team1PlayerCount, 3);
    PeerSets(*five[0], {{mp::kSelectedTeam, 2}, {mp::kChangedTeamFrom, 1}});
    EXPECT_EQ(Roster()->team1PlayerCount, 2);
    EXPECT_EQ(Roster()->team2PlayerCount, 1);
    EXPECT_TRUE(TeamButtonOn(1));
    EXPECT_EQ(RowOf((*five[0])->LocalId())->backgroundImage->color, Color::Bytes(0, 0, 180, 255));

    // A member who vanishes (no goodbye, no cleared properties) frees its place and hero at once.
    PeerSets(*five[3], {{mp::kSelectedTeam, 1}});
    EXPECT_FALSE(TeamButtonOn(1));
    network.CutOff((*five[1])->LocalId());
    Frames(3);
    EXPECT_EQ(Roster()->listings.size(), 5u);
    EXPECT_EQ(Roster()->team1PlayerCount, 2);
    EXPECT_TRUE(TeamButtonOn(1));
    EXPECT_TRUE(HeroButtonOn(2)) << "the leaver's hero is free again";
    EXPECT_FALSE(HeroButtonOn(3));
}

TEST_F(MpTest, ARefusedTeamChangePutsTheRosterBack) {
    CreateRoom();
    std::vector<Peer*> peersIn;
    for (int i = 0; i < 3; ++i) {
        peersIn.push_back(&AddPeer("P" + std::to_string(i)));
        PeerJoins(*peersIn.back());
    }
    PeerSets(*peersIn[0], {{mp::kSelectedTeam, 1}});
    PeerSets(*peersIn[1], {{mp::kSelectedTeam, 1}});
    EXPECT_TRUE(TeamButtonOn(1)) << "2 of 3";
    // Both see a free place; the service takes the request it hears first.
    (*peersIn[2])->SetLocalProperties({{mp::kSelectedTeam, 1}});
    Roster()->ChangeTeam(1);
    Frames(3);
    EXPECT_EQ((*peersIn[2])->LocalPlayer()->Get(mp::kSelectedTeam), 1);
    EXPECT_EQ(net->LocalPlayer().Get(mp::kSelectedTeam), 0);
    EXPECT_EQ(Roster()->myTeam, 0);
    EXPECT_EQ(Roster()->team1PlayerCount, 3);
    EXPECT_FALSE(TeamButtonOn(1));
    EXPECT_EQ(Roster()->myCustomProperties.count(mp::kSelectedTeam), 0u);
    // The other team is still open to it.
    Roster()->ChangeTeam(2);
    Frames(3);
    EXPECT_EQ(net->LocalPlayer().Get(mp::kSelectedTeam), 2);
    EXPECT_EQ(Roster()->team2PlayerCount, 1);
}

TEST_F(MpTest, HeroChoiceLockAndReadyCallsChangeOnlyTheirSender) {
    CreateRoom();
    Peer& a = AddPeer("A");
    Peer& b = AddPeer("B");
    PeerJoins(a);
    PeerJoins(b);
    PlayerListingsMenu& roster = *Roster();

    // The local player picks Mira; A locks Mira first: the unlocked pick is cleared.
    Tap(std::string(kControls) + "Hero3");
    EXPECT_EQ(roster.selectedHero, 3);
    EXPECT_TRUE(Shown(std::string(kControls) + "Hero3/Picked"));
    EXPECT_FALSE(Shown(std::string(kControls) + "Hero1/Picked"));
    EXPECT_TRUE(ButtonAt(std::string(kControls) + "ReadyButton").interactable);
    PeerReady(a, 3, 1);
    EXPECT_EQ(roster.selectedHero, 0);
    EXPECT_FALSE(ButtonAt(std::string(kControls) + "ReadyButton").interactable);
    EXPECT_FALSE(HeroButtonOn(3));
    EXPECT_TRUE(RowOf(a->LocalId())->ready);
    EXPECT_TRUE(RowOf(a->LocalId())->readyMark->ActiveSelf());
    EXPECT_EQ(RowOf(a->LocalId())->heroImage->sprite, "hero/mira/idle");
    EXPECT_FALSE(RowOf(b->LocalId())->ready);

    // A call naming somebody else is refused by the service...
    b->Call(mp::kReadyCall, {PlayerArg{net->LocalId()}, true});
    Frames(3);
    ASSERT_NE(b.Last(K::RequestRefused), nullptr);
    EXPECT_EQ(b.Last(K::RequestRefused)->code, int(net::RefusalCode::NotYourPlayer));
    // ...and one that reached the roster anyway would change only its sender's row.
    NetPlayer sender;
    sender.id = b->LocalId();
    roster.OnRemoteCall(mp::kReadyCall, sender, {PlayerArg{a->LocalId()}, false});
    EXPECT_TRUE(RowOf(a->LocalId())->ready);
    EXPECT_FALSE(RowOf(b->LocalId())->ready);
    roster.OnRemoteCall(mp::kReadyCall, sender, {PlayerArg{b->LocalId()}, true});
    EXPECT_TRUE(RowOf(b->LocalId())->ready);

    // The local lock: "Locked", published, and its own report clears the pick.
    Tap(std::string(kControls) + "Hero1");
    Tap(std::string(kControls) + "ReadyButton");
    Frames(2);
    EXPECT_TRUE(roster.ready);
    EXPECT_EQ(roster.lockedHero, 1);
    EXPECT_EQ(Object(std::string(kControls) + "ReadyButton/Label").Get<Text>()->text, "Locked");
    EXPECT_EQ(net->LocalPlayer().Get(mp::kSelectedHero), 1);
    EXPECT_FALSE(HeroButtonOn(1));
    ASSERT_NE(a.Last(K::RemoteCall), nullptr);
    EXPECT_EQ(a.Last(K::RemoteCall)->player.id, net->LocalId());
}

TEST_F(MpTest, PeerValuesOutOfRangeAreIgnored) {
    CreateRoom();
    Peer& a = AddPeer("A");
    PeerJoins(a);
    PlayerListingsMenu& roster = *Roster();
    // The service refuses them...
    a->SetLocalProperties({{mp::kSelectedHero, 9}});
    Frames(2);
    EXPECT_EQ(a.Last(K::RequestRefused)->code, int(net::RefusalCode::OutOfRange));
    // ...and a client that met them anyway indexes nothing with them.
    NetPlayer forged = *net->CurrentRoom()->Find(a->LocalId());
    forged.properties = {{mp::kSelectedHero, 99}, {mp::kSelectedTeam, -7}};
    roster.selectedHero = 0;
    roster.OnPlayerPropertiesUpdate(forged, forged.properties);
    PlayerListing& row = *RowOf(a->LocalId());
    Color before = row.backgroundImage->color;
    std::string picture = row.heroImage->sprite;
    row.OnPlayerPropertiesUpdate(forged, forged.properties);
    EXPECT_EQ(row.backgroundImage->color, before);
    EXPECT_EQ(row.heroImage->sprite, picture);
    for (int hero = 1; hero <= 5; ++hero) EXPECT_TRUE(HeroButtonOn(hero));
    roster.OnClick_SelectHero(42);
    EXPECT_EQ(roster.selectedHero, 0);
}

TEST_F(MpTest, LeavingPublishesClearedChoicesAndTheMastersLeavingEmptiesTheRoom) {
    Peer& host = AddPeer("Host");
    host->CreateRoom("Arena", {});
    host.Pump();
    OpenLobby();
    net->JoinRoom("Arena");
    ASSERT_TRUE(Until([&] { return Roster() != nullptr; }));
    Roster()->ChangeTeam(2);
    Roster()->OnClick_SelectHero(4);
    Roster()->OnClick_ReadyUp();
    Frames(3);
    const NetPlayer* me = host->Room()->Find(net->LocalId());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->Get(mp::kSelectedHero), 4);

    // The master goes: the others leave too, and their hero buttons are all free again.
    host->LeaveRoom();
    ASSERT_TRUE(Until([&] { return !net->InRoom(); }));
    Frames(3);
    EXPECT_TRUE(Shown("Lobby/Panels/CreateOrJoin"));
    EXPECT_FALSE(Shown("Lobby/Panels/CurrentRoom"));
    EXPECT_EQ(net->CurrentRoom(), nullptr);
}

TEST_F(MpTest, LeavingARoomClearsTheChoicesBeforeGoing) {
    CreateRoom();
    Peer& a = AddPeer("A");
    PeerJoins(a);
    Roster()->ChangeTeam(1);
    Roster()->OnClick_SelectHero(2);
    Roster()->OnClick_ReadyUp();
    Frames(3);
    Tap(std::string(kControls) + "LeaveButton");
    ASSERT_TRUE(Until([&] { return !net->InRoom(); }));
    // What A saw last of the leaver: its choices cleared, the last ones kept.
    const NetEvent* left = a.Last(K::PlayerLeft);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->player.Get(mp::kSelectedHero), 0);
    EXPECT_EQ(left->player.Get(mp::kSelectedTeam), 0);
    EXPECT_EQ(left->player.Get(mp::kLastSelectedHero), 2);
    EXPECT_EQ(left->player.Get(mp::kLastSelectedTeam), 1);
    EXPECT_TRUE(a->IsMasterClient());
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

TEST_F(MpTest, TheMainMenuOpensTheLobbyAndTheLobbyGoesBack) {
    engine.LoadSceneNow(mp::kMenuScene);
    Frames(2);
    Tap("Top/MultiplayerButton");
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kLobbyScene; }, 10));
    ASSERT_TRUE(Until([&] { return net->IsConnected() && net->InLobby(); }));
    EXPECT_EQ(Object("Lobby/TopBar/Title").Get<Text>()->text, "Multiplayer");
    Tap("Lobby/TopBar/BackButton");
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kMenuScene; }, 10));
    // Back again: still connected, straight into the lobby.
    Tap("Top/MultiplayerButton");
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kLobbyScene && net->InLobby(); }, 30));
}

}  // namespace
}  // namespace hf::test
