// NetClient against the in-memory service: events come only when asked for, each one after
// the local state has taken it in.
#include "platform/net/memory_room_network.h"
#include "tests/net/net_test_support.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;

// Every test gets its own in-memory service. The peers are locals of the test body, so they are
// gone before the fixture destroys the network they came from.
class NetClientTest : public ::testing::Test {
protected:
    // Hands back a peer that has finished its handshake, with Connected already in its event list.
    // Both pumps are needed because a request and its answer take separate polls. The check is an
    // EXPECT because gtest's ASSERT macros need a function that returns void.
    Peer Make(const std::string& nick, const std::string& version = "1.0.04") {
        Peer p{network.NewClient(nick, version), {}};
        p->Connect();
        p.Pump();  // the hello goes out
        p.Pump();  // the welcome comes in
        EXPECT_TRUE(p->IsConnected());
        return p;
    }
    // Polls once per peer in the order given. A peer left out keeps its old state and its waiting
    // events.
    void PumpAll(std::initializer_list<Peer*> peers) {
        for (Peer* p : peers) p->Pump();
    }
    MemoryRoomNetwork network;
};

TEST_F(NetClientTest, NothingHappensInsideACallAndStateLeadsEachEvent) {
    Peer a = Make("Alpha");
    a->JoinLobby();
    a->CreateRoom("Arena", {});
    EXPECT_FALSE(a->InRoom()) << "the answer waits for the next poll";
    EXPECT_TRUE(a.events.back().kind == K::Connected);
    a->Poll();
    std::optional<NetEvent> e;
    std::vector<K> kinds;
    // Events are drawn by hand instead of through Pump, so the client's state can be checked at
    // the moment one is handed out.
    while ((e = a->NextEvent())) {
        kinds.push_back(e->kind);
        if (e->kind == K::JoinedRoom) {
            ASSERT_TRUE(a->InRoom()) << "the room is there when its event is handed out";
            EXPECT_TRUE(a->IsMasterClient());
            EXPECT_EQ(a->LocalPlayer()->nickname, "Alpha");
        }
    }
    EXPECT_EQ(kinds, (std::vector<K>{K::LobbyJoined, K::RoomCreated, K::JoinedRoom}));
}

TEST_F(NetClientTest, PlayersPropertiesAndTheLeaversLastTable) {
    Peer a = Make("Alpha");
    Peer b = Make("Beta");
    a->CreateRoom("Arena", {});
    a.Pump();
    b->JoinRoom("Arena");
    PumpAll({&a, &b});
    ASSERT_TRUE(b->InRoom());
    EXPECT_EQ(b->Room()->players.size(), 2u);
    EXPECT_EQ(a.Last(K::PlayerEntered)->player.nickname, "Beta");

    b->SetLocalProperties({{"SelectedTeam", 2}, {"LastSelectedHero", 3}});
    EXPECT_TRUE(b->LocalPlayer()->properties.empty()) << "the local copy follows the service's report";
    PumpAll({&a, &b});
    EXPECT_EQ(b->LocalPlayer()->Get("SelectedTeam"), 2);
    // Last points into a's event vector, which the next Pump may reallocate. The pointer is read
    // before then, and the leave below looks up a new one.
    const NetEvent* seen = a.Last(K::PropertiesUpdate);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->player.Get("LastSelectedHero"), 3);
    EXPECT_EQ(a->Room()->Find(b->LocalId())->Get("SelectedTeam"), 2);

    b->LeaveRoom();
    PumpAll({&a, &b});
    const NetEvent* left = a.Last(K::PlayerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->player.Get("LastSelectedHero"), 3) << "the leaver's table comes with the event";
    EXPECT_EQ(a->Room()->players.size(), 1u);
    EXPECT_FALSE(b->InRoom());
    EXPECT_EQ(b.Last(K::RoomListUpdate), nullptr) << "b never joined the lobby";
}

