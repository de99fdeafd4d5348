// NetService in a headless engine, against the in-memory service: when callbacks run, what they
// see, level loads that hold events back, and network objects in the scene.
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/net/install_net.h"
#include "platform/net/memory_room_network.h"
#include "tests/net/net_test_support.h"
#include "tests/support/test_engine.h"

namespace hf::test {
namespace {

// Writes what it hears, and what the room looked like when it heard it.
struct Listener : Component, NetCallbacks {
    // Left null, the listener hears callbacks but records nothing.
    std::vector<std::string>* journal = nullptr;
    std::string name = "listener";

    void Note(const std::string& what) {
        if (journal) journal->push_back(name + ":" + what);
    }
    // Registration lasts from creation to destruction, so a listener whose scene has closed is no
    // longer called, and one in a new scene hears what is delivered after it was built.
    void OnCreate() override { Net().AddCallbacks(this); }
    void OnDestroy() override { Net().RemoveCallbacks(this); }
    void OnConnectedToMaster() override { Note("connected"); }
    void OnCreatedRoom() override { Note("created"); }
    // The room is queried inside the callback, so the line shows whether the state was updated
    // before the event was delivered.
    void OnJoinedRoom() override { Note(std::string("joined in-room=") + (Net().InRoom() ? "yes" : "no")); }
    void OnPlayerEnteredRoom(const NetPlayer& p) override { Note("entered " + p.nickname); }
    void OnPlayerPropertiesUpdate(const NetPlayer& p, const PropertyTable& changed) override {
        // Writes one line per changed key, so a single update can add several lines.
        for (auto& [k, v] : changed) Note(p.nickname + " " + k + "=" + std::to_string(v));
    }
    void OnPlayerLeftRoom(const NetPlayer& p) override {
        Note("left " + p.nickname + " last hero " + std::to_string(p.Get("LastSelectedHero")));
    }
    void OnMasterClientSwitched(const NetPlayer& p) override {
        Note("master " + p.nickname + (Net().IsMasterClient() ? " (me)" : ""));
    }
    // The parameter hides the member called name in here, but Note still prefixes the member. The
    // second argument must hold a bool, since std::get throws otherwise, and it prints as 1 or 0.
    void OnRemoteCall(const std::string& name, const NetPlayer& sender, const std::vector<NetArg>& args) override {
        Note(name + " from " + sender.nickname + " ready=" + std::to_string(std::get<bool>(args.at(1))));
    }
    void OnNetworkObjectCreated(NetworkView& v) override { Note("object " + v.templateName); }
    void OnNetworkObjectDestroyed(ObjectId) override { Note("object gone"); }
};

// Reads the view in its creation hook, as a networked hero does.
struct ViewReader : Component {
    bool sawView = false;
    bool mine = false;
    void OnCreate() override {
        NetworkView* v = Object().Get<NetworkView>();
        sawView = v != nullptr;
        // Stays false when there is no view, so a missing view and a foreign one are told apart by
        // sawView.
        mine = v && v->IsMine();
    }
};

// The lobby's roster clears the published choices when its scene closes; the match's spawner
// reads them when its scene is built.
struct LobbyRoster : Component {
    // Sends the reset while the scene closes. The local copy keeps the old value until the service
    // reports the change back.
    void OnDisable() override { Net().SetLocalPlayerProperties({{"SelectedHero", 0}}); }
};
struct Spawner : Component {
    int* heroSeen = nullptr;
    // Reads -1 when the key is not set. The pointer is filled in after Add returns, so this hook
    // has to run later than Add.
    void OnCreate() override { *heroSeen = Net().LocalPlayer().Get("SelectedHero", -1); }
};

// Puts a NetService inside an engine and a bare client, the rival, on the same in-memory network.
// Tests drive both through Frames and compare journal lines with the rival's recorded events.
class NetServiceTest : public EngineTest {
protected:
    NetServiceTest() {
        // Has to come before the lobby is loaded, because the listener's creation hook already
        // asks for Net().
        net = &InstallNet(engine, network.NewTransport());
        net->SetNickName("Local");
        net->SetGameVersion("1.0.04");
        net->SetAutomaticallySyncScene(true);
        engine.templates.Register("Heroes/Mira", [](GameObject& o) { o.Add<ViewReader>(); });
        engine.templates.Register("Attacks/ArtazHookTeam1", [](GameObject& o) { o.Add<ViewReader>(); });
        // The engine can build this template but the service turns it down, which the refusal test
        // depends on.
        engine.templates.Register("Local/Only", [](GameObject& o) { o.Add<ViewReader>(); });
        engine.RegisterScene(0, "Lobby", [this](Scene& s) {
            GameObject& o = s.CreateObject("lobby");
            auto& l = o.Add<Listener>();
            l.journal = &journal;
            l.name = "lobby";
            o.Add<LobbyRoster>();
        });
        engine.RegisterScene(4, "Match", [this](Scene& s) {
            GameObject& o = s.CreateObject("match");
            auto& l = o.Add<Listener>();
            l.journal = &journal;
            l.name = "match";
            o.Add<Spawner>().heroSeen = &heroSeenAtBuild;
        });
        engine.LoadSceneNow(0);
    }
    // The engine runs first and the rival polls after it, so what the game sends in a frame can
    // reach the rival in the same round, while the rival's reply waits for the next frame.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(1 / 60.0f);
            rival.Pump();
        }
    }
    // The local game in room "Arena" as master, the rival in it too.
    void MeetInArena() {
        net->ConnectUsingSettings();
        Frames(2);
        net->CreateRoom("Arena", {});
        Frames(2);
        rival->Connect();
        rival.Pump();
        rival.Pump();
        rival->JoinRoom("Arena");
        Frames(2);
        ASSERT_EQ(net->CurrentRoom()->players.size(), 2u);
        // Connection and join lines are dropped, so a test's expected journal starts with its own
        // actions.
        journal.clear();
    }

