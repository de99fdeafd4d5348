// The whole way from lobby to a fight over real sockets, through a relay that loses, repeats,
// delays and reorders datagrams, to the room service hosted as the game hosts it. Waits are on
// conditions with a time limit, in real time.
#include <chrono>
#include <thread>

#include "app/game_app.h"
#include "app/presentation.h"
#include "multiplayer/artaz_axe.h"
#include "multiplayer/dovizaz_control.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_ids.h"
#include "multiplayer/player_listing.h"
#include "multiplayer/player_listings_menu.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/input/input_system.h"
#include "platform/net/client_transport.h"
#include "platform/net/install_net.h"
#include "platform/net/network_view.h"
#include "platform/render/screen.h"
#include "server/room_host.h"
#include "tests/net/net_test_support.h"
#include "tests/net/udp_relay.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;

TEST(MatchUnderFaults, LobbyToAFightThroughALossyRelay) {
    Log::SetQuiet(true);
    rooms::RoomHostConfig config;
    config.bindAddress = "127.0.0.1";
    config.port = 0;
    rooms::BackgroundRoomHost host(net::DefaultRegistry(), config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    UdpRelay relay(host.Port(), Faults{}, 7);

    EngineConfig ec;
    ec.seed = 3;
    Engine engine(ec);
    Screen::SetSize({1280, 720});
    NetSettings s;
    s.host = "127.0.0.1";
    s.port = relay.Port();
    NetService& net = InstallNet(engine, s);
    Options options;
    options.headless = true;
    InstallHeadless(engine, options, &error);
    SetUpGame(engine, options);

    Peer rival{std::make_unique<NetClient>(MakeEnetTransport(s)), {}};
    rival->SetNickName("Rival");
    rival->SetGameVersion("1.0.04");
    rival->Connect();
    auto pump = [&] {
        relay.Pump();
        engine.Frame(1 / 60.0f);
        rival.Pump();
    };
    auto until = [&](const std::function<bool()>& done, double seconds = 15) { return WaitFor(done, pump, seconds); };

    engine.LoadSceneNow(mp::kLobbyScene);
    ASSERT_TRUE(until([&] { return net.IsConnected() && net.InLobby() && rival->IsConnected(); }));
    net.JoinOrCreateRoom("Arena", {});
    ASSERT_TRUE(until([&] { return net.InRoom(); }));
    rival->JoinRoom("Arena");
    auto roster = [&] { return engine.ActiveScene().FindComponent<PlayerListingsMenu>(); };
    ASSERT_TRUE(until([&] { return roster() && roster()->Row(rival->LocalId()); }));

    roster()->ChangeTeam(1);
    roster()->OnClick_SelectHero(1);
    roster()->OnClick_ReadyUp();
    rival->SetLocalProperties({{mp::kSelectedTeam, 2}, {mp::kSelectedHero, 3}});
    rival->Call(mp::kReadyCall, {PlayerArg{rival->LocalId()}, true});
    ASSERT_TRUE(until([&] {
        PlayerListing* row = roster()->Row(rival->LocalId());
        return row && row->ready && roster()->team2PlayerCount == 1 && roster()->team1PlayerCount == 1;
    }));
    roster()->OnClick_StartGame();
    ASSERT_TRUE(until([&] { return rival.Count(K::LevelLoad) == 1 && engine.ActiveSceneIndex() == mp::kMatchScene; }));
    EXPECT_FALSE(rival->Room()->isOpen);
    EXPECT_FALSE(rival->Room()->isVisible);

    // Spawned with the lobby's choices; the rival sees the hero and its team.
    ASSERT_TRUE(until([&] { return !rival->Room()->objects.empty(); }));
    ObjectId id = rival->Room()->objects.begin()->first;
    EXPECT_EQ(rival->Room()->objects.at(id).templateName, "Heroes/Dovizaz");
    ASSERT_TRUE(until([&] { return rival->Room()->Find(net.LocalId())->Get(mp::kJoinedTeam) == 1; }));

    // It walks, and the rival's copy follows without ever going back.
    InputSystem::Get()->SetGamepadStick({1, 0});
    float last = -100;
    bool backwards = false;
    ASSERT_TRUE(until([&] {
        float x = rival->Room()->objects.at(id).pose.x;
        if (x < last - 1e-4f) backwards = true;
        last = x;
        return x > -4;
    }));
    InputSystem::Get()->SetGamepadStick({});
    EXPECT_FALSE(backwards);

    // A swing goes out as 1 and ends as 0.
    SetDevKeys(true);
    engine.keyboard.Press(Key::J);
    ASSERT_TRUE(until([&] {
        std::vector<int32_t> seen;
        for (auto& e : rival.events)
            if (e.kind == K::PropertiesUpdate && e.player.id == net.LocalId())
                if (auto it = e.properties.find(mp::kDovizazIsAttacking); it != e.properties.end())
                    seen.push_back(it->second);
        return seen.size() >= 2 && seen[0] == 1 && seen.back() == 0;
    }));
    SetDevKeys(false);

    // The rival's Mira appears here with its team.
    rival->SetLocalProperties({{mp::kJoinedTeam, 2}, {mp::kSelectedHeroInGame, 3}});
    rival->CreateObject("Heroes/Mira", {6, 0, 0});
    ASSERT_TRUE(until([&] {
        for (auto* m : engine.ActiveScene().FindComponents<MpCharMovement>())
            if (!m->IsMine() && m->team == 2 && m->Object().tag == "MiraMP") return true;
        return false;
    }));

    // The rival's hook catches the local hero: this client asks for the hook, drags its own hero
    // along with it, and lets it go when the hook is home.
    GameObject* me = nullptr;
    for (auto* m : engine.ActiveScene().FindComponents<MpCharMovement>())
        if (m->IsMine()) me = &m->Object();
    ASSERT_NE(me, nullptr);
    Vec2 at = me->Position2D();
    rival->CreateObject("Attacks/ArtazHookTeam2", {at.x - 3, at.y + 0.8f, 0});
    auto& move = *me->Get<MpCharMovement>();
    ASSERT_TRUE(until([&] { return move.charStunned; }));
    ASSERT_TRUE(until([&] { return rival.Count(K::OwnerChanged) >= 1; }));
    EXPECT_EQ(rival.Last(K::OwnerChanged)->object.owner, net.LocalId());
    ASSERT_TRUE(until([&] { return !move.charStunned; }));
    EXPECT_FALSE(me->Child("StabbedAxe")->ActiveSelf());
    EXPECT_LT(me->Position2D().x, at.x - 0.5f) << "dragged toward where the hook came from";
    // However late the ownership came, the hook ends for everyone.
    ASSERT_TRUE(until([&] { return rival.Count(K::ObjectDestroyed) >= 1; }));
    EXPECT_LT(me->Position2D().x, at.x - 1) << "dragged toward where the hook came from";
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace hf::test