TEST_F(NetClientTest, TheRoomListFollowsTheLobbyAndOnlyTheSameGameVersion) {
    Peer watcher = Make("Watcher");
    Peer old = Make("Old", "1.0.03");
    Peer host = Make("Host");
    watcher->JoinLobby();
    old->JoinLobby();
    host->CreateRoom("Arena", {4, true, true});
    // The watcher is polled before the host, so the list must already hold the room without the
    // host polling again.
    PumpAll({&watcher, &old, &host});
    ASSERT_EQ(watcher->RoomList().size(), 1u);
    EXPECT_EQ(watcher->RoomList()[0].maxPlayers, 4);
    EXPECT_TRUE(old->RoomList().empty());
    host->SetRoomFlags(false, false);
    PumpAll({&watcher, &host});
    EXPECT_TRUE(watcher->RoomList().empty());
    ASSERT_TRUE(watcher.Last(K::RoomListUpdate));
    // Hiding the room reaches the watcher as an entry marked removed, while the list kept by the
    // client simply loses it.
    EXPECT_TRUE(watcher.Last(K::RoomListUpdate)->rooms.at(0).removedFromList);
    EXPECT_FALSE(host->Room()->isOpen);
}

TEST_F(NetClientTest, ObjectsOwnershipAndPosesThatNeverGoBack) {
    Peer a = Make("Alpha");
    Peer b = Make("Beta");
    a->CreateRoom("Arena", {});
    a.Pump();
    b->JoinRoom("Arena");
    PumpAll({&a, &b});
    // The token links this call to the later ObjectCreated event. The object's id is read from
    // that event.
    uint32_t token = a->CreateObject("Attacks/ArtazHookTeam1", {1, 1, 0});
    PumpAll({&a, &b});
    const NetEvent* mine = a.Last(K::ObjectCreated);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->token, token);
    ObjectId id = mine->object.id;
    EXPECT_EQ(b.Last(K::ObjectCreated)->token, 0u) << "a token means something to its creator only";

    // Three moves before one poll must arrive as three Transform events, in order, so the pose
    // ends at 4 and intermediate poses are not merged away.
    for (float x : {2.f, 3.f, 4.f}) a->MoveObject(id, {x, 0, 0});
    PumpAll({&a, &b});
    EXPECT_EQ(b->Room()->objects.at(id).pose.x, 4);
    EXPECT_EQ(b.Count(K::Transform), 3u);

    b->TakeOwnership(id);
    PumpAll({&a, &b});
    EXPECT_EQ(a->Room()->objects.at(id).owner, b->LocalId());
    EXPECT_EQ(a.Last(K::OwnerChanged)->previousOwner, a->LocalId());

    // A late joiner sees what is there as creations of their own.
    Peer c = Make("Gamma");
    c->JoinRoom("Arena");
    c.Pump();
    // The late joiner gets one creation carrying the current owner b, not the creator a, so the
    // earlier ownership change is not replayed.
    EXPECT_EQ(c.Count(K::ObjectCreated), 1u);
    EXPECT_EQ(c->Room()->objects.at(id).owner, b->LocalId());

    // b owns the object by now, yet it still goes when a leaves: its lifetime follows the creator,
    // not the owner.
    a->LeaveRoom();
    PumpAll({&a, &b, &c});
    EXPECT_EQ(b.Last(K::ObjectDestroyed)->object.id, id) << "the creator's objects go with it";
    EXPECT_TRUE(c->Room()->objects.empty());
    EXPECT_TRUE(c->IsMasterClient() == false && b->IsMasterClient());
}

TEST_F(NetClientTest, ATimeoutReachesTheOthersAsALeaveAndTheClientAsADisconnect) {
    Peer a = Make("Alpha");
    Peer b = Make("Beta");
    a->CreateRoom("Arena", {});
    a.Pump();
    b->JoinRoom("Arena");
    PumpAll({&a, &b});
    // The cut is keyed by player id. a learns of it as a Disconnected event at its next poll,
    // while b sees the master role pass to itself exactly once.
    network.CutOff(a->LocalId());
    PumpAll({&a, &b});
    EXPECT_EQ(a.Last(K::Disconnected)->cause, DisconnectCause::Timeout);
    EXPECT_FALSE(a->InRoom());
    EXPECT_FALSE(a->IsConnected());
    EXPECT_TRUE(b->IsMasterClient());
    EXPECT_EQ(b.Count(K::MasterSwitched), 1u);
}

}  // namespace
}  // namespace hf::test