    // Declared before the rival, whose initializer already calls NewClient on it; members are
    // built in declaration order.
    MemoryRoomNetwork network;
    NetService* net = nullptr;
    Peer rival{network.NewClient("Rival"), {}};
    // The value -2 means no spawner has run, which differs from the -1 it writes for a missing
    // key.
    int heroSeenAtBuild = -2;
};

TEST_F(NetServiceTest, CallbacksRunAtTheStartOfAFrameWithTheRoomAlreadyThere) {
    net->ConnectUsingSettings();
    EXPECT_TRUE(journal.empty());
    // Connecting takes two frames, one for the request and one for the answer, whereas creating
    // the room below is answered within one.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby:connected"}));
    journal.clear();
    net->CreateRoom("Arena", {});
    EXPECT_TRUE(journal.empty()) << "never inside the call";
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby:created", "lobby:joined in-room=yes"}));
}

TEST_F(NetServiceTest, EventsWaitWhileALevelLoadsAndReachTheNewScene) {
    MeetInArena();
    // Publishes the choice and lets one frame bring it back, so the local copy holds 3 before the
    // load starts.
    net->SetLocalPlayerProperties({{"SelectedHero", 3}});
    Frames(1);
    ASSERT_EQ(net->LocalPlayer().Get("SelectedHero"), 3);
    journal.clear();

    net->LoadLevel(4);
    // The rival's report comes right behind the load, in the same poll.
    rival->SetLocalProperties({{"SelectedTeam", 2}});
    // In this frame the load takes effect and holds back the rival's change queued behind it.
    // Closing the lobby sends SelectedHero 0, but the spawner still reads 3 because that report
    // has not come back yet.
    Frames(1);
    EXPECT_EQ(engine.ActiveSceneIndex(), 4);
    EXPECT_TRUE(journal.empty()) << "nothing delivered to the old scene after the load";
    EXPECT_EQ(heroSeenAtBuild, 3) << "the lobby's reset had not reached the local copy when the spawner read it";
    Frames(1);
    // The held change comes first because it was queued before the lobby closed. The reset follows
    // it, and both reach the match's listener.
    EXPECT_EQ(journal, (std::vector<std::string>{"match:Rival SelectedTeam=2", "match:Local SelectedHero=0"}));
}

