#pragma once
// The engine's client of the room service (an EngineModule that outlives scenes). It offers the
// operations the game needs — connect, lobby, rooms, properties, remote calls, level loads,
// network objects — and reports what happens through NetCallbacks.
//
// Timing: what arrives is delivered at the start of a frame (the input phase), never inside a
// call; each event first updates the local room state and then runs the callbacks. While a
// level loads, delivery waits until the new scene is built and its creation hooks have run, so
// the new scene's objects hear everything that came after the load and nothing before it.
//
// Without a server address the service runs in-process (the same core on a local port), so
// two games on one machine or a LAN can meet with nothing else running.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/net_client.h"
#include "platform/net/network_view.h"
#include "platform/net/protocol/registry.h"

namespace hf {

class GameObject;
namespace rooms {
class BackgroundRoomHost;
}

class NetService : public EngineModule {
public:
    // Connects to settings.host, or hosts in-process with `registry` when it is empty.
    NetService(NetSettings settings, net::NetRegistry registry = net::DefaultRegistry());
    // Connects through the given transport (the in-memory fake of the tests).
    explicit NetService(std::unique_ptr<ClientTransport> transport);
    ~NetService() override;

    // --- connection and lobby ---
    // When set, members load the level the room's master loads.
    void SetAutomaticallySyncScene(bool on) { autoSyncScene_ = on; }
    bool AutomaticallySyncScene() const { return autoSyncScene_; }
    void SetNickName(const std::string& nickname) { client_->SetNickName(nickname); }
    const std::string& NickName() const { return client_->NickName(); }
    void SetGameVersion(const std::string& version) { client_->SetGameVersion(version); }
    const std::string& GameVersion() const { return client_->GameVersion(); }
    void ConnectUsingSettings();
    void Disconnect() { client_->Disconnect(); }
    bool IsConnected() const { return client_->IsConnected(); }
    bool InLobby() const { return client_->InLobby() && !client_->InRoom(); }
    void JoinLobby() { client_->JoinLobby(); }
    const std::vector<RoomInfo>& RoomList() const { return client_->RoomList(); }

    // --- rooms ---
    void CreateRoom(const std::string& name, const RoomOptions& options) { client_->CreateRoom(name, options); }
    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
        client_->JoinOrCreateRoom(name, options);
    }
    void JoinRoom(const std::string& name) { client_->JoinRoom(name); }
    void LeaveRoom() { client_->LeaveRoom(); }
    bool InRoom() const { return client_->InRoom(); }
    const RoomState* CurrentRoom() const { return client_->Room(); }
    PlayerId LocalId() const { return client_->LocalId(); }
    // The local player as the room knows it; outside a room, just the nickname.
    const NetPlayer& LocalPlayer() const;
    bool IsMasterClient() const { return client_->IsMasterClient(); }
    // Publishes the table; the local copy changes when the service reports it back.
    void SetLocalPlayerProperties(const PropertyTable& values) { client_->SetLocalProperties(values); }
    void SetRoomOpen(bool open);
    void SetRoomVisible(bool visible);
    // To every member, the sender included.
    void RemoteCallAll(const std::string& name, std::vector<NetArg> args) { client_->Call(name, std::move(args)); }
    // Master only: every member loads the level (with automatic scene sync).
    void LoadLevel(int buildIndex) { client_->LoadLevel(buildIndex); }

    // --- network objects ---
    // Builds the template here at once (its creation hooks run with a NetworkView already on it)
    // and asks the service to create it for everyone. Null outside a room or for an unknown
    // template; an object the service refuses is removed again.
    GameObject* Instantiate(const std::string& templateName, Vec3 position, Quat rotation = {});
    void RequestOwnership(NetworkView& view);

    void AddCallbacks(NetCallbacks* listener);
    void RemoveCallbacks(NetCallbacks* listener);

    // Poses of owned objects go out at most this often (seconds of real time).
    float sendInterval = 1.0f / 30.0f;

    NetClient& Client() { return *client_; }
    // The port of the rooms this game hosts, 0 when it hosts none.
    uint16_t HostedPort() const;
    // True while events wait for a level to finish loading.
    bool Holding() const;

    // EngineModule
    void PollInput() override;
    void EndFrame() override;
    void SceneUnloading(Scene& scene) override;
    void SceneBuilding(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;

private:
    friend class NetworkView;
    void ViewDestroyed(NetworkView& view);
    void Dispatch(const NetEvent& e);
    void OnObjectCreated(const NetEvent& e);
    void OnObjectDestroyed(const NetEvent& e);
    void OnRefused(const NetEvent& e);
    void LoadRoomLevel(int level);
    NetworkView* View(ObjectId id) const;
    template <class F>
    void Each(F&& f);

    std::unique_ptr<NetClient> client_;
    NetSettings settings_;
    net::NetRegistry registry_;
    std::unique_ptr<rooms::BackgroundRoomHost> host_;
    bool useSettings_ = false;
    bool autoSyncScene_ = false;
    bool holdForLevel_ = false;
    bool unloading_ = false;
    std::vector<NetCallbacks*> listeners_;
    bool listenersHaveHoles_ = false;
    std::map<ObjectId, Handle<NetworkView>> views_;
    std::deque<std::pair<uint32_t, Handle<NetworkView>>> pendingCreates_;  // in the order sent
    float sendClock_ = 0;
    mutable NetPlayer offlinePlayer_;
    // The room flags last asked for, until the service reports them: a second change in the
    // same frame builds on the first instead of on the flags as they were.
    std::optional<std::pair<bool, bool>> askedFlags_;
};

// The engine's NetService; there is one once InstallNet has run.
NetService& Net();

}  // namespace hf
