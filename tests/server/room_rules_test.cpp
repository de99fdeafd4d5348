// The room service core: properties, team places, remote calls, network objects, malformed
// messages, and that a refusal changes nothing for anybody.
#include "tests/server/room_service_fixture.h"

namespace hf::test {
namespace {

using namespace net;

// Puts clients into rooms through the fixture, hands their messages to the service and reads what
// each client was sent, so the answer to a sender and the silence towards the others can both be
// checked. A client's id is also its player id. Last gives the newest message of a type, Got all
// of that type and Count those of every type; ClearAll empties them, so that later counts cover
// just the step under test. Props and Room look at the service's own state, and the clock is the
// fixture's now, which the cap tests move by hand.
TEST_F(RoomServiceTest, PropertiesAreTheSendersOwnAndOnlyChangesAreReportedToEveryone) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    Send(a, SetProperties{{{"SelectedTeam", 1}, {"SelectedHero", 3}}});
    PropertiesChanged seenByB = Last<PropertiesChanged>(b);
    EXPECT_EQ(seenByB.player, a) << "the sender comes from the connection";
    EXPECT_EQ(seenByB.changed, (PropertyTable{{"SelectedTeam", 1}, {"SelectedHero", 3}}));
    EXPECT_EQ(Last<PropertiesChanged>(a).changed, seenByB.changed) << "the sender hears its own change";

