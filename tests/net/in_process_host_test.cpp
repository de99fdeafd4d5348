// A game started without a server hosts rooms itself on a local port; a second game on the
// machine finds the port taken and joins the first one's rooms.
#include "platform/net/install_net.h"
#include "server/room_host.h"
#include "tests/net/net_test_support.h"
#include "tests/support/test_engine.h"

namespace hf::test {
namespace {

// Runs the game's own network service inside a test engine, once as the host of its rooms and once
// as a client of a host already on the port. The game's side advances through engine.Frame, while
// a visitor is a bare client that the test must pump itself.
class InProcessHostTest : public EngineTest {
protected:
    NetService& Install(uint16_t hostPort) {
        NetSettings s;
        s.hostPort = hostPort;
        s.hostBind = "127.0.0.1";
        NetService& net = InstallNet(engine, s);
        net.SetGameVersion("1.0.04");
        net.SetNickName("Host");
        return net;
    }
    Peer Visitor(uint16_t port) {
        NetSettings s;
        s.host = "127.0.0.1";
        s.port = port;
        Peer p{std::make_unique<NetClient>(MakeEnetTransport(s)), {}};
        p->SetGameVersion("1.0.04");
        p->SetNickName("Visitor");
        p->Connect();
        return p;
    }
};

TEST_F(InProcessHostTest, AGameWithoutAServerHostsAndOthersJoinIt) {
    // Port 0 asks for whichever port is free, and HostedPort then tells the visitor where to
    // connect.
    NetService& net = Install(0);
    net.ConnectUsingSettings();
    // Read with no frame in between, so hosting has to be under way when ConnectUsingSettings
    // returns.
    ASSERT_NE(net.HostedPort(), 0);
    Peer visitor = Visitor(net.HostedPort());
    auto pump = [&] {
        engine.Frame(1 / 60.0f);
        visitor.Pump();
    };
    ASSERT_TRUE(WaitFor([&] { return net.IsConnected() && visitor->IsConnected(); }, pump))
        << net.IsConnected() << visitor->IsConnected();
    net.CreateRoom("Arena", {});
    ASSERT_TRUE(WaitFor([&] { return net.InRoom(); }, pump));
    visitor->JoinRoom("Arena");
    ASSERT_TRUE(WaitFor([&] { return net.CurrentRoom()->players.size() == 2; }, pump));
    // The creator comes first in the player list, so the visitor is at index 1.
    EXPECT_EQ(net.CurrentRoom()->players[1].nickname, "Visitor");
}

TEST_F(InProcessHostTest, WhenThePortIsTakenTheGameJoinsTheHostThere) {
    rooms::RoomHostConfig config;
    config.bindAddress = "127.0.0.1";
    config.port = 0;
    rooms::BackgroundRoomHost other(net::DefaultRegistry(), config);
    std::string error;
    // The other host must hold its port before the game tries to connect, or the game would take
    // the port itself.
    ASSERT_TRUE(other.Start(&error)) << error;

    NetService& net = Install(other.Port());
    net.ConnectUsingSettings();
    // HostedPort stays 0 when the game hosts nothing, so the connection awaited next can only be
    // to the other host.
    EXPECT_EQ(net.HostedPort(), 0) << "the port was taken";
    ASSERT_TRUE(WaitFor([&] { return net.IsConnected(); }, [&] { engine.Frame(1 / 60.0f); }));
}

}  // namespace
}  // namespace hf::test
