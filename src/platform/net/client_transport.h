#pragma once
// How a NetClient reaches the service: over ENet, or straight into an in-memory service core
// (the fake for the game's tests). Polling hands over what arrived; nothing is called back.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/net/net_types.h"
#include "platform/net/protocol/codec.h"
#include "platform/net/protocol/limits.h"

namespace hf {

struct TransportEvent {
    enum class Kind { Connected, Received, Disconnected } kind = Kind::Received;
    uint8_t channel = 0;
    net::Bytes bytes;
    DisconnectCause cause = DisconnectCause::None;  // Disconnected: the transport's view

    static TransportEvent Connected() { return Make(Kind::Connected); }
    static TransportEvent Received(uint8_t channel, net::Bytes bytes) {
        TransportEvent e = Make(Kind::Received);
        e.channel = channel;
        e.bytes = std::move(bytes);
        return e;
    }
    static TransportEvent Disconnected(DisconnectCause cause) {
        TransportEvent e = Make(Kind::Disconnected);
        e.cause = cause;
        return e;
    }

private:
    static TransportEvent Make(Kind kind) {
        TransportEvent e;
        e.kind = kind;
        return e;
    }
};

class ClientTransport {
public:
    virtual ~ClientTransport() = default;
    // Starts connecting; false when it cannot even start (a Disconnected event follows either way).
    virtual bool Open() = 0;
    virtual void Send(uint8_t channel, const net::Bytes& bytes) = 0;
    // Moves what arrived since the last poll to `out`.
    virtual void Poll(std::vector<TransportEvent>& out) = 0;
    // Ends the connection; a Disconnected event with ByClient follows.
    virtual void Close() = 0;
};

// An ENet client connection to host:port.
std::unique_ptr<ClientTransport> MakeEnetTransport(const NetSettings& settings);

}  // namespace hf
