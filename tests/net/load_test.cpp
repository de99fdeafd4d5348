// Load: 200 clients in 34 rooms on loopback for 20 s (HF_LOAD_SECONDS to change it), each
// sending a counted remote call every 100 ms and its pose every 50 ms. Not part of the normal
// run (it takes its 20 s); run it with
//   build/hordefall_tests --gtest_also_run_disabled_tests --gtest_filter='*RoomLoad*'
// It checks that no reliable message is lost, repeated or reordered, and that memory stays flat.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/net/client_transport.h"
#include "server/room_host.h"
#include "tests/net/net_test_support.h"

namespace hf::test {
namespace {

using K = NetEvent::Kind;
using Clock = std::chrono::steady_clock;

// Measures how a background room host and its clients behave under steady traffic, all driven by
// one loop. Each client sends rising numbers as calls and as pose x, and pumpAll checks them on
// arrival against what each receiver has seen so far, so the calls and poses need not be stored.
// The clients must all be connected, in full rooms and have their objects before the timed sending
// starts. Afterwards the loop drains what is still under way, then the counts and the growth in
// resident memory are judged.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // statm counts in pages, total size first and resident second, hence the multiplication by the
    // page size below. If it can't be read, the result is 0.
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST(RoomLoad, DISABLED_TwoHundredClientsInThirtyFourRooms) {
    const double seconds = std::getenv("HF_LOAD_SECONDS") ? std::atof(std::getenv("HF_LOAD_SECONDS")) : 20;
    constexpr int kClients = 200, kRooms = 34;
    net::NetRegistry registry = net::DefaultRegistry();
    registry.calls.push_back({"Test_Count", {net::ArgType::Int}});
    rooms::RoomHostConfig config;
    config.bindAddress = "127.0.0.1";
    config.port = 0;
    config.peersPerAddress = kClients;  // every client comes from 127.0.0.1
    rooms::BackgroundRoomHost host(registry, config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;

    NetSettings s;
    s.host = "127.0.0.1";
    s.port = host.Port();
    std::vector<Peer> peers;
    for (int i = 0; i < kClients; ++i) {
        peers.push_back({std::make_unique<NetClient>(MakeEnetTransport(s)), {}});
        peers.back()->SetNickName("Load" + std::to_string(i));
        peers.back()->SetGameVersion("1.0.04");
        peers.back()->Connect();
    }
    // Received counts, kept as events arrive so the event lists need not grow.
    std::vector<std::map<PlayerId, int>> nextExpected(kClients);
    std::vector<int> lost(kClients, 0);
    // The newest pose x by receiver and object. A new entry starts at 0, which is why senders
    // begin at 1.
    std::vector<std::map<ObjectId, float>> lastPose(kClients);
    int backwards = 0;
    auto pumpAll = [&] {
        for (int i = 0; i < kClients; ++i) {
            Peer& p = peers[i];
            p->Poll();
            // Events are taken one by one rather than through Peer::Pump, so that calls and poses
            // are checked and then dropped.
            while (auto e = p->NextEvent()) {
                if (e->kind == K::RemoteCall && e->name == "Test_Count") {
                    // The key is the sender's id, and a sender not heard before starts at 0, the
                    // first number each one sends.
                    int& expect = nextExpected[i][e->player.id];
                    if (std::get<int32_t>(e->args[0]) != expect) ++lost[i];
                    // Picks up again after the number received, so one gap counts once: expecting
                    // 5 and getting 7 adds one, and 8 is expected next.
                    expect = std::get<int32_t>(e->args[0]) + 1;
                } else if (e->kind == K::Transform) {
                    float& last = lastPose[i][e->object.id];
                    if (e->object.pose.x <= last) ++backwards;
                    last = e->object.pose.x;
                } else if (e->kind != K::ObjectCreated) {
                    // What remains is rare and is kept, as the final check counts the Disconnected
                    // events.
                    p.events.push_back(std::move(*e));
                }
            }
        }
    };
    // The first 192 clients fill rooms 0 to 31 by sixes, and the last eight fill rooms 32 and 33
    // by fours: client 191 goes to room 31, client 192 to room 32.
    auto roomOf = [](int i) { return i < 192 ? i / 6 : 32 + (i - 192) / 4; };
    ASSERT_TRUE(WaitFor(
        [&] {
            for (auto& p : peers)
                if (!p->IsConnected()) return false;
            return true;
        },
        pumpAll, 20));
    // Any member may reach the service first, so each asks to join or create.
    for (int i = 0; i < kClients; ++i) peers[i]->JoinOrCreateRoom("Room" + std::to_string(roomOf(i)), {});
    ASSERT_TRUE(WaitFor(
        [&] {
            for (int i = 0; i < kClients; ++i) {
                const RoomState* r = peers[i]->Room();
                // Must agree with the split in roomOf: six players in rooms below 32, four in the
                // other two.
                if (!r || int(r->players.size()) != (roomOf(i) < 32 ? 6 : 4)) return false;
            }
            return true;
        },
        pumpAll, 20));
    EXPECT_EQ(host.Port() != 0, true);
    for (auto& p : peers) p->CreateObject("Heroes/Mira", {});
    ASSERT_TRUE(WaitFor(
        [&] {
            // One object for each player, so equal sizes mean that this client has seen every
            // object in its room.
            for (auto& p : peers)
                if (p->Room()->objects.size() != p->Room()->players.size()) return false;
            return true;
        },
        pumpAll, 20));
    // Each client may find several objects in its room, so it picks its own by creator for the
    // poses it will send.
    std::vector<ObjectId> own(kClients);
    for (int i = 0; i < kClients; ++i)
        for (auto& [id, o] : peers[i]->Room()->objects)
            if (o.creator == peers[i]->LocalId()) own[i] = id;

    std::vector<int> sent(kClients, 0);
    std::vector<uint32_t> poseCount(kClients, 0);
    auto start = Clock::now();
    double rssAt5 = 0, rssEnd = 0;
    auto nextCall = start, nextPose = start;
    uint64_t calls = 0, poses = 0;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        auto now = Clock::now();
        if (now >= nextCall) {
            for (int i = 0; i < kClients; ++i, ++calls) peers[i]->Call("Test_Count", {int32_t(sent[i]++)});
            // Steps on from the planned time, not from now, so a slow pass is followed by quicker
            // ones and the average rate holds.
            nextCall += std::chrono::milliseconds(100);
        }
        if (now >= nextPose) {
            // Incremented before use, so the first x is 1 and passes the check against a fresh
            // entry of 0.
            for (int i = 0; i < kClients; ++i, ++poses) peers[i]->MoveObject(own[i], {float(++poseCount[i]), 1, 0});
            nextPose += std::chrono::milliseconds(50);
        }
        pumpAll();
        // 0 means not measured yet. The first pass after five seconds takes the baseline, once the
        // early growth from connecting and creating is over.
        if (rssAt5 == 0 && now - start > std::chrono::seconds(5)) rssAt5 = ResidentMiB();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Everything sent must arrive: each member hears each member (itself included) count up to sent.
    bool complete = WaitFor(
        [&] {
            for (int i = 0; i < kClients; ++i)
                for (const NetPlayer& p : peers[i]->Room()->players) {
                    // Players carry ids, while sent is indexed by client. The search covers all
                    // clients, not just one room, so it needs ids that are unique across the whole
                    // host.
                    int sender = -1;
                    for (int k = 0; k < kClients; ++k)
                        if (peers[k]->LocalId() == p.id) sender = k;
                    // The next number expected equals the count sent: after 0 to 199 both are 200.
                    // A number lost midway would not show here, but it is counted in lost.
                    if (nextExpected[i][p.id] != sent[sender]) return false;
                }
            return true;
        },
        pumpAll, 20);
    rssEnd = ResidentMiB();
    int lostTotal = 0;
    for (int l : lost) lostTotal += l;
    // Printed before the checks, and complete is only stored until then, so the figures appear
    // even when the run falls short.
    std::printf(
        "load: %d clients, %d rooms, %.0f s: %llu calls sent (each to 4-6 members), %llu poses; "
        "calls out of order or lost: %d, poses gone back: %d; resident memory %.1f MiB after 5 s, %.1f MiB at the "
        "end\n",
        kClients, kRooms, seconds, (unsigned long long)calls, (unsigned long long)poses, lostTotal, backwards, rssAt5,
        rssEnd);
    EXPECT_TRUE(complete) << "some reliable calls never arrived";
    EXPECT_EQ(lostTotal, 0);
    EXPECT_EQ(backwards, 0);
    for (auto& p : peers) EXPECT_EQ(p.Count(K::Disconnected), 0u);
    // A shorter run has too little time after the five second baseline, or none at all, to show
    // growth.
    if (seconds >= 10) {
        EXPECT_LT(rssEnd - rssAt5, 16.0) << "memory should stay flat";
    }
}

}  // namespace
}  // namespace hf::test
