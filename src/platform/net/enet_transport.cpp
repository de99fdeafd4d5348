// The ENet client: one host with one peer, the service. ENet's size limits are ours.
#include <enet/enet.h>

#include "platform/net/client_transport.h"
#include "platform/net/protocol/limits.h"
#include "server/room_host.h"

namespace hf {

namespace {

class EnetTransport : public ClientTransport {
public:
    explicit EnetTransport(const NetSettings& s) : settings_(s) {}
    // A connected peer has its goodbye sent at once, because the host that would send it later is
    // destroyed next. An attempt still unanswered is dropped without a message.
    ~EnetTransport() override {
        if (peer_ && connected_)
            enet_peer_disconnect_now(peer_, net::kDisconnectByClient);
        else if (peer_)
            enet_peer_reset(peer_);
        if (host_) enet_host_destroy(host_);
    }

    bool Open() override {
        if (!rooms::EnsureEnet()) return Fail();
        host_ = enet_host_create(nullptr, 1, net::kChannelCount, 0, 0);
        if (!host_) return Fail();
        host_->maximumPacketSize = net::kMaxPacketBytes;
        host_->maximumWaitingData = net::kMaxWaitingBytes;
        ENetAddress address{};
        if (enet_address_set_host(&address, settings_.host.c_str()) != 0) return Fail();
        address.port = settings_.port;
        // This only begins the handshake: true from Open means an attempt is under way, and
        // connected_ stays false until Poll sees the CONNECT event. Until then Send discards what
        // it is given.
        peer_ = enet_host_connect(host_, &address, net::kChannelCount, 0);
        if (!peer_) return Fail();
        enet_peer_timeout(peer_, 0, settings_.timeoutMinMs, settings_.timeoutMaxMs);
        // A connection attempt that nobody answers ends after the connect timeout.
        connectStartMs_ = enet_time_get();
        return true;
    }

    void Send(uint8_t channel, const net::Bytes& bytes) override {
        if (!peer_ || !connected_) return;
        // Flags of 0 mean unreliable but sequenced: a lost transform is not resent, and one
        // overtaken by a newer one is dropped. Other channels are resent until acknowledged.
        uint32_t flags = channel == net::kTransformChannel ? 0 : ENET_PACKET_FLAG_RELIABLE;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        // ENet takes the packet over only when the send succeeds, so a refused one must be freed
        // here.
        if (packet && enet_peer_send(peer_, channel, packet) != 0) enet_packet_destroy(packet);
    }

    void Poll(std::vector<TransportEvent>& out) override {
        // Events queued by Open and Close go out ahead of the host check, so a failed Open is
        // reported even when no host was created.
        for (auto& e : pending_) out.push_back(std::move(e));
        pending_.clear();
        if (!host_) return;
        ENetEvent event;
        // A timeout of 0 takes what is ready without blocking the caller.
        while (host_ && enet_host_service(host_, &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    connected_ = true;
                    out.push_back(TransportEvent::Connected());
                    break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    net::Bytes bytes(event.packet->data, event.packet->data + event.packet->dataLength);
                    enet_packet_destroy(event.packet);
                    out.push_back(TransportEvent::Received(event.channelID, std::move(bytes)));
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT:
                    // CauseOf reads connected_ before Ended clears it; that flag tells a failed
                    // attempt from a lost connection.
                    out.push_back(Ended(CauseOf(event.data)));
                    peer_ = nullptr;
                    break;
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        // Unsigned subtraction stays right when the millisecond counter wraps: a start of
        // 4294967290 and a current time of 10 give 16.
        if (peer_ && !connected_ && enet_time_get() - connectStartMs_ > settings_.connectTimeoutMs) {
            enet_peer_reset(peer_);
            peer_ = nullptr;
            out.push_back(Ended(DisconnectCause::CannotConnect));
        }
        if (host_) enet_host_flush(host_);
    }

    void Close() override {
        if (!peer_) return;
        if (connected_) {
            enet_peer_disconnect_now(peer_, net::kDisconnectByClient);  // sends the goodbye at once
        } else {
            enet_peer_reset(peer_);
        }
        peer_ = nullptr;
        // Neither ENet call above raises a disconnect event for this side, so the end is queued
        // here and the next Poll delivers it.
        pending_.push_back(Ended(DisconnectCause::ByClient));
    }

private:
    // Before the handshake completes, every code means the service could not be reached.
    // Afterwards an unlisted code counts as a timeout.
    DisconnectCause CauseOf(uint32_t code) const {
        if (!connected_) return DisconnectCause::CannotConnect;
        switch (code) {
            case net::kDisconnectDropped:
                return DisconnectCause::Dropped;
            case net::kDisconnectShutdown:
                return DisconnectCause::ServerShutdown;
            case net::kDisconnectByClient:
                return DisconnectCause::ByClient;
            default:
                return DisconnectCause::Timeout;
        }
    }
    TransportEvent Ended(DisconnectCause cause) {
        connected_ = false;
        return TransportEvent::Disconnected(cause);
    }
    bool Fail() {
        pending_.push_back(Ended(DisconnectCause::CannotConnect));
        return false;
    }

    NetSettings settings_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    uint32_t connectStartMs_ = 0;
    std::vector<TransportEvent> pending_;
};

}  // namespace

std::unique_ptr<ClientTransport> MakeEnetTransport(const NetSettings& settings) {
    return std::make_unique<EnetTransport>(settings);
}

}  // namespace hf
