// A million messages against the service core, most of them mangled: after each one the
// invariants hold (each player in at most one room, masters and owners are members, every
// bound kept) and everything the service sends reads back.
#include <random>

#include "tests/server/room_service_fixture.h"

namespace hf::test {
namespace {

using namespace net;

#if defined(__SANITIZE_ADDRESS__)
// Plays random traffic from eight clients into the room service. MessageMaker draws a message and
// damages about three in ten, the service receives the bytes, and CheckingOutbox checks what comes
// out and notes who was dropped. After each message the clients that are gone are replaced and the
// service checks its own state. Time is a number handed to the service, so the speed of the
// machine does not matter.
constexpr int kMessages = 30000;  // unoptimised and sanitized, each message costs ~100x more
#else
constexpr int kMessages = 1000000;
#endif

struct CheckingOutbox : rooms::Outbox {
    std::vector<rooms::ClientId> dropped;
    // Counts calls to Send, not receivers: a message to six clients adds one.
    uint64_t sent = 0;
    void Send(std::span<const rooms::ClientId>, uint8_t, const Bytes& bytes) override {
        ++sent;
        ASSERT_LE(bytes.size(), kMaxPacketBytes);
        ASSERT_TRUE(Decode(bytes)) << "the service sent something it cannot read back";
    }
    void Drop(rooms::ClientId client, const std::string&) override { dropped.push_back(client); }
};

// One generator feeds every choice, so adding or removing a single draw changes all that follow.
// The standard distributions may differ between library implementations, so the same seed can give
// another sequence elsewhere.
class MessageMaker {
public:
    explicit MessageMaker(uint32_t seed) : rng_(seed) {}

    // Both ends are included: an index into n items needs Int(0, n - 1), while Int(0, n) can also
    // give the end.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        // The list must not be empty, as Int(0, -1) breaks the distribution's rule that the low
        // end is not above the high one.
        return list[size_t(Int(0, int(list.size()) - 1))];
    }

    // Gives a message of a real type, not one that is sure to be accepted: "Gold" is no registered
    // key and "Nope" no template, so refusals turn up beside successes. The two maxima just bound
    // the random ids, which need not exist.
    Message Valid(ObjectId maxObject, PlayerId maxPlayer) {
        static const std::vector<std::string> rooms = {"Arena", "B", "Çay", "", std::string(33, 'x')};
        static const std::vector<std::string> keys = {"SelectedTeam", "ChangedTeamFrom",    "SelectedHero",
                                                      "JoinedTeam",   "DovizazIsAttacking", "Gold"};
        static const std::vector<std::string> templates = {"Heroes/Mira", "Attacks/ArtazHookTeam1",
                                                           "Attacks/MiraArrowTeam2", "Nope"};
        auto pose = [&] { return Pose{float(Int(-5, 5)), float(Int(-5, 5)), 0, 0, 0, 0, 1}; };
        switch (Int(0, 12)) {
            case 0:  // a second hello drops its sender, so only now and then
                // This case comes up once in 13 and a hello once in 20 of those, so about one
                // message in 260 is a hello.
                if (Chance(0.05)) return Hello{Chance(0.9) ? kProtocolVersion : 9, Chance(0.9) ? "1.0.04" : "2", "P"};
                return JoinRoom{"Arena"};
            case 1:
                return JoinLobby{};
            case 2:
                return CreateRoom{Pick(rooms), Int(0, 7), Chance(0.8), Chance(0.8), Chance(0.5)};
            case 3:
                return JoinRoom{Pick(rooms)};
            case 4:
                return LeaveRoom{};
            case 5: {
                SetProperties s;
                // A key drawn twice keeps its last value, so three draws may leave fewer than
                // three entries.
                for (int i = Int(0, 3); i > 0; --i) s.values[Pick(keys)] = Int(-1, 4);
                return s;
            }
            case 6:
                return SetRoomFlags{Chance(0.7), Chance(0.7)};
            case 7: {
                std::vector<NetArg> args;
                // Either argument may be missing, and the second, when there, is a number instead
                // of a bool one time in five, so wrong counts and wrong kinds both occur.
                if (Chance(0.8)) args.push_back(PlayerArg{PlayerId(Int(0, int(maxPlayer)))});
                if (Chance(0.8)) args.push_back(Chance(0.8) ? NetArg(Chance(0.5)) : NetArg(int32_t(1)));
                return CallRequest{Chance(0.9) ? "RPC_ChangeReadyState" : "RPC_X", args};
            }
            case 8:
                return LoadLevelRequest{Int(3, 5)};
            case 9:
                return CreateObject{uint32_t(Int(0, 9)), Pick(templates), pose()};
            case 10:
                // Sequence numbers from 0 to 50 in random order often fall behind the last
                // accepted one, which tries the rule against late poses.
                return MoveObject{ObjectId(Int(0, int(maxObject))), uint32_t(Int(0, 50)), pose()};
            case 11:
                return DestroyObject{ObjectId(Int(0, int(maxObject)))};
            default:
                return TakeOwnership{ObjectId(Int(0, int(maxObject)))};
        }
    }