TEST_F(NetServiceTest, CallsLeaversAndTheNewMasterReachTheGame) {
    net->ConnectUsingSettings();
    Frames(2);
    // The rival creates the room here, so the local player starts as an ordinary member and can be
    // seen taking over as master.
    rival->Connect();
    rival.Pump();
    rival.Pump();
    rival->CreateRoom("Arena", {});
    rival.Pump();
    net->JoinRoom("Arena");
    Frames(2);
    ASSERT_FALSE(net->IsMasterClient());
    journal.clear();

    // A call, a property change and a leave are sent before the game runs a frame. They must
    // arrive in that order, so the leaver's table already holds hero 4 when the leave is reported.
    rival->Call("RPC_ChangeReadyState", {PlayerArg{rival->LocalId()}, true});
    rival->SetLocalProperties({{"LastSelectedHero", 4}});
    rival->LeaveRoom();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby:RPC_ChangeReadyState from Rival ready=1",
                                                 "lobby:Rival LastSelectedHero=4", "lobby:left Rival last hero 4",
                                                 "lobby:master Local (me)"}));
}

TEST_F(NetServiceTest, InstantiateBuildsAtOnceWithItsViewAndEveryoneGetsACopy) {
    MeetInArena();
    // The object comes back before the service has answered. Its view is attached and counts as
    // ours by the time the creation hook runs.
    GameObject* hero = net->Instantiate("Heroes/Mira", {3, 4, 0});
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->Get<ViewReader>()->sawView);
    EXPECT_TRUE(hero->Get<ViewReader>()->mine);
    Frames(1);
    NetworkView* view = hero->Get<NetworkView>();
    // A zero id would mean the service's answer had not yet been matched to this object.
    ASSERT_NE(view->viewId, 0u);
    // The creator is told of its own object too, and just once, although it was built before the
    // answer came.
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby:object Heroes/Mira"}));
    ASSERT_TRUE(rival.Last(NetEvent::Kind::ObjectCreated));
    EXPECT_EQ(rival.Last(NetEvent::Kind::ObjectCreated)->object.pose.x, 3);

    hero->transform.SetPosition({5, 4, 0});
    Frames(3);
    EXPECT_EQ(rival->Room()->objects.at(view->viewId).pose.x, 5) << "the owner's pose goes out after its frame";

    // The id is copied first because the view goes away with the hero.
    ObjectId id = view->viewId;
    scene().Destroy(*hero);
    Frames(2);
    EXPECT_EQ(rival.Last(NetEvent::Kind::ObjectDestroyed)->object.id, id);
}

TEST_F(NetServiceTest, ARemoteObjectAppearsMovesChangesHandsAndGoes) {
    MeetInArena();
    // Made through the bare client, so the local engine has to build its copy from the service's
    // event alone.
    rival->CreateObject("Attacks/ArtazHookTeam1", {1, 2, 0});
    Frames(1);
    auto views = scene().FindComponents<NetworkView>();
    ASSERT_EQ(views.size(), 1u);
    NetworkView* view = views[0];
    EXPECT_FALSE(view->IsMine());
    EXPECT_TRUE(view->Object().Get<ViewReader>()->sawView);
    EXPECT_EQ(view->Object().transform.Position().y, 2);

    rival->MoveObject(view->viewId, {7, 8, 0});
    Frames(1);
    EXPECT_EQ(view->Object().transform.Position().x, 7);

    // Ownership changes when the service's report arrives, so a frame is needed before the view
    // counts as ours.
    net->RequestOwnership(*view);
    Frames(1);
    EXPECT_TRUE(view->IsMine());
    rival.Pump();
    EXPECT_EQ(rival->Room()->objects.at(view->viewId).owner, net->LocalId());

    // The local player owns the object now, but it was created by the rival and leaves with it.
    rival->LeaveRoom();
    Frames(1);
    EXPECT_TRUE(scene().FindComponents<NetworkView>().empty()) << "its creator left, so it is gone";
}

TEST_F(NetServiceTest, AnObjectTheServiceRefusesIsRemovedAgain) {
    MeetInArena();
    GameObject* o = net->Instantiate("Local/Only", {});
    ASSERT_TRUE(o);
    // The refusal destroys the object, so a handle is used to ask about it where the raw pointer
    // would dangle.
    Handle<GameObject> handle(o);
    Frames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(rival.Count(NetEvent::Kind::ObjectCreated), 0u);
    // The refusal must use up its own pending creation. If it stayed in line, the next answer
    // would be matched to the wrong object and this hero would keep id 0.
    EXPECT_EQ(net->Instantiate("Heroes/Mira", {}) != nullptr, true) << "the next creation still pairs up";
    Frames(1);
    EXPECT_NE(scene().FindComponent<NetworkView>()->viewId, 0u);
}

}  // namespace
}  // namespace hf::test
