// The room service core: connecting, versions, names, rooms, the lobby's list and the master.
#include "tests/server/room_service_fixture.h"

namespace hf::test {
namespace {

using namespace net;

TEST_F(RoomServiceTest, HelloIsAnsweredWithThePlayersOwnId) {
    // The handshake is done by hand because the fixture's own Connect empties the inbox, and the
    // Welcome would be lost with it.
    ASSERT_TRUE(service.Connect(5));
    Send(5, Hello{kProtocolVersion, "1.0.04", "DovizazinBabasi417"});
    EXPECT_EQ(Last<Welcome>(5).you, 5u);
    EXPECT_FALSE(service.Connect(5)) << "an id in use";
}

TEST_F(RoomServiceTest, AnotherProtocolVersionIsRefusedWithAReason) {
    ASSERT_TRUE(service.Connect(1));
    Send(1, Hello{kProtocolVersion + 1, "1.0.04", "Nick"});
    ASSERT_TRUE(out.dropped.count(1));
    // The client itself is told why through a Farewell message, apart from the reason passed to
    // Drop.
    EXPECT_NE(Last<Farewell>(1).reason.find("protocol version"), std::string::npos);
    EXPECT_EQ(service.ClientCount(), 0u);
}

// Each case passes if the client is gone after one or both messages. "Hello twice" needs the
// second, since its first message is a valid hello.
TEST_F(RoomServiceTest, BrokenHellosAndMessagesBeforeHelloDropTheSender) {
    struct Case {
        const char* what;
        Message first;
        Message second;
    };
    const Case cases[] = {
        {"request before hello", JoinLobby{}, JoinLobby{}},
        {"hello twice", Hello{kProtocolVersion, "1.0.04", "A"}, Hello{kProtocolVersion, "1.0.04", "A"}},
        {"empty nickname", Hello{kProtocolVersion, "1.0.04", ""}, JoinLobby{}},
        {"nickname with a newline", Hello{kProtocolVersion, "1.0.04", "a\nb"}, JoinLobby{}},
        {"empty game version", Hello{kProtocolVersion, "", "A"}, JoinLobby{}},
        {"a message of the service's own", Hello{kProtocolVersion, "1.0.04", "A"}, Welcome{3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new id for each case, because the outbox keeps its dropped entries and an old one
        // would satisfy the check.
        rooms::ClientId id = nextId++;
        ASSERT_TRUE(service.Connect(id));
        Send(id, c.first);
        // A client already dropped gets no second message, as the service no longer knows it.
        if (!out.dropped.count(id)) Send(id, c.second);
        EXPECT_TRUE(out.dropped.count(id));
        EXPECT_EQ(service.FindClient(id), nullptr);
    }
}

TEST_F(RoomServiceTest, GameVersionsNeverSeeEachOthersRooms) {
    rooms::ClientId old = InRoom("Arena", 6, "1.0.03");
    rooms::ClientId now104 = Connect("", "1.0.04");
    Send(now104, JoinLobby{});
    // No list at all is expected here, rather than an empty one, since the only room belongs to
    // the other version.
    EXPECT_TRUE(Got<RoomList>(now104).empty());
    Send(now104, JoinRoom{"Arena"});
    EXPECT_EQ(Last<JoinFailed>(now104).code, int32_t(RefusalCode::NoSuchRoom));
    // The last flag is false, so this would be refused with RoomExists if the two versions shared
    // room names.
    Send(now104, CreateRoom{"Arena", 6, true, true, false});
    ASSERT_NE(Room("Arena", "1.0.04"), nullptr);
    EXPECT_EQ(Room("Arena", "1.0.03")->members, std::vector<PlayerId>{old});
    ExpectInvariants();
}

TEST_F(RoomServiceTest, RoomNamesAreShortTextWithoutControlCharacters) {
    struct Case {
        std::string name;
        bool ok;
    };
    // The limit sits between 32 and 33 characters of x. The last cases are malformed UTF-8: in
    // "cut", for instance, the lead byte e2 announces three bytes and only two arrive.
    const Case cases[] = {
        {"Arena", true},
        {"Çay odası", true},
        {std::string(32, 'x'), true},
        {"", false},
        {std::string(33, 'x'), false},
        {"tab\there", false},
        {"del\x7f", false},
        {"c1 \xc2\x85", false},  // NEL, a C1 control
        {"bad \xff byte", false},
        {"overlong \xc0\xaf", false},
        {"surrogate \xed\xa0\x80", false},
        {"cut \xe2\x82", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rooms::ClientId id = Connect();
        Send(id, CreateRoom{c.name, 6, true, true, false});
        // RoomOf gives an empty string for a client in no room, which would equal the empty name;
        // the second condition keeps that case from counting as a success.
        EXPECT_EQ(RoomOf(id) == c.name && !c.name.empty(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(Last<CreateFailed>(id).code, int32_t(RefusalCode::BadName));
        }
        // For a refused name the client is in no room and this is refused too, which does no harm
        // because the next case uses a new client.
        Send(id, LeaveRoom{});
    }
    ExpectInvariants();
}

TEST_F(RoomServiceTest, RoomSizeIsOneToSixAndAFullRoomRefusesTheNext) {
    rooms::ClientId a = Connect();
    // Just below the range, just above it, and negative. The same client tries all three and then
    // succeeds, so a refused size does not drop it.
    for (int size : {0, 7, -1}) {
        Send(a, CreateRoom{"R", size, true, true, false});
        EXPECT_EQ(Last<CreateFailed>(a).code, int32_t(RefusalCode::BadSize)) << size;
    }
    Send(a, CreateRoom{"Solo", 1, true, true, false});
    EXPECT_EQ(RoomOf(a), "Solo");
    rooms::ClientId b = Connect();
    // Emptied after both clients are set up, so that the count for a below covers the refused join
    // alone.
    ClearAll();
    Send(b, JoinRoom{"Solo"});
    EXPECT_EQ(Last<JoinFailed>(b).code, int32_t(RefusalCode::RoomFull));
    EXPECT_EQ(Count(a), 0u) << "nobody else hears of the refused join";
    ExpectInvariants();
}

TEST_F(RoomServiceTest, JoinOrCreateJoinsARoomThatExists) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = Connect();
    // With the last flag true an existing room is joined, and b is told Joined without
    // RoomCreated. With it false, as for c below, the same name gives RoomExists.
    Send(b, CreateRoom{"Arena", 6, true, true, true});
    EXPECT_EQ(RoomOf(b), "Arena");
    EXPECT_TRUE(Got<RoomCreated>(b).empty());
    Joined j = Last<Joined>(b);
    // The list includes the newcomer: a and b make two.
    ASSERT_EQ(j.players.size(), 2u);
    EXPECT_EQ(j.master, a);
    EXPECT_EQ(Last<PlayerEntered>(a).player.id, b);
    rooms::ClientId c = Connect();
    Send(c, CreateRoom{"Arena", 6, true, true, false});
    EXPECT_EQ(Last<CreateFailed>(c).code, int32_t(RefusalCode::RoomExists));
}

TEST_F(RoomServiceTest, TheLobbyListsOpenVisibleRoomsAndHearsThemGo) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId watcher = Connect();
    Send(watcher, JoinLobby{});
    ASSERT_EQ(Last<RoomList>(watcher).rooms.size(), 1u);
    EXPECT_EQ(Last<RoomList>(watcher).rooms[0].name, "Arena");
    EXPECT_EQ(Last<RoomList>(watcher).rooms[0].maxPlayers, 6);

    ClearAll();
    Send(a, SetRoomFlags{false, false});  // closed and hidden, as at the start of a match
    // Hiding the room reaches the watcher as a list update whose entry is marked removed. Using
    // at(0) makes an empty list throw instead of reading past its end.
    RoomEntry gone = Last<RoomList>(watcher).rooms.at(0);
    EXPECT_TRUE(gone.removed);
    EXPECT_EQ(Last<RoomFlags>(a).open, false);

    rooms::ClientId b = Connect();
    Send(b, JoinRoom{"Arena"});
    // The room is still found by name after it is hidden, so the answer is RoomClosed and not
    // NoSuchRoom.
    EXPECT_EQ(Last<JoinFailed>(b).code, int32_t(RefusalCode::RoomClosed));

    // Without this the removal entry from the hiding step would still be in the watcher's inbox
    // and fail the check below.
    ClearAll();
    Send(a, LeaveRoom{});
    EXPECT_EQ(Room("Arena"), nullptr) << "an empty room goes";
    EXPECT_TRUE(Got<RoomList>(watcher).empty()) << "its removal was already reported";
    ExpectInvariants();
}

TEST_F(RoomServiceTest, TheEarliestRemainingMemberBecomesMaster) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    rooms::ClientId c = InRoom("Arena");
    // The room holds a, b and c in order of arrival. When a leaves, b takes over, and c hears both
    // of the departure and of the new master.
    Send(a, LeaveRoom{});
    EXPECT_EQ(Room("Arena")->master, b);
    EXPECT_EQ(Last<MasterSwitched>(c).master, b);
    EXPECT_EQ(Last<PlayerLeft>(c).id, a);
    ClearAll();
    service.Disconnect(b);  // a timeout looks the same to the core
    EXPECT_EQ(Room("Arena")->master, c);
    EXPECT_EQ(Last<MasterSwitched>(c).master, c);
    // The last member's disconnect takes the room with it, leaving a count of zero.
    service.Disconnect(c);
    EXPECT_EQ(service.RoomCount(), 0u);
    ExpectInvariants();
}

TEST_F(RoomServiceTest, OnlyTheMasterSetsFlagsOrLoadsARegisteredLevel) {
    rooms::ClientId a = InRoom("Arena");
    rooms::ClientId b = InRoom("Arena");
    Send(b, SetRoomFlags{false, false});
    EXPECT_EQ(Last<RequestRefused>(b).code, int32_t(RefusalCode::NotMaster));
    // Level 4 is one the master can load further down, so this refusal comes from who asks and not
    // from the level.
    Send(b, LoadLevelRequest{4});
    EXPECT_EQ(Last<RequestRefused>(b).code, int32_t(RefusalCode::NotMaster));
    Send(a, LoadLevelRequest{2});
    EXPECT_EQ(Last<RequestRefused>(a).code, int32_t(RefusalCode::UnknownLevel));
    // A refused load is answered to the sender alone; the other member hears nothing.
    EXPECT_TRUE(Got<LevelLoad>(b).empty());
    Send(a, LoadLevelRequest{4});
    EXPECT_EQ(Last<LevelLoad>(a).level, 4);
    EXPECT_EQ(Last<LevelLoad>(b).level, 4);
    EXPECT_EQ(Room("Arena")->level, 4);
}

TEST_F(RoomServiceTest, LeavingOutsideARoomIsRefusedAndLeavingReturnsToTheLobby) {
    rooms::ClientId a = Connect();
    Send(a, LeaveRoom{});
    EXPECT_EQ(Last<RequestRefused>(a).code, int32_t(RefusalCode::NotInRoom));
    Send(a, JoinLobby{});
    Send(a, CreateRoom{"Arena", 6, true, true, false});
    rooms::ClientId b = InRoom("Other");
    // Drops the lists received so far, so the one read below is the list sent on leaving.
    ClearAll();
    Send(a, LeaveRoom{});
    EXPECT_EQ(Got<Left>(a).size(), 1u);
    // Arena had a as its only member and vanished when it left, so just Other remains in the list.
    ASSERT_EQ(Last<RoomList>(a).rooms.size(), 1u) << "the list as it stands, now that it is in the lobby again";
    EXPECT_EQ(Last<RoomList>(a).rooms[0].name, "Other");
    (void)b;
}

}  // namespace
}  // namespace hf::test
