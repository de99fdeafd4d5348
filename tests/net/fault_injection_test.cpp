// Loss, repeats, delay and reordering between clients and the service (a seeded relay):
// reliable messages arrive exactly once and in order, poses never go back.
#include "platform/net/client_transport.h"
#include "server/room_host.h"
#include "tests/net/net_test_support.h"
#include "tests/net/udp_relay.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;

// A sender and a receiver talk to a room host running in the background, with a relay between them
// that drops and repeats some of the traffic. The sender numbers its calls and gives each pose the
// same number as its x, so loss, repeats and order can be read from the received values alone. One
// pump drives the relay and both clients, and the checks read the events gathered in each Peer.
net::NetRegistry CountingRegistry() {
    net::NetRegistry r = net::DefaultRegistry();
    r.calls.push_back({"Test_Count", {net::ArgType::Int}});
    return r;
}

rooms::RoomHostConfig QuickConfig() {
    rooms::RoomHostConfig c;
    c.bindAddress = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the real one is known only from Port() after
    // Start.
    c.port = 0;
    c.limits.callsPerSecond = c.limits.callBurst = 10000;  // this test counts, it does not pace
    return c;
}

TEST(FaultInjection, ReliableMessagesArriveOnceInOrderAndPosesNeverGoBack) {
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        rooms::BackgroundRoomHost host(CountingRegistry(), QuickConfig());
        std::string error;
        ASSERT_TRUE(host.Start(&error)) << error;
        UdpRelay relay(host.Port(), Faults{}, seed);
        NetSettings s;
        s.host = "127.0.0.1";
        // The clients are given the relay's port, not the host's; otherwise nothing would be
        // dropped or repeated.
        s.port = relay.Port();
        auto make = [&](const char* nick) {
            Peer p{std::make_unique<NetClient>(MakeEnetTransport(s)), {}};
            p->SetNickName(nick);
            p->SetGameVersion("1.0.04");
            p->Connect();
            return p;
        };
        Peer a = make("Sender");
        Peer b = make("Receiver");
        auto pump = [&] {
            relay.Pump();
            a.Pump();
            b.Pump();
        };
        ASSERT_TRUE(WaitFor([&] { return a->IsConnected() && b->IsConnected(); }, pump));
        a->CreateRoom("Arena", {});
        ASSERT_TRUE(WaitFor([&] { return a->InRoom(); }, pump));
        b->JoinRoom("Arena");
        ASSERT_TRUE(WaitFor([&] { return b->InRoom() && a->Room()->players.size() == 2; }, pump));
        a->CreateObject("Heroes/Dovizaz", {});
        ASSERT_TRUE(WaitFor([&] { return b->Room() && b->Room()->objects.size() == 1; }, pump));
        ObjectId id = b->Room()->objects.begin()->first;

        constexpr int kCalls = 300;
        for (int i = 0; i < kCalls; ++i) {
            a->Call("Test_Count", {int32_t(i)});
            a->MoveObject(id, {float(i), 0, 0});
            // Pumping on each tenth step leaves ten calls and ten poses to go out together, which
            // gives the relay bursts to disturb.
            if (i % 10 == 0) pump();
        }
        auto counted = [](const Peer& p) {
            std::vector<int> seen;
            for (auto& e : p.events)
                if (e.kind == K::RemoteCall && e.name == "Test_Count") seen.push_back(std::get<int32_t>(e.args[0]));
            return seen;
        };
        // At least kCalls, not exactly: a repeated call must not stall the wait, since the
        // comparison with 0 to 299 below reports it.
        ASSERT_TRUE(WaitFor([&] { return counted(b).size() >= kCalls && counted(a).size() >= kCalls; }, pump, 20));
        for (int i = 0; i < 50; ++i) pump();  // let any stray repeat arrive
        std::vector<int> expected(kCalls);
        for (int i = 0; i < kCalls; ++i) expected[i] = i;
        EXPECT_EQ(counted(b), expected);
        EXPECT_EQ(counted(a), expected) << "the sender hears its own calls too";

        float last = -1;
        int poses = 0;
        for (auto& e : b.events)
            if (e.kind == K::Transform) {
                // Strictly greater, so gaps pass but a repeat or an older pose does not: x of 0,
                // 4, 9 is accepted, 0, 4, 4 is not. The start of -1 lets the first pose, x = 0,
                // through.
                EXPECT_GT(e.object.pose.x, last);
                last = e.object.pose.x;
                ++poses;
            }
        EXPECT_GT(poses, 0);
        // Without real drops and repeats the checks above would prove nothing.
        EXPECT_GT(relay.Dropped(), 0u);
        EXPECT_GT(relay.Duplicated(), 0u);
    }
}

}  // namespace
}  // namespace hf::test
