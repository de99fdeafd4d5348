/*
 * Runs the room service in memory, with one event queue per client in place of a socket. A
 * transport's Send calls straight into the service, whose replies come back through State as the
 * outbox and wait in the receivers' queues until they poll. The transports and the network share
 * one State, so a transport keeps the service alive even after the network object is gone.
 */
#include "platform/net/memory_room_network.h"

#include <deque>
#include <map>

namespace hf {

struct MemoryRoomNetwork::State : rooms::Outbox {
    explicit State(net::NetRegistry registry, rooms::ServiceLimits limits)
        : service(std::move(registry), *this, limits) {}

    void Send(std::span<const rooms::ClientId> to, uint8_t channel, const net::Bytes& bytes) override {
        for (rooms::ClientId id : to) {
            // A recipient whose connection has ended has no open inbox and is skipped.
            auto it = inboxes.find(id);
            if (it != inboxes.end()) it->second.push_back(TransportEvent::Received(channel, bytes));
        }
    }
    void Drop(rooms::ClientId client, const std::string&) override { End(client, DisconnectCause::Dropped); }
    void End(rooms::ClientId client, DisconnectCause cause) {
        auto it = inboxes.find(client);
        if (it == inboxes.end()) return;
        it->second.push_back(TransportEvent::Disconnected(cause));
        // The queue moves with its unread events, so the client still reads what arrived earlier
        // and then Disconnected as the last event.
        closed[client] = std::move(it->second);
        inboxes.erase(it);
    }

    rooms::RoomService service;
    std::map<rooms::ClientId, std::deque<TransportEvent>> inboxes;  // open connections
    std::map<rooms::ClientId, std::deque<TransportEvent>> closed;   // what a closed one has yet to read
    rooms::ClientId nextId = 1;
    double now = 0;
};

namespace {

class MemoryTransport : public ClientTransport {
public:
    explicit MemoryTransport(std::shared_ptr<MemoryRoomNetwork::State> s) : s_(std::move(s)) {}
    ~MemoryTransport() override { Close(); }

    bool Open() override {
        id_ = s_->nextId++;
        // The inbox must exist before the service hears of the client, or anything it sends during
        // Connect would be lost. Queuing Connected first also keeps it ahead of those messages.
        s_->inboxes[id_].push_back(TransportEvent::Connected());
        s_->service.Connect(id_);
        return true;
    }
    void Send(uint8_t channel, const net::Bytes& bytes) override {
        if (!s_->inboxes.count(id_)) return;
        s_->service.Receive(id_, channel, bytes.data(), bytes.size(), s_->now);
    }
    void Poll(std::vector<TransportEvent>& out) override {
        for (auto* box : {&s_->inboxes, &s_->closed}) {
            auto it = box->find(id_);
            if (it == box->end()) continue;
            for (auto& e : it->second) out.push_back(std::move(e));
            it->second.clear();
            // A closed queue is read once and then removed, while an open one is only emptied.
            if (box == &s_->closed) box->erase(it);
        }
    }
    void Close() override {
        // Repeated closes, and closing before Open, do nothing: ids start at 1, so the initial 0
        // matches no inbox. The destructor relies on this.
        if (!s_->inboxes.count(id_)) return;
        s_->service.Disconnect(id_);
        s_->End(id_, DisconnectCause::ByClient);
    }

private:
    std::shared_ptr<MemoryRoomNetwork::State> s_;
    rooms::ClientId id_ = 0;
};

}  // namespace

MemoryRoomNetwork::MemoryRoomNetwork(net::NetRegistry registry, rooms::ServiceLimits limits)
    : state_(std::make_shared<State>(std::move(registry), limits)) {}

MemoryRoomNetwork::~MemoryRoomNetwork() = default;

std::unique_ptr<ClientTransport> MemoryRoomNetwork::NewTransport() {
    return std::make_unique<MemoryTransport>(state_);
}

std::unique_ptr<NetClient> MemoryRoomNetwork::NewClient(const std::string& nickname, const std::string& gameVersion) {
    auto client = std::make_unique<NetClient>(NewTransport());
    client->SetNickName(nickname);
    client->SetGameVersion(gameVersion);
    return client;
}

void MemoryRoomNetwork::Advance(double seconds) {
    // Time moves only here; each Send passes the current value to the service.
    state_->now += seconds;
}

const rooms::RoomService& MemoryRoomNetwork::Service() const {
    return state_->service;
}

void MemoryRoomNetwork::CutOff(PlayerId player) {
    // The service forgets the player first, then the player's own queue ends with Timeout, which
    // its next poll reads.
    state_->service.Disconnect(player);
    state_->End(player, DisconnectCause::Timeout);
}

}  // namespace hf