    ClearAll();
    Send(a, SetProperties{{{"SelectedTeam", 1}, {"SelectedHero", 4}}});
    // The team was sent again with its old value 1, so the report leaves it out and holds just the
    // hero, which went from 3 to 4.
    EXPECT_EQ(Last<PropertiesChanged>(b).changed, (PropertyTable{{"SelectedHero", 4}}));
    ClearAll();
    Send(a, SetProperties{{{"SelectedTeam", 1}}});
    EXPECT_EQ(Count(a) + Count(b), 0u) << "nothing changed, nothing reported";
    // Hearing of another player's change does not write to the listener's own table.
    EXPECT_TRUE(Props(b).empty());
}

TEST_F(RoomServiceTest, PropertyChangesAreAllOrNothingWithinRegisteredRanges) {
    rooms::ClientId a = InRoom("Arena");
    // A known value to measure the refusals against. In the first case hero 1 would be fine by
    // itself but comes with an unknown key, so neither is taken and the hero stays 2.
    Send(a, SetProperties{{{"SelectedHero", 2}}});
    struct Case {
        const char* what;
        PropertyTable values;
        RefusalCode code;
    };
    const Case cases[] = {
        {"unregistered key", {{"SelectedHero", 1}, {"Gold", 5}}, RefusalCode::UnknownKey},
        {"hero above 5", {{"SelectedHero", 6}}, RefusalCode::OutOfRange},
        {"hero below 0", {{"LastSelectedHero", -1}}, RefusalCode::OutOfRange},
        {"team 3", {{"SelectedTeam", 3}, {"SelectedHero", 1}}, RefusalCode::OutOfRange},
        {"attack flag 2", {{"DovizazIsAttacking", 2}}, RefusalCode::OutOfRange},
        {"in-game hero 9", {{"SelectedHeroInGame", 9}}, RefusalCode::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAll();
        Send(a, SetProperties{c.values});
        RequestRefused r = Last<RequestRefused>(a);
        EXPECT_EQ(r.code, int32_t(c.code));
        EXPECT_EQ(r.current, (PropertyTable{{"SelectedHero", 2}})) << "the refusal tells the values as they stand";
        EXPECT_EQ(Props(a), (PropertyTable{{"SelectedHero", 2}}));
        EXPECT_TRUE(Got<PropertiesChanged>(a).empty());
    }
    // The highest allowed value of each of these keys is accepted. With the refusals above this
    // fixes where a range ends: team 2 passes and team 3 does not, hero 5 passes and hero 6 does
    // not.
    for (auto [key, top] : {std::pair{"SelectedTeam", 2},
                            {"ChangedTeamFrom", 2},
                            {"LastSelectedTeam", 2},
                            {"JoinedTeam", 2},
                            {"SelectedHero", 5},
                            {"LastSelectedHero", 5},
                            {"SelectedHeroInGame", 5},
                            {"DovizazIsAttacking", 1}}) {
        Send(a, SetProperties{{{key, top}}});
        EXPECT_EQ(Props(a).at(key), top) << key;
    }
}

// Looks for leftovers in three places: the service's table, the player list sent to the one who
// comes back, and the entry the others are told of. Outside a room there is no table to write to,
// so setting a property there is refused.
TEST_F(RoomServiceTest, ATableGoesWhenItsPlayerLeaves) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    Send(b, SetProperties{{{"SelectedTeam", 2}}});
    Send(b, LeaveRoom{});
    EXPECT_TRUE(Props(b).empty());
    Send(b, JoinRoom{"Arena"});
    Joined j = Last<Joined>(b);
    ASSERT_EQ(j.players.size(), 2u);
    EXPECT_TRUE(j.players[1].properties.empty());
    EXPECT_TRUE(Last<PlayerEntered>(a).player.properties.empty());
    Send(b, LeaveRoom{});
    Send(b, SetProperties{{{"SelectedTeam", 2}}});
    EXPECT_EQ(Last<RequestRefused>(b).code, int32_t(RefusalCode::NotInRoom));
}

TEST_F(RoomServiceTest, ATeamHoldsThreeAndTheRaceForTheLastPlaceHasOneWinner) {
    std::vector<rooms::ClientId> m;
    for (int i = 0; i < 5; ++i) m.push_back(InRoom("Arena"));
    Send(m[0], SetProperties{{{"SelectedTeam", 1}}});
    Send(m[1], SetProperties{{{"SelectedTeam", 1}}});
    ClearAll();
    // Both asked before either heard of the other: the service decides in the order they arrive.
    Send(m[2], SetProperties{{{"SelectedTeam", 1}, {"ChangedTeamFrom", 0}}});
    // Team 1 now holds m[0], m[1] and m[2], so this request fails as a whole. ChangedTeamFrom
    // would be valid alone but is not stored either, which is why the table stays empty.
    Send(m[3], SetProperties{{{"SelectedTeam", 1}, {"ChangedTeamFrom", 0}}});
    EXPECT_EQ(Props(m[2]).at("SelectedTeam"), 1);
    RequestRefused r = Last<RequestRefused>(m[3]);
    EXPECT_EQ(r.code, int32_t(RefusalCode::TeamFull));
    EXPECT_TRUE(Props(m[3]).empty());
    EXPECT_EQ(Got<PropertiesChanged>(m[4]).size(), 1u) << "everyone hears the winner only";

    // Team 1 is full and m[2] is one of its three. Naming its own team again must not count it as
    // a fourth, or a full team could not change heroes in such a request.
    Send(m[2], SetProperties{{{"SelectedTeam", 1}, {"SelectedHero", 2}}});
    EXPECT_EQ(Props(m[2]).at("SelectedHero"), 2) << "a member keeps its own place when it changes other keys";
    Send(m[3], SetProperties{{{"SelectedTeam", 2}}});
    EXPECT_EQ(Props(m[3]).at("SelectedTeam"), 2);
    // m[0] moves to team 2, which takes team 1 from three members to two, so m[4] fits in.
    Send(m[0], SetProperties{{{"SelectedTeam", 2}, {"ChangedTeamFrom", 1}}});
    Send(m[4], SetProperties{{{"SelectedTeam", 1}}});
    EXPECT_EQ(Props(m[4]).at("SelectedTeam"), 1) << "a place freed by a change of team";
    ExpectInvariants();
}

// The caller receives its own call like everyone else in the room. The bad calls all come from b,
// so the last of them, which names a, has the right number and kinds of arguments and fails only
// because a is another player.
TEST_F(RoomServiceTest, RemoteCallsGoToEveryoneByRegisteredNameAndTypedArguments) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    Send(a, CallRequest{"RPC_ChangeReadyState", {PlayerArg{a}, true}});
    for (rooms::ClientId to : {a, b}) {
        CallDelivered d = Last<CallDelivered>(to);
        EXPECT_EQ(d.sender, a);
        EXPECT_EQ(d.name, "RPC_ChangeReadyState");
        ASSERT_EQ(d.args.size(), 2u);
        EXPECT_EQ(std::get<PlayerArg>(d.args[0]).id, a);
    }
    struct Case {
        const char* what;
        CallRequest call;
        RefusalCode code;
    };
    const Case cases[] = {
        {"unknown name", {"RPC_Kill", {}}, RefusalCode::UnknownCall},
        {"too few", {"RPC_ChangeReadyState", {PlayerArg{b}}}, RefusalCode::BadArguments},
        {"wrong kind", {"RPC_ChangeReadyState", {PlayerArg{b}, int32_t(1)}}, RefusalCode::BadArguments},
        {"someone else marked ready", {"RPC_ChangeReadyState", {PlayerArg{a}, true}}, RefusalCode::NotYourPlayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAll();
        Send(b, c.call);
        EXPECT_EQ(Last<RequestRefused>(b).code, int32_t(c.code));
        EXPECT_EQ(Count(a), 0u);
    }
}

TEST_F(RoomServiceTest, RemoteCallsAreCappedPerClient) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    // Read for the expected counts, so the test follows a change of the defaults as long as 200
    // calls are more than either limit.
    rooms::ServiceLimits limits;
    int delivered = 0;
    // The clock stands still here, so nothing is refilled between the calls: the first callBurst
    // of them are delivered and the rest refused.
    for (int i = 0; i < 200; ++i) Send(a, CallRequest{"RPC_ChangeReadyState", {PlayerArg{a}, true}});
    delivered = static_cast<int>(Got<CallDelivered>(b).size());
    EXPECT_EQ(delivered, int(limits.callBurst));
    EXPECT_EQ(Last<RequestRefused>(a).code, int32_t(RefusalCode::RateLimited));
    ClearAll();
    // The allowance was used up above, so one second gives back exactly callsPerSecond calls and
    // not a whole burst.
    now += 1;
    for (int i = 0; i < 200; ++i) Send(a, CallRequest{"RPC_ChangeReadyState", {PlayerArg{a}, false}});
    EXPECT_EQ(Got<CallDelivered>(b).size(), size_t(limits.callsPerSecond)) << "a second later, a second's worth";
    ClearAll();
    Send(b, CallRequest{"RPC_ChangeReadyState", {PlayerArg{b}, true}});
    EXPECT_EQ(Got<CallDelivered>(a).size(), 1u) << "the cap is per client";
}

