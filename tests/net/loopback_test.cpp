// The room service on a real loopback socket (port 0), with headless clients over ENet. Waits
// are on conditions with a time limit, never on frame counts.
#include "platform/net/client_transport.h"
#include "platform/net/protocol/registry.h"
#include "server/room_host.h"
#include "tests/net/net_test_support.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;

// Each test starts a room host on a free local port and drives clients against it from a single
// thread of control. Add connects a client and waits for it, and Wait pumps the clients until a
// condition holds or time runs out. A client listed in silent is no longer pumped once it is in a
// room, which is how a test makes it stop answering. Tests that need other limits start a host of
// their own.
class LoopbackTest : public ::testing::Test {
protected:
    LoopbackTest() : host(net::DefaultRegistry(), Config()) {
        std::string error;
        // EXPECT because gtest's ASSERT macros return from the function, which a constructor
        // doesn't allow.
        EXPECT_TRUE(host.Start(&error)) << error;
    }
    static rooms::RoomHostConfig Config() {
        rooms::RoomHostConfig c;
        c.bindAddress = "127.0.0.1";
        c.port = 0;
        c.timeoutMinMs = 500;  // quick, so a silent peer is noticed within the test
        c.timeoutMaxMs = 1500;
        c.pingIntervalMs = 50;
        return c;
    }
    NetSettings Settings() const {
        NetSettings s;
        s.host = "127.0.0.1";
        // Valid only after Start, since the configured port is 0.
        s.port = host.Port();
        s.connectTimeoutMs = 2000;
        return s;
    }
    Peer& Add(const std::string& nick) {
        auto client = std::make_unique<NetClient>(MakeEnetTransport(Settings()));
        client->SetNickName(nick);
        client->SetGameVersion("1.0.04");
        client->Connect();
        // Added before the wait below, because Wait pumps only the clients in peers. The
        // unique_ptr keeps the returned reference valid when later calls make the vector grow.
        peers.push_back(std::make_unique<Peer>(Peer{std::move(client), {}}));
        Peer& p = *peers.back();
        EXPECT_TRUE(Wait([&] { return p->IsConnected(); })) << nick << " did not connect";
        return p;
    }
    bool Wait(const std::function<bool()>& done, double seconds = 5) {
        return WaitFor(
            done,
            [&] {
                // A silent client is still pumped until it is in a room. From then on its own
                // state can't change, so InRoom stays true and it stays silent.
                for (auto& p : peers)
                    if (!p->client->InRoom() || !silent.count(p.get())) p->Pump();
            },
            seconds);
    }

    // Declared before peers, so it is destroyed after them and outlives its clients.
    rooms::BackgroundRoomHost host;
    std::vector<std::unique_ptr<Peer>> peers;
    std::set<Peer*> silent;  // peers the pump leaves alone
};

TEST_F(LoopbackTest, CreateJoinListPropertiesCallsObjectsAndMasterHandOver) {
    Peer& a = Add("Alpha");
    Peer& watcher = Add("Watcher");
    // The watcher never joins the room; it sees it only through the lobby's room list.
    watcher->JoinLobby();
    a->CreateRoom("Arena", {});
    ASSERT_TRUE(Wait([&] { return watcher->RoomList().size() == 1; }));
    EXPECT_EQ(watcher->RoomList()[0].name, "Arena");

    Peer& b = Add("Beta");
    b->JoinRoom("Arena");
    ASSERT_TRUE(Wait([&] { return a->InRoom() && a->Room()->players.size() == 2 && b->InRoom(); }));
    // A separate wait, because the list reaches the lobby on its own and may come later than the
    // players' view of the room.
    ASSERT_TRUE(Wait([&] { return !watcher->RoomList().empty() && watcher->RoomList()[0].playerCount == 2; }));

    b->SetLocalProperties({{"SelectedTeam", 1}, {"SelectedHero", 4}});
    // Waits on the other client's copy, so the value must have travelled through the service.
    ASSERT_TRUE(Wait([&] { return a->Room()->Find(b->LocalId())->Get("SelectedHero") == 4; }));
    EXPECT_EQ(b->LocalPlayer()->Get("SelectedTeam"), 1);

    b->Call("RPC_ChangeReadyState", {PlayerArg{b->LocalId()}, true});
    // The caller gets its own call back as well, so both sides count one.
    ASSERT_TRUE(Wait([&] { return a.Count(K::RemoteCall) == 1 && b.Count(K::RemoteCall) == 1; }));
    EXPECT_EQ(a.Last(K::RemoteCall)->player.nickname, "Beta");
    EXPECT_TRUE(std::get<bool>(a.Last(K::RemoteCall)->args[1]));

    b->CreateObject("Heroes/Artaz", {1, 2, 0});
    ASSERT_TRUE(Wait([&] { return a->Room()->objects.size() == 1; }));
    // Objects have the same id for every member, so the id read from one client's copy serves for
    // the move made by the other.
    ObjectId id = a->Room()->objects.begin()->first;
    b->MoveObject(id, {9, 2, 0});
    ASSERT_TRUE(Wait([&] { return a->Room()->objects.at(id).pose.x == 9; }));

    // The creator is the master, so its leaving must pass that role to the one player left.
    a->LeaveRoom();
    ASSERT_TRUE(Wait([&] { return b->IsMasterClient(); }));
    EXPECT_EQ(b.Last(K::MasterSwitched)->player.nickname, "Beta");
    EXPECT_EQ(b.Last(K::PlayerLeft)->player.nickname, "Alpha");
}

