#pragma once
// The fake room service for the game's tests: the real service core in memory, no sockets.
// Every client made from it (the game's NetService and any remote players a test drives through
// NetClient) meets the same rules as on the network; messages go across at the sender's call
// and arrive at the receiver's next poll.
//
//   MemoryRoomNetwork network;
//   InstallNet(engine, network.NewTransport());          // the game under test
//   auto rival = network.NewClient("Rival");             // a remote player
//   rival->Connect(); ... rival->Poll(); rival->NextEvent();
#include <memory>
#include <string>

#include "platform/net/client_transport.h"
#include "platform/net/net_client.h"
#include "platform/net/protocol/registry.h"
#include "server/room_service.h"

namespace hf {

class MemoryRoomNetwork {
public:
    explicit MemoryRoomNetwork(net::NetRegistry registry = net::DefaultRegistry(), rooms::ServiceLimits limits = {});
    ~MemoryRoomNetwork();

    std::unique_ptr<ClientTransport> NewTransport();
    // A client with nickname and the game's version, not yet connected.
    std::unique_ptr<NetClient> NewClient(const std::string& nickname, const std::string& gameVersion = "1.0.04");

    // The service's clock for its rate caps, in seconds; tests move it on.
    void Advance(double seconds);
    const rooms::RoomService& Service() const;
    // Cuts a client off as a timeout would.
    void CutOff(PlayerId player);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace hf