TEST_F(RoomServiceTest, AFloodOfRoomRequestsIsCappedBeforeItReachesTheLobby) {
    rooms::ServiceLimits limits;
    rooms::ClientId watcher = Connect();
    Send(watcher, JoinLobby{});
    rooms::ClientId flooder = Connect();
    ClearAll();
    // Even rounds create the room and odd ones leave it, so each accepted request can change the
    // lobby's list, and without a cap the watcher could get hundreds of lists. Both sides are
    // wrapped in Message because the two branches of the conditional need one common type.
    for (int i = 0; i < 500; ++i)
        Send(flooder, i % 2 ? Message(LeaveRoom{}) : Message(CreateRoom{"Spam", 6, true, true, false}));
    EXPECT_LE(Got<RoomList>(watcher).size(), size_t(limits.requestBurst));
    EXPECT_EQ(Last<RequestRefused>(flooder).code, int32_t(RefusalCode::RateLimited));
    EXPECT_EQ(service.ClientCount(), 2u) << "refused, not dropped";
    ExpectInvariants();
}

// The token is the sender's own number and comes back as it was sent, so a client can match the
// answer to its request. The id is the service's choice: it is not 0, and the same template made
// twice gets two different ids.
TEST_F(RoomServiceTest, ObjectsComeFromRegisteredTemplatesWithIdsFromTheService) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    Send(a, CreateObject{77, "Heroes/Mira", {1, 2, 0}});
    ObjectCreated made = Last<ObjectCreated>(b);
    EXPECT_EQ(made.token, 77u);
    EXPECT_NE(made.object.id, 0u);
    EXPECT_EQ(made.object.owner, a);
    EXPECT_EQ(made.object.creator, a);
    EXPECT_EQ(Last<ObjectCreated>(a).object.id, made.object.id);
    Send(a, CreateObject{78, "Heroes/Mira", {}});
    EXPECT_NE(Last<ObjectCreated>(a).object.id, made.object.id);

    ClearAll();
    Send(a, CreateObject{79, "Enemies/Boss", {}});
    EXPECT_EQ(Last<RequestRefused>(a).code, int32_t(RefusalCode::UnknownTemplate));
    EXPECT_EQ(Count(b), 0u);
}

