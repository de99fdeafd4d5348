#pragma once
// Adds the room-service client to an engine. The game calls it once at start with the address
// from --server (empty: host in-process); tests hand it a transport of a MemoryRoomNetwork.
#include <memory>
#include <string>

#include "platform/net/net_service.h"

namespace hf {

class Engine;

NetService& InstallNet(Engine& engine, NetSettings settings, net::NetRegistry registry = net::DefaultRegistry());
NetService& InstallNet(Engine& engine, std::unique_ptr<ClientTransport> transport);

}  // namespace hf
