/*
 * Puts the room service core on the network through ENet. Service turns connections, messages and
 * disconnections into calls on the core, and the core answers through Send and Drop, which
 * RoomHost implements as its outbox. The peers_ map and the client id stored in each peer's data
 * field tie the two sides together; an id that is not in peers_ counts as gone. Send only notes
 * peers that fall behind, and DropSlowPeers removes them later. BackgroundRoomHost runs the same
 * loop on a thread of its own.
 */
#include "server/room_host.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdlib>
#include <mutex>

#include "platform/net/protocol/limits.h"

namespace hf::rooms {

namespace {
// A steady clock never jumps when the system time is changed, so the times given to the core
// cannot run backwards.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
// A cleared data field reads as id 0, which no client has because numbering starts at 1.
ClientId IdOf(ENetPeer* peer) {
    return static_cast<ClientId>(reinterpret_cast<uintptr_t>(peer->data));
}
}  // namespace

// A failed first attempt is remembered: later calls return false without trying again.
bool EnsureEnet() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (ok) std::atexit(enet_deinitialize);
    });
    return ok;
}

// The core is built from config_.limits, so config_ must stay declared before core_ in the class.
RoomHost::RoomHost(net::NetRegistry registry, RoomHostConfig config)
    : config_(std::move(config)), core_(std::move(registry), *this, config_.limits) {}

RoomHost::~RoomHost() {
    Stop();
}

void RoomHost::Log(LogLevel level, const std::string& text) const {
    if (config_.log) config_.log(level, text);
}

bool RoomHost::Start(std::string* error) {
    if (!EnsureEnet()) {
        if (error) *error = "ENet could not start";
        return false;
    }
    ENetAddress address{};
    // Takes a numeric address only; a host name is refused rather than looked up.
    if (enet_address_set_host_ip(&address, config_.bindAddress.c_str()) != 0) {
        if (error) *error = "not an IP address: " + config_.bindAddress;
        return false;
    }
    address.port = config_.port;
    // The two zeros leave incoming and outgoing bandwidth unlimited.
    host_ = enet_host_create(&address, static_cast<size_t>(config_.maxClients), net::kChannelCount, 0, 0);
    if (!host_) {
        if (error)
            *error = "cannot listen on " + config_.bindAddress + ":" + std::to_string(config_.port) +
                     " (is the port in use?)";
        return false;
    }
    host_->maximumPacketSize = net::kMaxPacketBytes;
    host_->maximumWaitingData = net::kMaxWaitingBytes;
    host_->duplicatePeers = static_cast<size_t>(config_.peersPerAddress);
    ENetAddress bound{};
    // Reads the port back from the socket, because a configured 0 lets the system choose one.
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    startSeconds_ = SteadySeconds();
    return true;
}

void RoomHost::Service(uint32_t timeoutMs) {
    if (!host_) return;
    ENetEvent event;
    // Only this first call waits; the loop then takes the events already at hand with
    // enet_host_check_events, which does not block.
    int got = enet_host_service(host_, &event, timeoutMs);
    while (got > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                ClientId id = nextClient_++;
                event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
                enet_peer_timeout(event.peer, 0, config_.timeoutMinMs, config_.timeoutMaxMs);
                enet_peer_ping_interval(event.peer, config_.pingIntervalMs);
                if (!core_.Connect(id)) {
                    Log(LogLevel::Warning, "refusing a connection: the service is full");
                    // Disconnecting at once raises no later event for this peer, and the id was
                    // never entered in peers_, so nothing is left to undo.
                    enet_peer_disconnect_now(event.peer, net::kDisconnectDropped);
                    break;
                }
                peers_[id] = event.peer;
                Log(LogLevel::Debug, "client " + std::to_string(id) + " connected");
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                ClientId id = IdOf(event.peer);
                ++stats_.messagesIn;
                stats_.bytesIn += event.packet->dataLength;
                // Messages still arriving from a client that was dropped are counted and freed but
                // do not reach the core.
                if (peers_.count(id))
                    core_.Receive(id, event.channelID, event.packet->data, event.packet->dataLength,
                                  SteadySeconds() - startSeconds_);
                // ENet hands the packet over with the event, so it is freed here, after the core
                // has finished with its bytes.
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                ClientId id = IdOf(event.peer);
                // Drop has already erased the clients it removed, so the core hears only of
                // departures that began on the network side.
                if (peers_.erase(id)) {
                    Log(LogLevel::Debug, "client " + std::to_string(id) + " left or timed out");
                    core_.Disconnect(id);
                }
                event.peer->data = nullptr;
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        DropSlowPeers();
        got = enet_host_check_events(host_, &event);
    }
    // Sends the queued answers now instead of leaving them for the next call.
    enet_host_flush(host_);
}