TEST_F(RoomServiceTest, OnlyTheOwnerMovesOrDestroysAndPosesNeverGoBack) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    Send(a, CreateObject{1, "Heroes/Artaz", {}});
    ObjectId id = Last<ObjectCreated>(a).object.id;
    ClearAll();
    // Two of the four poses get through, 5 and then 6. Number 4 is behind the 5 already accepted,
    // and 9 comes from a client that does not own the object. If that 9 had moved the stored
    // number on, the owner's 6 would count as late and be lost.
    Send(a, MoveObject{id, 5, {5, 0, 0}}, kTransformChannel);
    Send(a, MoveObject{id, 4, {4, 0, 0}}, kTransformChannel);  // late: older than the last
    Send(b, MoveObject{id, 9, {9, 0, 0}}, kTransformChannel);  // not its object
    Send(a, MoveObject{id, 6, {6, 0, 0}}, kTransformChannel);
    std::vector<ObjectMoved> seen = Got<ObjectMoved>(b);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].pose.x, 5);
    EXPECT_EQ(seen[1].pose.x, 6);
    EXPECT_LT(seen[0].seq, seen[1].seq);
    // Poses are passed on over the transform channel, not the reliable one.
    EXPECT_EQ(out.channels[b].back(), kTransformChannel);
    EXPECT_TRUE(Got<ObjectMoved>(a).empty()) << "the owner is not told its own poses";

    Send(b, DestroyObject{id});
    EXPECT_EQ(Last<RequestRefused>(b).code, int32_t(RefusalCode::NotOwner));
    Send(a, DestroyObject{id});
    EXPECT_EQ(Last<ObjectDestroyed>(b).id, id);
    EXPECT_TRUE(Room("Arena")->objects.empty());
    ExpectInvariants();
}

TEST_F(RoomServiceTest, OwnershipChangesHandsOnlyWhereTheTemplateAllows) {
    rooms::ClientId artaz = InRoom("Arena");
    rooms::ClientId mira = InRoom("Arena");
    // Of the three templates used here only the hook's lets another client take over; the hero and
    // the arrow are made to be refused.
    Send(artaz, CreateObject{1, "Attacks/ArtazHookTeam1", {}});
    ObjectId hook = Last<ObjectCreated>(artaz).object.id;
    Send(artaz, CreateObject{2, "Heroes/Artaz", {}});
    ObjectId hero = Last<ObjectCreated>(artaz).object.id;
    Send(mira, CreateObject{3, "Attacks/MiraArrowTeam2", {}});
    ObjectId arrow = Last<ObjectCreated>(mira).object.id;
    ClearAll();

    Send(artaz, TakeOwnership{hero});
    EXPECT_EQ(Count(artaz) + Count(mira), 0u) << "asking for what it already owns changes nothing";
    Send(mira, TakeOwnership{hero});
    EXPECT_EQ(Last<RequestRefused>(mira).code, int32_t(RefusalCode::TakeoverNotAllowed));
    Send(artaz, TakeOwnership{arrow});
    EXPECT_EQ(Last<RequestRefused>(artaz).code, int32_t(RefusalCode::TakeoverNotAllowed));
    Send(mira, TakeOwnership{hook});  // the caught hero's client takes the hook
    EXPECT_EQ(Last<OwnerChanged>(artaz).owner, mira);
    EXPECT_EQ(Room("Arena")->objects.at(hook).owner, mira);
    // No pose was sent for the hook before, so this one cannot be late. It is ignored because
    // artaz, though still the creator, is no longer the owner.
    Send(artaz, MoveObject{hook, 1, {3, 0, 0}}, kTransformChannel);
    EXPECT_TRUE(Got<ObjectMoved>(mira).empty()) << "the creator no longer moves it";

    ClearAll();
    // mira owns two objects at this point, and what happens to each depends on its creator. artaz
    // made the hook and is still in the room, so it goes back to him; mira made the arrow, so it
    // is destroyed. The service therefore has to keep creator and owner apart.
    Send(mira, LeaveRoom{});
    EXPECT_EQ(Room("Arena")->objects.at(hook).owner, artaz) << "what it took over goes back to its creator";
    EXPECT_EQ(Last<ObjectDestroyed>(artaz).id, arrow) << "what it made goes with it";
    EXPECT_EQ(Room("Arena")->objects.count(arrow), 0u);
    ExpectInvariants();
}

