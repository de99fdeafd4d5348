// Room flags set one after the other in the same frame: the second builds on the first, so a
// master that closes and then hides its room ends with a room that is both.
#include "platform/net/install_net.h"
#include "platform/net/memory_room_network.h"
#include "tests/net/net_test_support.h"
#include "tests/support/test_engine.h"

namespace hf::test {
namespace {

class NetFlagsTest : public EngineTest {
protected:
    NetFlagsTest() { net = &InstallNet(engine, network.NewTransport()); }
    MemoryRoomNetwork network;
    NetService* net = nullptr;
};

TEST_F(NetFlagsTest, ClosingAndHidingInOneFrameDoesBoth) {
    Peer watcher{network.NewClient("Watcher"), {}};
    net->SetGameVersion("1.0.04");
    net->ConnectUsingSettings();
    Step(2);
    net->CreateRoom("Arena", {});
    Step(2);
    watcher->Connect();
    watcher.Pump();
    watcher.Pump();
    ASSERT_TRUE(watcher->IsConnected());
    watcher->JoinRoom("Arena");
    watcher.Pump();
    Step(2);
    watcher.Pump();
    net->SetRoomOpen(false);
    net->SetRoomVisible(false);
    Step(2);
    watcher.Pump();
    ASSERT_NE(watcher->Room(), nullptr);
    EXPECT_FALSE(watcher->Room()->isOpen);
    EXPECT_FALSE(watcher->Room()->isVisible);
    EXPECT_FALSE(net->CurrentRoom()->isOpen);
    EXPECT_FALSE(net->CurrentRoom()->isVisible);
    // And back again, one at a time across frames.
    net->SetRoomOpen(true);
    Step(2);
    net->SetRoomVisible(true);
    Step(2);
    EXPECT_TRUE(net->CurrentRoom()->isOpen);
    EXPECT_TRUE(net->CurrentRoom()->isVisible);
}

}  // namespace
}  // namespace hf::test
