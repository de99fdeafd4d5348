/*
 * Joins the room client to the engine: it hands network events to listeners and keeps networked
 * scene objects in step with the room's. PollInput takes events from the client and passes them to
 * Dispatch, which updates the views and then calls the listeners; EndFrame sends the poses of
 * objects this player owns. An object made here waits in pendingCreates_ until the service answers
 * with its id, and from then on it is found through views_. Events are held back while a level
 * loads, so that objects meant for the new scene are not built in the old one.
 */
#include "platform/net/net_service.h"

#include <algorithm>
#include <cassert>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "server/room_host.h"

namespace hf {

namespace {
Pose PoseOf(const Transform& t) {
    Vec3 p = t.Position();
    Quat q = t.Rotation();
    return {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
}
void ApplyPose(Transform& t, const Pose& p) {
    t.SetPosition({p.x, p.y, p.z});
    // Quat takes w first, while Pose keeps it last.
    t.SetRotation(Quat{p.qw, p.qx, p.qy, p.qz});
}
}  // namespace

// Needs a NetService among the engine's modules; calling it earlier trips the assert.
NetService& Net() {
    NetService* s = Engine::Get().FindModule<NetService>();
    assert(s && "InstallNet has not run");
    return *s;
}

NetService::NetService(NetSettings settings, net::NetRegistry registry)
    : settings_(std::move(settings)), registry_(std::move(registry)), useSettings_(true) {
    NetSettings connect = settings_;
    // An empty host means this game is to host the rooms itself, so the client is pointed at this
    // machine. The client exists from the start, which lets the nickname and version be set before
    // connecting.
    if (connect.host.empty()) connect.host = "127.0.0.1", connect.port = settings_.hostPort;
    client_ = std::make_unique<NetClient>(MakeEnetTransport(connect));
}

NetService::NetService(std::unique_ptr<ClientTransport> transport)
    : client_(std::make_unique<NetClient>(std::move(transport))) {}

NetService::~NetService() {
    client_.reset();  // says goodbye before the in-process host stops
    host_.reset();
}

// Starts an in-process host first when no host address is set, then connects in every case. A
// failure to host is not an error for the caller: the client still tries the configured port. A
// host that is already running is kept, so connecting again after a disconnect does not start a
// second one.
void NetService::ConnectUsingSettings() {
    if (useSettings_ && settings_.host.empty() && !host_) {
        rooms::RoomHostConfig config;
        config.bindAddress = settings_.hostBind;
        config.port = settings_.hostPort;
        config.log = [](rooms::LogLevel level, const std::string& text) {
            if (level <= rooms::LogLevel::Warning) Log::Warn("room host: ", text);
        };
        auto host = std::make_unique<rooms::BackgroundRoomHost>(registry_, config);
        std::string error;
        if (host->Start(&error)) {
            Log::Info("hosting rooms in this game on port ", host->Port());
            host_ = std::move(host);
            if (settings_.hostPort == 0) {  // the port became known only now
                NetSettings connect = settings_;
                connect.host = "127.0.0.1";
                connect.port = host_->Port();
                // The first client was built for port 0 and cannot reach the host, so a new one
                // takes its place. The nickname and version were stored in the old client and have
                // to be carried over.
                auto client = std::make_unique<NetClient>(MakeEnetTransport(connect));
                client->SetNickName(client_->NickName());
                client->SetGameVersion(client_->GameVersion());
                client_ = std::move(client);
            }
        } else {
            // Most often another game on this machine hosts already: join that one.
            Log::Info("not hosting rooms (", error, "); joining the host on port ", settings_.hostPort);
        }
    }
    client_->Connect();
}

uint16_t NetService::HostedPort() const {
    return host_ ? host_->Port() : 0;
}

const NetPlayer& NetService::LocalPlayer() const {
    if (const NetPlayer* p = client_->LocalPlayer()) return *p;
    offlinePlayer_.id = client_->LocalId();
    offlinePlayer_.nickname = client_->NickName();
    offlinePlayer_.isLocal = true;
    return offlinePlayer_;
}

// The service takes both flags together, so the one not being changed must be filled in.
// askedFlags_ remembers the last pair asked for but not yet confirmed. In an open, visible room,
// SetRoomOpen(false) sends (false, true); a SetRoomVisible(false) right after it builds on that
// and sends (false, false). Using the room's old flags would send (true, false) and open the room
// again.
void NetService::SetRoomOpen(bool open) {
    const RoomState* r = CurrentRoom();
    if (!r) return;
    bool visible = askedFlags_ ? askedFlags_->second : r->isVisible;
    askedFlags_ = {open, visible};
    client_->SetRoomFlags(open, visible);
}

void NetService::SetRoomVisible(bool visible) {
    const RoomState* r = CurrentRoom();
    if (!r) return;
    bool open = askedFlags_ ? askedFlags_->first : r->isOpen;
    askedFlags_ = {open, visible};
    client_->SetRoomFlags(open, visible);
}

// Builds the object at once, without waiting for the service. Until the answer comes its viewId is
// 0, so its pose is not sent and it cannot be found by id. Returns null outside a room or when the
// scene gives no object.
GameObject* NetService::Instantiate(const std::string& templateName, Vec3 position, Quat rotation) {
    if (!InRoom()) {
        Log::Warn("cannot create '", templateName, "' over the network outside a room");
        return nullptr;
    }
    Scene& scene = Engine::Get().ActiveScene();
    scene.BeginBuild();  // the view goes on before the template's creation hooks run
    GameObject* object = scene.Instantiate(templateName, position, rotation);
    if (object) {
        NetworkView& view = object->Add<NetworkView>();
        view.service_ = this;
        view.owner = view.creator = LocalId();
        view.templateName = templateName;
        view.token_ = client_->CreateObject(templateName, PoseOf(object->transform));
        // Appended in the order the requests are sent; OnObjectCreated and OnRefused rely on that
        // order to find the right entry. The handle allows for the object being destroyed before
        // the answer arrives.
        pendingCreates_.emplace_back(view.token_, Handle<NetworkView>(view));
    }
    // Runs even when no object was made, so that BeginBuild is matched.
    scene.EndBuild();
    return object;
}

// Only asks: the owner field changes when the OwnerChanged event arrives. An object still waiting
// for its id, or already ours, is left alone.
void NetService::RequestOwnership(NetworkView& view) {
    if (view.viewId != 0 && !view.IsMine()) client_->TakeOwnership(view.viewId);
}

// Adding the same listener twice has no effect, so it still hears each event once.
void NetService::AddCallbacks(NetCallbacks* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void NetService::RemoveCallbacks(NetCallbacks* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    *it = nullptr;  // the list may be being walked
    // Tells PollInput to close the gaps once no dispatch is walking the list.
    listenersHaveHoles_ = true;
}

// Listeners added during a dispatch hear from the next event on.
template <class F>
void NetService::Each(F&& f) {
    // The count is taken once and entries are reached by index, because a listener may add another
    // during the call and make the vector move its storage. A removed listener leaves a null,
    // which is skipped, so it hears nothing more even within the same event.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i)
        if (NetCallbacks* l = listeners_[i]) f(*l);
}

// True from the moment a room level is requested until SceneLoaded, and also during any other
// scene load.
bool NetService::Holding() const {
    return holdForLevel_ || (Engine::Exists() && Engine::Get().IsLoadingScene());
}

void NetService::PollInput() {
    client_->Poll();
    // Asked again before every event, since the one just dispatched may have started a level load.
    // Later events then stay in the client's queue, and its state stays at the same point.
    while (!Holding()) {
        std::optional<NetEvent> e = client_->NextEvent();
        if (!e) break;
        Dispatch(*e);
    }
    if (listenersHaveHoles_) {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
        listenersHaveHoles_ = false;
    }
}

void NetService::EndFrame() {
    sendClock_ += Engine::Get().time.unscaledDeltaTime;
    // The clock restarts from 0 and does not carry the excess. With an interval of 0.1 s and
    // frames of 0.03 s it reaches 0.12 and sends on every fourth frame. Outside a room it goes on
    // growing, so the first send after joining need not wait a full interval.
    if (sendClock_ >= sendInterval && InRoom()) {
        sendClock_ = 0;
        for (auto& [id, handle] : views_) {
            NetworkView* view = handle.Get();
            if (!view || !view->IsMine() || !view->syncTransform) continue;
            Pose pose = PoseOf(view->Object().transform);
            // An object at rest costs no traffic. sentOnce_ makes sure the first pose goes out
            // even if it equals the default in lastSent_.
            if (view->sentOnce_ && pose == view->lastSent_) continue;
            client_->MoveObject(id, pose);
            view->lastSent_ = pose;
            view->sentOnce_ = true;
        }
    }
    client_->Poll();  // sends what this frame queued; what arrived waits for the next frame's start
}

// From here until SceneBuilding, views that end do so with the scene, and ViewDestroyed must not
// ask the service to destroy their objects.
void NetService::SceneUnloading(Scene&) {
    unloading_ = true;
}

void NetService::SceneBuilding(Scene&) {
    unloading_ = false;
    // The entries belong to the scene that ended. An answer to a creation still on its way will
    // find no entry, and OnObjectCreated then has the service destroy that object.
    views_.clear();
    pendingCreates_.clear();
}

void NetService::SceneLoaded(Scene&) {
    holdForLevel_ = false;
}

// Without automatic scene sync, or when the level is missing here, nothing is loaded and no hold
// is set, so events go on being dispatched in the current scene.
void NetService::LoadRoomLevel(int level) {
    if (!autoSyncScene_) return;
    Engine& engine = Engine::Get();
    if (!engine.HasScene(level)) {
        Log::Warn("the room loads level ", level, ", which this game does not have");
        return;
    }
    engine.LoadScene(level);
    // Bridges the time between asking for the load and its end, so the events that follow wait for
    // the new scene. SceneLoaded releases them.
    holdForLevel_ = true;
}

// Null both for an unknown id and for a view whose object is already gone.
NetworkView* NetService::View(ObjectId id) const {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : it->second.Get();
}

void NetService::ViewDestroyed(NetworkView& view) {
    view.service_ = nullptr;
    if (unloading_) return;        // the scene ends on every client alike
    if (view.viewId == 0) return;  // still pending: the creation's answer will undo it
    views_.erase(view.viewId);
    // Only the owner ends the object for everyone. When another client's copy is destroyed, just
    // that copy goes.
    if (view.owner == LocalId() && InRoom()) client_->DestroyObject(view.viewId);
}

void NetService::Dispatch(const NetEvent& e) {
    using K = NetEvent::Kind;
    switch (e.kind) {
        case K::Connected:
            Each([&](NetCallbacks& l) { l.OnConnectedToMaster(); });
            break;
        case K::Disconnected:
            if (!e.message.empty()) Log::Warn("room service: ", e.message);
            askedFlags_.reset();
            // The objects themselves stay in the scene; they are merely no longer reachable by id,
            // so their poses are not sent or updated.
            views_.clear();
            pendingCreates_.clear();
            Each([&](NetCallbacks& l) { l.OnDisconnected(e.cause); });
            break;
        case K::LobbyJoined:
            Each([&](NetCallbacks& l) { l.OnJoinedLobby(); });
            break;
        case K::RoomListUpdate:
            Each([&](NetCallbacks& l) { l.OnRoomListUpdate(e.rooms); });
            break;
        case K::RoomCreated:
            Each([&](NetCallbacks& l) { l.OnCreatedRoom(); });
            break;
        case K::CreateRoomFailed:
            Each([&](NetCallbacks& l) { l.OnCreateRoomFailed(e.code, e.message); });
            break;
        case K::JoinRoomFailed:
            Each([&](NetCallbacks& l) { l.OnJoinRoomFailed(e.code, e.message); });
            break;
        case K::JoinedRoom:
            askedFlags_.reset();
            Each([&](NetCallbacks& l) { l.OnJoinedRoom(); });
            // Listeners hear of the join first, then the room's level is loaded if it differs from
            // the active scene. A negative level means the room has none yet.
            if (const RoomState* r = CurrentRoom(); r && r->level >= 0 && r->level != Engine::Get().ActiveSceneIndex())
                LoadRoomLevel(r->level);
            break;
        case K::LeftRoom:
            askedFlags_.reset();
            views_.clear();
            pendingCreates_.clear();
            Each([&](NetCallbacks& l) { l.OnLeftRoom(); });
            break;
        case K::PlayerEntered:
            Each([&](NetCallbacks& l) { l.OnPlayerEnteredRoom(e.player); });
            break;
        case K::PlayerLeft:
            Each([&](NetCallbacks& l) { l.OnPlayerLeftRoom(e.player); });
            break;
        case K::MasterSwitched:
            Each([&](NetCallbacks& l) { l.OnMasterClientSwitched(e.player); });
            break;
        case K::PropertiesUpdate:
            Each([&](NetCallbacks& l) { l.OnPlayerPropertiesUpdate(e.player, e.properties); });
            break;
        case K::RoomFlagsChanged: {
            const RoomState* r = CurrentRoom();
            // Forgotten only when the room shows exactly the pair asked for. After asking for
            // (false, false), a change to (false, true) from an earlier request leaves it in
            // place, so the next call still builds on the newest wish.
            if (askedFlags_ && *askedFlags_ == std::pair{r->isOpen, r->isVisible}) askedFlags_.reset();
            Each([&](NetCallbacks& l) { l.OnRoomFlagsChanged(r->isOpen, r->isVisible); });
            break;
        }
        case K::RemoteCall:
            Each([&](NetCallbacks& l) { l.OnRemoteCall(e.name, e.player, e.args); });
            break;
        case K::LevelLoad:
            // Cleared before the load is considered, so even a game that does not follow room
            // levels stops syncing the old level's objects, which the client has dropped from its
            // room too.
            views_.clear();
            pendingCreates_.clear();
            LoadRoomLevel(e.level);
            break;
        case K::ObjectCreated:
            OnObjectCreated(e);
            break;
        case K::ObjectDestroyed:
            OnObjectDestroyed(e);
            break;
        case K::OwnerChanged:
            if (NetworkView* v = View(e.object.id)) {
                v->owner = e.object.owner;
                // Makes EndFrame send the pose again if this player is the new owner, even when
                // the object has not moved since it was last sent from here.
                v->sentOnce_ = false;
                Each([&](NetCallbacks& l) { l.OnOwnerChanged(*v, e.previousOwner); });
            } else if (e.object.owner == LocalId() && !unloading_) {
                // Given an object whose copy here is already gone (a hook that came home while
                // the ownership was on its way): as its owner, end it for everyone.
                client_->DestroyObject(e.object.id);
            }
            break;
        case K::Transform:
            // The owner's own transform is the source, so a pose that arrives for it is ignored
            // and cannot pull the object back.
            if (NetworkView* v = View(e.object.id); v && !v->IsMine()) {
                ApplyPose(v->Object().transform, e.object.pose);
                Each([&](NetCallbacks& l) { l.OnNetworkTransform(*v); });
            }
            break;
        case K::RequestRefused:
            OnRefused(e);
            break;
    }
}

// Two paths: an object this player made is matched with the copy built in Instantiate, and any
// other is built now from its template. An id that already has a view is ignored, so no second
// copy appears.
void NetService::OnObjectCreated(const NetEvent& e) {
    const NetObjectState& o = e.object;
    if (View(o.id)) return;
    if (o.creator == LocalId()) {
        // Ours: find the copy built when it was asked for. Answers come in the order asked.
        while (!pendingCreates_.empty() && pendingCreates_.front().first != e.token) pendingCreates_.pop_front();
        NetworkView* view = nullptr;
        if (!pendingCreates_.empty()) {
            view = pendingCreates_.front().second.Get();
            pendingCreates_.pop_front();
        }
        if (!view) {  // destroyed meanwhile, or made for a scene that has ended
            client_->DestroyObject(o.id);
            return;
        }
        // Ends the waiting state: from now on EndFrame sends its pose and its destruction is
        // reported to the service.
        view->viewId = o.id;
        view->owner = o.owner;
        views_[o.id] = Handle<NetworkView>(view);
        Each([&](NetCallbacks& l) { l.OnNetworkObjectCreated(*view); });
        return;
    }
    Scene& scene = Engine::Get().ActiveScene();
    scene.BeginBuild();
    GameObject* object = scene.Instantiate(o.templateName, {o.pose.x, o.pose.y, o.pose.z},
                                           Quat{o.pose.qw, o.pose.qx, o.pose.qy, o.pose.qz});
    NetworkView* view = nullptr;
    if (object) {
        view = &object->Add<NetworkView>();
        view->service_ = this;
        view->viewId = o.id;
        view->owner = o.owner;
        view->creator = o.creator;
        view->templateName = o.templateName;
        // Registered before EndBuild lets the creation hooks run, so the object can already be
        // found by id there.
        views_[o.id] = Handle<NetworkView>(view);
    }
    scene.EndBuild();
    // The hooks may have destroyed the object again, so listeners are told only if the view is
    // still live.
    if (view && view->IsLive()) Each([&](NetCallbacks& l) { l.OnNetworkObjectCreated(*view); });
}

void NetService::OnObjectDestroyed(const NetEvent& e) {
    if (NetworkView* v = View(e.object.id)) {
        views_.erase(e.object.id);
        v->service_ = nullptr;  // no echo back to the service
        Engine::Get().ActiveScene().Destroy(v->Object());
    }
    // Told even when no copy existed here, and after it was handed to the scene for destruction,
    // which is why listeners get the id and not a view.
    Each([&](NetCallbacks& l) { l.OnNetworkObjectDestroyed(e.object.id); });
}

void NetService::OnRefused(const NetEvent& e) {
    Log::Info("room service refused a request: ", e.message);
    // The wish will not come true, so the next flag change starts from the room's real flags
    // again.
    if (e.request == net::TypeNumber<net::SetRoomFlags>()) askedFlags_.reset();
    if (e.request == net::TypeNumber<net::CreateObject>() && !pendingCreates_.empty()) {
        // The oldest creation still waiting is the one refused.
        if (NetworkView* view = pendingCreates_.front().second.Get()) {
            // Cut off first, so that destroying the local copy does not lead back into this
            // service.
            view->service_ = nullptr;
            Engine::Get().ActiveScene().Destroy(view->Object());
        }
        pendingCreates_.pop_front();
    }
    Each([&](NetCallbacks& l) { l.OnRequestRefused(e.request, e.code, e.message); });
}

}  // namespace hf
