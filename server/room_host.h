#pragma once
// The room service on the network: an ENet host that feeds the service core and carries its
// answers. `hordefall-rooms` runs one; the game runs one in-process when no server is given.
// ENet's limits are set to ours (its defaults would let one peer buffer 32 MiB), a peer whose
// queue of unsent messages grows past a bound is dropped, and silent peers time out.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/room_service.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace hf::rooms {

enum class LogLevel { Error, Warning, Info, Debug };

struct RoomHostConfig {
    std::string bindAddress = "0.0.0.0";
    uint16_t port = 27750;  // 0 picks a free one; Port() tells which
    int maxClients = 512;
    // Connections from one IP address, so one machine cannot take every place (a LAN party
    // behind one router still fits).
    int peersPerAddress = 64;
    // A peer that acknowledges nothing for this long is gone (ENet's minimum and maximum).
    uint32_t timeoutMinMs = 3000;
    uint32_t timeoutMaxMs = 10000;
    uint32_t pingIntervalMs = 500;
    // Commands queued for one peer before it counts as too slow to keep.
    size_t maxQueuedCommands = 4096;
    ServiceLimits limits;
    std::function<void(LogLevel, const std::string&)> log;  // may be empty
};

// ENet's process-wide set-up, done once however many hosts and clients there are.
bool EnsureEnet();

struct HostStats {
    uint64_t messagesIn = 0, messagesOut = 0, bytesIn = 0, bytesOut = 0, drops = 0;
};

class RoomHost : private Outbox {
public:
    RoomHost(net::NetRegistry registry, RoomHostConfig config);
    ~RoomHost() override;
    RoomHost(const RoomHost&) = delete;
    RoomHost& operator=(const RoomHost&) = delete;

    // Binds the socket; false with a reason when it cannot (the port is taken, say).
    bool Start(std::string* error);
    uint16_t Port() const { return port_; }
    // Handles what arrived, waiting up to timeoutMs for the first event, and sends the answers.
    void Service(uint32_t timeoutMs);
    // Says goodbye to every peer and closes the socket.
    void Stop();

    RoomService& Core() { return core_; }
    const HostStats& Stats() const { return stats_; }

private:
    void Send(std::span<const ClientId> to, uint8_t channel, const net::Bytes& bytes) override;
    void Drop(ClientId client, const std::string& reason) override;
    void Log(LogLevel level, const std::string& text) const;
    ENetPeer* PeerOf(ClientId id) const;
    void DropSlowPeers();

    RoomHostConfig config_;
    RoomService core_;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    ClientId nextClient_ = 1;
    std::map<ClientId, ENetPeer*> peers_;
    std::vector<ClientId> tooSlow_;
    HostStats stats_;
    double startSeconds_ = 0;
};

// A RoomHost on a thread of its own: the in-process host and the tests' server. The core is
// touched only by that thread.
class BackgroundRoomHost {
public:
    BackgroundRoomHost(net::NetRegistry registry, RoomHostConfig config);
    ~BackgroundRoomHost();
    bool Start(std::string* error);
    void Stop();
    uint16_t Port() const { return host_.Port(); }
    bool Running() const { return thread_.joinable(); }

private:
    RoomHost host_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace hf::rooms