// Meets the two caps one at a time. Half a second between creations keeps the first client under
// the rate cap, so it stops at objectsPerClient. The second client creates with the clock standing
// still and stops at createBurst, which shows as long as that is the smaller of the two. It is a
// new client in another room, so the first one's objects do not count against it.
TEST_F(RoomServiceTest, LiveObjectsAndCreationsPerSecondAreCapped) {
    rooms::ServiceLimits limits;
    rooms::ClientId a = InRoom("Arena");
    int made = 0;
    for (int i = 0; i < 100; ++i) {
        now += 0.5;  // slow enough for the rate cap; the live cap bites
        Send(a, CreateObject{uint32_t(i), "Attacks/MiraArrowTeam1", {}});
    }
    made = static_cast<int>(Got<ObjectCreated>(a).size());
    EXPECT_EQ(made, limits.objectsPerClient);
    EXPECT_EQ(Last<RequestRefused>(a).code, int32_t(RefusalCode::TooManyObjects));

    rooms::ClientId b = InRoom("Other");
    for (int i = 0; i < 100; ++i) Send(b, CreateObject{uint32_t(i), "Attacks/MiraArrowTeam1", {}});
    EXPECT_EQ(Got<ObjectCreated>(b).size(), size_t(limits.createBurst));
    EXPECT_EQ(Last<RequestRefused>(b).code, int32_t(RefusalCode::RateLimited));
    ExpectInvariants();
}

TEST_F(RoomServiceTest, ALevelLoadEndsTheOldScenesObjects) {
    rooms::ClientId a = InRoom("Arena");
    Send(a, CreateObject{1, "Heroes/Dovizaz", {}});
    // A level load is refused to anyone but the master; a is alone in the room and so holds that
    // place.
    Send(a, LoadLevelRequest{4});
    EXPECT_TRUE(Room("Arena")->objects.empty());
    Send(a, CreateObject{2, "Heroes/Dovizaz", {}});
    // One object, not two: the room takes new objects after the load, and the old one has not come
    // back.
    EXPECT_EQ(Room("Arena")->objects.size(), 1u);
    ExpectInvariants();
}

