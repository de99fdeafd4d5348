#pragma once
// The room service itself, without sockets: a transport reports connections, messages and
// disconnections, and the service answers through an Outbox. It is the authority: the sender of
// a message is the connection it came on, and every request is checked against the registry and
// the limits before anything changes. A refused request is answered to its sender and changes
// nothing; a malformed message drops its sender, which then leaves its room as on a disconnect.
//
//   RoomService service(net::DefaultRegistry(), outbox);
//   service.Connect(7);
//   service.Receive(7, net::kReliableChannel, bytes.data(), bytes.size(), now);
//   service.Disconnect(7);
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/net/protocol/codec.h"
#include "platform/net/protocol/limits.h"
#include "platform/net/protocol/registry.h"
#include "server/room_state.h"

namespace hf::rooms {

using ClientId = net::PlayerId;  // the transport's id of a connection, never reused; also its player id

struct ServiceLimits {
    int maxClients = 4096;
    int maxRooms = 2048;
    // Requests other than remote calls, creations and poses (which have their own caps): rooms,
    // the lobby, properties, flags. Each may reach a whole room or the whole lobby.
    double requestsPerSecond = 30, requestBurst = 60;
    double callsPerSecond = 20, callBurst = 40;
    double createsPerSecond = 8, createBurst = 16;
    double movesPerSecond = 240, moveBurst = 480;
    int objectsPerClient = 32;
    int objectsPerRoom = 128;
};

class Outbox {
public:
    virtual ~Outbox() = default;
    // The same bytes to each listed client.
    virtual void Send(std::span<const ClientId> to, uint8_t channel, const net::Bytes& bytes) = 0;
    // Ends a connection after what was sent to it so far; the service has already forgotten it.
    virtual void Drop(ClientId client, const std::string& reason) = 0;
};

class RoomService {
public:
    RoomService(net::NetRegistry registry, Outbox& outbox, ServiceLimits limits = {});
    ~RoomService();

    // False when the id is in use or the service is full (the transport then drops the peer).
    bool Connect(ClientId id);
    // `now` is in seconds on any steady clock; it paces the rate caps.
    void Receive(ClientId id, uint8_t channel, const uint8_t* data, size_t size, double now);
    void Disconnect(ClientId id);

    // For tests, benchmarks and the fuzzer.
    size_t ClientCount() const { return clients_.size(); }
    size_t RoomCount() const { return rooms_.size(); }
    const Room* FindRoom(const std::string& gameVersion, const std::string& name) const;
    const Client* FindClient(ClientId id) const;
    // Empty when every invariant holds, otherwise the first one broken.
    std::string CheckInvariants() const;
    // Every client, room and object as text, to compare states before and after a request.
    std::string Dump() const;
    const net::NetRegistry& Registry() const { return registry_; }

private:
    using RoomKey = std::pair<std::string, std::string>;  // game version, name

    void Handle(Client& c, net::Message& m, uint8_t channel, double now);
    void OnHello(Client& c, const net::Hello& m);
    void OnJoinLobby(Client& c);
    void OnCreateRoom(Client& c, const net::CreateRoom& m);
    void OnJoinRoom(Client& c, const std::string& name, bool answerAsCreate);
    void OnLeaveRoom(Client& c);
    void OnSetProperties(Client& c, const net::SetProperties& m);
    void OnSetRoomFlags(Client& c, const net::SetRoomFlags& m);
    void OnCall(Client& c, net::CallRequest& m, double now);
    void OnLoadLevel(Client& c, const net::LoadLevelRequest& m);
    void OnCreateObject(Client& c, const net::CreateObject& m, double now);
    void OnMoveObject(Client& c, const net::MoveObject& m, double now);
    void OnDestroyObject(Client& c, const net::DestroyObject& m);
    void OnTakeOwnership(Client& c, const net::TakeOwnership& m);

    void EnterRoom(Client& c, Room& room);
    void LeaveCurrentRoom(Client& c);
    void Kick(Client& c, const std::string& reason);

    void SendTo(const Client& c, const net::Message& m, uint8_t channel = net::kReliableChannel);
    void SendToRoom(const Room& room, const net::Message& m, uint8_t channel = net::kReliableChannel,
                    PlayerId except = 0);
    void Refuse(const Client& c, uint8_t request, net::RefusalCode code, std::string reason);
    void SendRoomList(const Client& c);
    void UpdateListing(Room& room, bool deleted = false);
    net::Joined Snapshot(const Room& room) const;
    Client* Get(PlayerId id);

    net::NetRegistry registry_;
    Outbox& outbox_;
    ServiceLimits limits_;
    std::map<ClientId, std::unique_ptr<Client>> clients_;
    std::map<RoomKey, Room> rooms_;
    ObjectId nextObjectId_ = 1;
    std::vector<ClientId> scratch_;  // recipients of one send
};

}  // namespace hf::rooms
