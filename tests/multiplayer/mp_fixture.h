#pragma once
// The game under test (one engine: the lobby and match scenes as the game builds them) and up to
// five remote players on the same in-memory room service, driven through NetClient as their own
// games would drive it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presentation.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_char_stats.h"
#include "multiplayer/mp_ids.h"
#include "multiplayer/player_listing.h"
#include "multiplayer/player_listings_menu.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/net/install_net.h"
#include "platform/net/memory_room_network.h"
#include "platform/net/network_view.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/net/net_test_support.h"

namespace hf::test {

class MpTest : public ::testing::Test {
protected:
    MpTest() : engine(Config()) {
        Log::SetQuiet(true);
        Screen::SetSize({1280, 720});
        net = &InstallNet(engine, network.NewTransport());
        std::string error;
        Options options;
        options.headless = true;
        InstallHeadless(engine, options, &error);
        SetUpGame(engine, options);
    }
    ~MpTest() override { Log::SetQuiet(false); }

    static EngineConfig Config() {
        EngineConfig c;
        c.seed = 21;
        return c;
    }

    // A remote player, connected and in the lobby.
    Peer& AddPeer(const std::string& nickname) {
        peers.push_back(std::make_unique<Peer>(Peer{network.NewClient(nickname), {}}));
        Peer& p = *peers.back();
        p->Connect();
        p.Pump();
        p->JoinLobby();
        p.Pump();
        return p;
    }
    void Frames(int n = 1, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(dt);
            for (auto& p : peers) p->Pump();
            network.Advance(dt);
        }
    }
    // Steps until the condition holds; at most `frames` frames.
    bool Until(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames();
        }
        return done();
    }

    // The lobby, connected and listing rooms.
    void OpenLobby() {
        engine.LoadSceneNow(mp::kLobbyScene);
        ASSERT_TRUE(Until([&] { return net->IsConnected() && net->InLobby(); }));
    }
    // The game under test creates room `name` and is its master.
    void CreateRoom(const std::string& name = "Arena") {
        OpenLobby();
        Field("Lobby/Panels/CreateOrJoin/CreatePanel/RoomName").SetText(name);
        Tap("Lobby/Panels/CreateOrJoin/CreatePanel/CreateButton");
        ASSERT_TRUE(Until([&] { return net->InRoom() && Roster() != nullptr; }));
    }
    void PeerJoins(Peer& p, const std::string& room = "Arena") {
        p->JoinRoom(room);
        ASSERT_TRUE(Until([&] { return p->InRoom() && net->CurrentRoom()->Find(p->LocalId()); }));
    }
    void PeerSets(Peer& p, const PropertyTable& values) {
        p->SetLocalProperties(values);
        Frames(2);
    }
    void PeerReady(Peer& p, int hero, int team) {
        PeerSets(p, {{mp::kSelectedTeam, team}, {mp::kSelectedHero, hero}});
        p->Call(mp::kReadyCall, {PlayerArg{p->LocalId()}, true});
        Frames(2);
    }

    // From the room, as master, into the match: the local player in `team` with `hero`, every
    // peer given ready with its own hero in the other team.
    void StartMatch(int hero, int team, const std::vector<std::pair<Peer*, int>>& others) {
        CreateRoom();
        for (auto& [p, h] : others) {
            PeerJoins(*p);
            PeerReady(*p, h, 3 - team);
        }
        Roster()->ChangeTeam(team);
        Roster()->OnClick_SelectHero(hero);
        Roster()->OnClick_ReadyUp();
        Frames(2);
        Tap(std::string(kControls) + "StartButton");
        ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == mp::kMatchScene && LocalHero(); }));
        Frames(2);
    }
    // This client's own hero in the match.
    GameObject* LocalHero() {
        for (NetworkView* v : engine.ActiveScene().FindComponents<NetworkView>())
            if (v->IsMine() && v->Object().Get<MpCharMovement>()) return &v->Object();
        return nullptr;
    }
    // The local copy of a network object a peer owns, made from `templateName`.
    GameObject* CopyOf(Peer& p, const std::string& templateName) {
        for (NetworkView* v : engine.ActiveScene().FindComponents<NetworkView>())
            if (v->owner == p->LocalId() && v->templateName == templateName) return &v->Object();
        return nullptr;
    }
    // A peer's game makes its hero, as its spawner and movement would: the team and number
    // published, the hero created at `at`.
    GameObject* PeerSpawns(Peer& p, const std::string& templateName, Vec2 at, int team, int hero) {
        p->SetLocalProperties({{mp::kJoinedTeam, team}, {mp::kSelectedHeroInGame, hero}});
        p->CreateObject(templateName, {at.x, at.y, 0});
        Until([&] { return CopyOf(p, templateName) != nullptr; });
        Frames(2);
        return CopyOf(p, templateName);
    }
    ObjectId PeerObjectId(Peer& p, const std::string& templateName) {
        for (auto& [id, o] : p->Room()->objects)
            if (o.templateName == templateName && o.creator == p->LocalId()) return id;
        return 0;
    }

    GameObject& Object(const std::string& path) {
        GameObject* o = engine.ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    InputField& Field(const std::string& path) { return *Object(path).Get<InputField>(); }
    Button& ButtonAt(const std::string& path) { return *Object(path).Get<Button>(); }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    // A finger tap on the middle of a control.
    void Tap(const std::string& path) { Tap(Object(path)); }
    void Tap(GameObject& o) {
        Rect r = CanvasRectOf(o);
        View view;
        view.screenSize = Screen::Size();
        Vec2 at = view.CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
        InputSystem::Get()->PointerDown(1, at);
        Frames();
        InputSystem::Get()->PointerUp(1);
        Frames();
    }

    static constexpr const char* kControls = "Lobby/Panels/CurrentRoom/ControlsPanel/";
    PlayerListingsMenu* Roster() { return engine.ActiveScene().FindComponent<PlayerListingsMenu>(); }
    PlayerListing* RowOf(PlayerId id) { return Roster() ? Roster()->Row(id) : nullptr; }
    bool HeroButtonOn(int hero) {
        return ButtonAt(std::string(kControls) + "Hero" + std::to_string(hero)).interactable;
    }
    bool TeamButtonOn(int team) {
        return ButtonAt(std::string(kControls) + "Team" + std::to_string(team) + "Button").interactable;
    }

    MemoryRoomNetwork network;
    Engine engine;
    NetService* net = nullptr;
    std::vector<std::unique_ptr<Peer>> peers;
};

}  // namespace hf::test