ENetPeer* RoomHost::PeerOf(ClientId id) const {
    auto it = peers_.find(id);
    return it == peers_.end() ? nullptr : it->second;
}

void RoomHost::Send(std::span<const ClientId> to, uint8_t channel, const net::Bytes& bytes) {
    // Transforms may be lost, as newer ones follow; everything else is resent until it arrives.
    uint32_t flags = channel == net::kTransformChannel ? 0 : ENET_PACKET_FLAG_RELIABLE;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) return;
    for (ClientId id : to) {
        ENetPeer* peer = PeerOf(id);
        if (!peer) continue;
        // The peer is only noted here, because the core may be in the middle of its own work while
        // it sends.
        if (enet_list_size(&peer->outgoingCommands) > config_.maxQueuedCommands) {
            tooSlow_.push_back(id);
            continue;
        }
        if (enet_peer_send(peer, channel, packet) == 0) {
            ++stats_.messagesOut;
            stats_.bytesOut += bytes.size();
        }
    }
    // One packet is shared by all receivers, and ENet counts those that queued it. With a count of
    // zero nobody will free it, so it is freed here.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

// Outside any call into the core, which is what is sending when a peer turns out too slow.
void RoomHost::DropSlowPeers() {
    while (!tooSlow_.empty()) {
        ClientId id = tooSlow_.back();
        tooSlow_.pop_back();
        // An id can be noted several times before this runs; after the first pass it has no peer
        // and is skipped.
        if (!PeerOf(id)) continue;
        Log(LogLevel::Warning, "client " + std::to_string(id) + " fell too far behind; dropping it");
        // Drop deals only with the network side, so the core is told separately.
        core_.Disconnect(id);
        Drop(id, "too far behind");
    }
}

void RoomHost::Drop(ClientId client, const std::string& reason) {
    ENetPeer* peer = PeerOf(client);
    if (!peer) return;
    ++stats_.drops;
    Log(LogLevel::Info, "dropping client " + std::to_string(client) + ": " + reason);
    peers_.erase(client);
    // Clearing the id makes late events from this peer match no client. The disconnect below still
    // lets queued messages go out first.
    peer->data = nullptr;
    enet_peer_disconnect_later(peer, net::kDisconnectDropped);
}

void RoomHost::Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    if (!host_) return;
    for (auto& [id, peer] : peers_) enet_peer_disconnect(peer, net::kDisconnectShutdown);
    // A short wait for the goodbyes to be acknowledged, so clients hear why rather than time out.
    size_t waiting = peers_.size();
    ENetEvent event;
    for (int i = 0; i < 20 && waiting > 0; ++i)
        while (waiting > 0 && enet_host_service(host_, &event, 10) > 0)
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                --waiting;
            else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
    peers_.clear();
    enet_host_destroy(host_);
    host_ = nullptr;
}

BackgroundRoomHost::BackgroundRoomHost(net::NetRegistry registry, RoomHostConfig config)
    : host_(std::move(registry), std::move(config)) {}

BackgroundRoomHost::~BackgroundRoomHost() {
    Stop();
}

bool BackgroundRoomHost::Start(std::string* error) {
    // Binding happens on the caller's thread, so a failure is returned directly and no thread is
    // started.
    if (!host_.Start(error)) return false;
    stop_ = false;
    thread_ = std::thread([this] {
        while (!stop_) host_.Service(5);
        // The goodbyes are sent by the thread that ran the loop, so ENet is not used from two
        // threads at once.
        host_.Stop();
    });
    return true;
}

void BackgroundRoomHost::Stop() {
    // Covers a host that never started and one already stopped; after join the thread is no longer
    // joinable.
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
}

}  // namespace hf::rooms