    // Works on its own copy of the bytes. The result can still be a good message, even the same
    // one, as when two flips hit the same bit or the cut falls at the full length.
    Bytes Mangle(Bytes b) {
        switch (Int(0, 4)) {
            case 0:  // flip bits
                for (int i = Int(1, 3); i > 0 && !b.empty(); --i)
                    b[size_t(Int(0, int(b.size()) - 1))] ^= uint8_t(1 << Int(0, 7));
                break;
            case 1:  // cut short
                b.resize(size_t(Int(0, int(b.size()))));
                break;
            case 2:  // insert junk
                b.insert(b.begin() + Int(0, int(b.size())), uint8_t(Int(0, 255)));
                break;
            case 3:  // overwrite a byte with a msgpack marker
                if (!b.empty())
                    b[size_t(Int(0, int(b.size()) - 1))] =
                        Pick(std::vector<uint8_t>{0xc0, 0xc1, 0xdc, 0xde, 0xd9, 0xcb, 0xff, 0x9f});
                break;
            default:  // pure noise
                b.resize(size_t(Int(0, 40)));
                for (auto& x : b) x = uint8_t(Int(0, 255));
        }
        return b;
    }

private:
    std::mt19937 rng_;
};

TEST(RoomServiceFuzz, AMillionMangledMessagesKeepEveryInvariant) {
    CheckingOutbox out;
    rooms::ServiceLimits limits;
    limits.objectsPerRoom = 12;  // small bounds, so the fuzz meets them
    limits.objectsPerClient = 5;
    rooms::RoomService service(DefaultRegistry(), out, limits);
    MessageMaker maker(20261224);
    std::vector<rooms::ClientId> clients;
    // Ids only go up and are not used again, so a newcomer is not taken for the client it
    // replaces.
    rooms::ClientId next = 1;
    double now = 0;
    auto greet = [&](rooms::ClientId id) {
        Bytes hello =
            Encode(Hello{kProtocolVersion, maker.Chance(0.9) ? "1.0.04" : "1.0.03", "P" + std::to_string(id)});
        service.Receive(id, kReliableChannel, hello.data(), hello.size(), now);
    };
    for (int i = 0; i < 8; ++i) {
        service.Connect(next);
        greet(next);
        clients.push_back(next++);
    }
    int malformed = 0;
    size_t mostObjects = 0, mostRooms = 0;
    for (int i = 0; i < kMessages; ++i) {
        // A message every 2 ms makes 500 a second shared by eight clients, and a full run covers
        // 2000 s, so the rate caps have time to refill.
        now += 0.002;
        rooms::ClientId id = clients[size_t(maker.Int(0, int(clients.size()) - 1))];
        // The highest object id drawn rises by one every 50 messages, from 20 to 20019 in a full
        // run, so old and recent ids are both asked for.
        Bytes bytes = Encode(maker.Valid(ObjectId(i / 50 + 20), next));
        if (maker.Chance(0.3)) {
            bytes = maker.Mangle(std::move(bytes));
            ++malformed;
        }
        // The channel is drawn without a look at the type, so messages other than poses also land
        // on the transform channel, which costs the sender its connection.
        uint8_t channel = maker.Chance(0.1) ? kTransformChannel : kReliableChannel;
        service.Receive(id, channel, bytes.data(), bytes.size(), now);
        if (maker.Chance(0.001)) service.Disconnect(id);

        // Dropped or gone: a new client takes its place.
        for (size_t k = 0; k < clients.size(); ++k) {
            if (service.FindClient(clients[k])) continue;
            service.Connect(next);
            greet(next);
            clients[k] = next++;
        }
        mostRooms = std::max(mostRooms, service.RoomCount());
        if (const rooms::Room* arena = service.FindRoom("1.0.04", "Arena"))
            mostObjects = std::max(mostObjects, arena->objects.size());
        std::string broken = service.CheckInvariants();
        ASSERT_EQ(broken, "") << "after message " << i;
        // A failed assert inside Send returns from Send alone, so the loop has to ask here to stop
        // at the first bad message.
        if (HasFatalFailure()) return;
    }
    // These floors show that the fuzz did real work, since a service that ignored everything would
    // keep its invariants too. A full run needs more than 500000 sends and more than 1000 drops.
    EXPECT_GT(out.sent, uint64_t(kMessages) / 2);
    EXPECT_GT(out.dropped.size(), size_t(kMessages) / 1000);
    EXPECT_GT(malformed, 0);
    EXPECT_GE(mostRooms, 3u) << "the fuzz should reach several rooms at once";
    // The shorter sanitized run is not held to this, having only 30000 messages to build up
    // objects with.
    if (kMessages >= 1000000) {
        EXPECT_GE(mostObjects, size_t(limits.objectsPerClient)) << "and a client's object cap";
    }
}

}  // namespace
}  // namespace hf::test