TEST_F(RoomServiceTest, AMalformedMessageDropsItsSenderAndChangesNothingElse) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    rooms::ClientId c = InRoom("Arena");
    Send(b, SetProperties{{{"SelectedTeam", 2}}});
    Send(a, CreateObject{1, "Heroes/Dovizaz", {}});
    // A good message that two cases spoil, by cutting its end or adding a byte. The last case
    // sends it unchanged, since there the channel alone makes it wrong.
    const Bytes good = Encode(SetProperties{{{"SelectedTeam", 1}}});
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"garbage", {0xc1, 0x00, 0xff}},
        {"cut short", Bytes(good.begin(), good.end() - 2)},
        {"trailing bytes",
         [&] {
             Bytes x = good;
             x.push_back(0);
             return x;
         }()},
        {"unknown type", Bytes{0x91, 0x7f}},
        {"extra field", Bytes{0x93, 0x04, 0xa1, 'A', 0xc0}},
        {"nested too deep", Bytes{0x92, 0x05, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x90}},
        {"a string over its bound",
         [] {
             Bytes x{0x92, 0x03, 0xda, 0x01, 0x00};
             x.resize(x.size() + 256, 'a');
             return x;
         }()},
        {"non-pose on the transform channel", good},
    };
    for (auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Each case needs a new client, because the one before was dropped. The other three stay
        // through all the cases and show what the rest of the room notices.
        rooms::ClientId victim = InRoom("Arena");
        std::string before = service.Dump();
        Raw(victim, bytes,
            std::string(what) == "non-pose on the transform channel" ? kTransformChannel : kReliableChannel);
        EXPECT_TRUE(out.dropped.count(victim));
        EXPECT_EQ(RoomOf(victim), "");
        for (rooms::ClientId other : {a, b, c}) {
            ASSERT_EQ(Count(other), 1u);
            EXPECT_EQ(Last<PlayerLeft>(other).id, victim) << "the others hear only that it left";
        }
        // The three members, b's team and a's object date from before the loop, so a trace left by
        // any case would show here or in a later round.
        EXPECT_EQ(Room("Arena")->members.size(), 3u);
        EXPECT_EQ(Props(b).at("SelectedTeam"), 2);
        EXPECT_EQ(Room("Arena")->objects.size(), 1u);
        ClearAll();
        (void)before;
    }
    ExpectInvariants();
}

// Every refused request leaves the whole service as it was and is heard by its sender only.
TEST_F(RoomServiceTest, ARefusalChangesNothingForAnybody) {
    // The setup gives the requests below something to run into. The first to enter is the master,
    // so a may not set flags or load a level; the hero belongs to the master; and team 1 is filled
    // by master, b and third while a sits in team 2.
    rooms::ClientId master = InRoom("Arena");
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    // Stays outside every room and listens to the lobby, so a room list sent out after a refusal
    // would be noticed.
    rooms::ClientId lobby = Connect();
    Send(lobby, JoinLobby{});
    Send(master, SetProperties{{{"SelectedTeam", 1}}});
    Send(b, SetProperties{{{"SelectedTeam", 1}}});
    Send(a, SetProperties{{{"SelectedTeam", 2}}});
    Send(master, CreateObject{1, "Heroes/Tedoras", {}});
    ObjectId hero = Last<ObjectCreated>(master).object.id;
    rooms::ClientId third = InRoom("Arena");
    Send(third, SetProperties{{{"SelectedTeam", 1}}});
    InRoom("Full", 1);

    const std::vector<std::pair<const char*, Message>> refused = {
        {"join a full room", JoinRoom{"Full"}},
        {"join while in a room", JoinRoom{"Arena"}},
        {"create while in a room", CreateRoom{"New", 6, true, true, false}},
        {"fourth in team 1", SetProperties{{{"SelectedTeam", 1}}}},
        {"bad key", SetProperties{{{"Nope", 1}}}},
        {"flags by a non-master", SetRoomFlags{false, false}},
        {"level by a non-master", LoadLevelRequest{4}},
        {"call for another", CallRequest{"RPC_ChangeReadyState", {PlayerArg{master}, true}}},
        {"create unknown", CreateObject{1, "Nope", {}}},
        {"destroy another's", DestroyObject{hero}},
        {"take a hero", TakeOwnership{hero}},
        {"destroy nothing", DestroyObject{999}},
    };
    // All the requests come from the same client on the same service. As each must leave the state
    // as it found it, their order does not matter and the setup serves them all.
    for (auto& [what, m] : refused) {
        SCOPED_TRACE(what);
        ClearAll();
        // The whole state is compared as text, so the check reaches as far as what Dump writes: a
        // field added to the service is covered once Dump prints it.
        std::string before = service.Dump();
        Send(a, m);
        EXPECT_EQ(service.Dump(), before);
        EXPECT_EQ(Count(a), 1u) << "one answer to the sender";
        for (rooms::ClientId other : {master, b, third, lobby}) EXPECT_EQ(Count(other), 0u);
    }
    ExpectInvariants();
}

}  // namespace
}  // namespace hf::test