TEST_F(LoopbackTest, ASilentPeerTimesOutAndTheRoomMovesOn) {
    Peer& a = Add("Alpha");
    Peer& b = Add("Beta");
    a->CreateRoom("Arena", {});
    ASSERT_TRUE(Wait([&] { return a->InRoom(); }));
    b->JoinRoom("Arena");
    ASSERT_TRUE(Wait([&] { return a->InRoom() && a->Room()->players.size() == 2; }));
    // Inserted only now that both are in the room, since the steps above need this client to be
    // pumped.
    silent.insert(&a);  // the master stops answering, as a crashed game would
    // Eight seconds leaves ample room beyond the 1.5 second upper timeout set in Config.
    ASSERT_TRUE(Wait([&] { return b->IsMasterClient() && b->Room()->players.size() == 1; }, 8));
    EXPECT_EQ(b.Last(K::PlayerLeft)->player.nickname, "Alpha");
}

TEST(LoopbackQueues, APeerThatFallsTooFarBehindIsDroppedAndTheRoomGoesOn) {
    rooms::RoomHostConfig config;
    config.bindAddress = "127.0.0.1";
    config.port = 0;
    config.maxQueuedCommands = 256;  // a small queue, so the test needs few messages
    config.timeoutMinMs = 10000;     // and timeouts well beyond the test, so only the queue drops
    config.timeoutMaxMs = 20000;
    // Raised so that the flood of calls below isn't held back by the rate limits before it can
    // fill a queue.
    config.limits.callsPerSecond = config.limits.callBurst = 10000;
    rooms::BackgroundRoomHost host(net::DefaultRegistry(), config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    NetSettings s;
    s.host = "127.0.0.1";
    s.port = host.Port();
    auto make = [&](const char* nick) {
        Peer p{std::make_unique<NetClient>(MakeEnetTransport(s)), {}};
        p->SetNickName(nick);
        p->SetGameVersion("1.0.04");
        p->Connect();
        return p;
    };
    Peer talker = make("Talker");
    Peer sleeper = make("Sleeper");
    bool sleeping = false;
    auto pump = [&] {
        talker.Pump();
        // The sleeper has to be pumped while it connects and joins; the flag cuts it off
        // afterwards.
        if (!sleeping) sleeper.Pump();
    };
    ASSERT_TRUE(WaitFor([&] { return talker->IsConnected() && sleeper->IsConnected(); }, pump));
    talker->CreateRoom("Arena", {});
    ASSERT_TRUE(WaitFor([&] { return talker->InRoom(); }, pump));
    sleeper->JoinRoom("Arena");
    ASSERT_TRUE(WaitFor([&] { return talker->Room()->players.size() == 2 && sleeper->InRoom(); }, pump));
    sleeping = true;  // reads nothing, acknowledges nothing
    int sent = 0;
    auto start = std::chrono::steady_clock::now();
    // A flow the talker keeps up with however slow the machine: it never has more than a
    // quarter of a queue of its own calls unanswered, while the sleeper's queue only grows.
    const int inFlight = int(config.maxQueuedCommands / 4);
    ASSERT_TRUE(WaitFor(
        [&] {
            // Tops up to 64 unanswered calls, a quarter of 256. The talker's own calls come back
            // as events, so with 64 sent and 10 returned, 54 are open and 10 more go out. Each one
            // also adds to what waits for the sleeper.
            while (sent - int(talker.Count(K::RemoteCall)) < inFlight)
                talker->Call("RPC_ChangeReadyState", {PlayerArg{talker->LocalId()}, bool(sent++ % 2)});
            // Also ends if the talker itself falls out of the room, so that the check below
            // reports this at once instead of the wait running its full time.
            return !talker->InRoom() || talker->Room()->players.size() == 1;
        },
        pump, 9));
    ASSERT_TRUE(talker->InRoom()) << "the talker kept up and stays";
    // Less than the 10 second minimum timeout has passed, so silence alone can't explain the
    // sleeper's removal.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(config.timeoutMinMs))
        << "dropped for its queue, before any timeout";
    EXPECT_TRUE(talker->IsConnected());
    EXPECT_EQ(talker.Last(K::PlayerLeft)->player.nickname, "Sleeper");
}

TEST_F(LoopbackTest, OneAddressGetsOnlyItsShareOfPlaces) {
    rooms::RoomHostConfig config = Config();
    config.peersPerAddress = 2;
    // A second host, so that the limit of two places applies to these clients alone. They reuse
    // the fixture's settings with only the port and the connect timeout changed.
    rooms::BackgroundRoomHost small(net::DefaultRegistry(), config);
    std::string error;
    ASSERT_TRUE(small.Start(&error)) << error;
    NetSettings s = Settings();
    s.port = small.Port();
    s.connectTimeoutMs = 500;
    std::vector<Peer> three;
    for (int i = 0; i < 3; ++i) {
        three.push_back({std::make_unique<NetClient>(MakeEnetTransport(s)), {}});
        three.back()->SetGameVersion("1.0.04");
        three.back()->Connect();
    }
    auto pump = [&] {
        for (auto& p : three) p.Pump();
    };
    // The clients connect in order, so the third is the one left without a place. All three are
    // pumped, so the first two must also hold their connections meanwhile.
    ASSERT_TRUE(WaitFor([&] { return three[2].Count(K::Disconnected) == 1; }, pump));
    EXPECT_TRUE(three[0]->IsConnected());
    EXPECT_TRUE(three[1]->IsConnected());
}

TEST_F(LoopbackTest, AnotherProtocolVersionIsRefusedWithItsReason) {
    // A bare transport instead of a NetClient, so that the test can write the Hello itself and put
    // a different version in it.
    std::unique_ptr<ClientTransport> raw = MakeEnetTransport(Settings());
    raw->Open();
    std::vector<TransportEvent> seen;
    std::string reason;
    bool ended = false;
    // The result isn't used here, as ended is checked after the wait.
    WaitFor([&] { return ended; },
            [&] {
                std::vector<TransportEvent> got;
                raw->Poll(got);
                for (auto& e : got) {
                    if (e.kind == TransportEvent::Kind::Connected)
                        raw->Send(net::kReliableChannel,
                                  net::Encode(net::Hello{net::kProtocolVersion + 7, "1.0.04", "Old"}));
                    // The refusal comes as an ordinary message ahead of the disconnect, so the
                    // reason is already stored when ended becomes true.
                    if (e.kind == TransportEvent::Kind::Received)
                        if (auto m = net::Decode(e.bytes); m && std::holds_alternative<net::Farewell>(*m))
                            reason = std::get<net::Farewell>(*m).reason;
                    if (e.kind == TransportEvent::Kind::Disconnected) {
                        ended = true;
                        // The transport reports only that the link was dropped; the explanation is
                        // in the Farewell text.
                        EXPECT_EQ(e.cause, DisconnectCause::Dropped);
                    }
                }
            });
    EXPECT_TRUE(ended);
    EXPECT_NE(reason.find("protocol version"), std::string::npos) << reason;
}

TEST_F(LoopbackTest, NoServiceAtTheAddressEndsInCannotConnect) {
    NetSettings s = Settings();
    s.port = 1;  // nothing listens there
    s.connectTimeoutMs = 300;
    auto client = std::make_unique<NetClient>(MakeEnetTransport(s));
    client->Connect();
    // Put into peers by hand, because Add expects its client to connect. Wait then pumps it like
    // the others.
    peers.push_back(std::make_unique<Peer>(Peer{std::move(client), {}}));
    Peer& p = *peers.back();
    ASSERT_TRUE(Wait([&] { return p.Count(K::Disconnected) == 1; }));
    EXPECT_EQ(p.Last(K::Disconnected)->cause, DisconnectCause::CannotConnect);
}

TEST_F(LoopbackTest, StoppingTheServiceTellsItsClients) {
    Peer& a = Add("Alpha");
    host.Stop();
    // The client must still be pumped after the host has stopped, or it would not read the notice.
    ASSERT_TRUE(Wait([&] { return a.Count(K::Disconnected) == 1; }));
    // The cause tells an orderly stop apart from a lost connection.
    EXPECT_EQ(a.Last(K::Disconnected)->cause, DisconnectCause::ServerShutdown);
}

}  // namespace
}  // namespace hf::test
