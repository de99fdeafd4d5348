// The room service core with 200 clients in 34 rooms (no sockets): how many messages it takes
// in per second, and what one tick costs when every client sends its pose and a tenth of them
// a remote call. What it sends is counted, not delivered.
#include <benchmark/benchmark.h>

#include "platform/net/protocol/codec.h"
#include "platform/net/protocol/registry.h"
#include "server/room_service.h"

namespace hf {
namespace {

// A send to six clients adds 1 to `sends` and 6 to `deliveries`; the payload is ignored.
struct CountingOutbox : rooms::Outbox {
    uint64_t sends = 0, deliveries = 0;
    void Send(std::span<const rooms::ClientId> to, uint8_t, const net::Bytes&) override {
        ++sends;
        deliveries += to.size();
    }
    void Drop(rooms::ClientId, const std::string&) override {}
};

// 200 clients in 34 rooms (32 of 6, 2 of 4), each with one hero.
struct Crowd {
    static constexpr int kClients = 200;
    // Declared before `service`, which is constructed with it, so it is also destroyed after the
    // service.
    CountingOutbox out;
    rooms::ServiceLimits limits;
    std::unique_ptr<rooms::RoomService> service;
    std::vector<net::ObjectId> hero;
    double now = 0;

    Crowd() {
        limits.callsPerSecond = limits.callBurst = 1e9;  // measure the work, not the cap
        limits.requestsPerSecond = limits.requestBurst = 1e9;
        limits.movesPerSecond = limits.moveBurst = 1e9;
        service = std::make_unique<rooms::RoomService>(net::DefaultRegistry(), out, limits);
        for (rooms::ClientId id = 1; id <= kClients; ++id) {
            service->Connect(id);
            Send(id, net::Hello{net::kProtocolVersion, "1.0.04", "P" + std::to_string(id)});
            int i = int(id) - 1;
            // The first 192 clients fill rooms 0 to 31 by sixes and the last eight share two
            // rooms: id 192 goes to room 31, id 193 to room 32 and id 197 to room 33.
            int room = i < 192 ? i / 6 : 32 + (i - 192) / 4;
            // Each member sends the same request under its room's name; there is no separate join
            // message.
            Send(id, net::CreateRoom{"Room" + std::to_string(room), 6, true, true, true});
            Send(id, net::CreateObject{1, "Heroes/Mira", {}});
        }
        // Indexed by client id, which starts at 1, so slot 0 stays unused.
        hero.resize(kClients + 1);
        for (rooms::ClientId id = 1; id <= kClients; ++id) {
            const rooms::Client* c = service->FindClient(id);
            // The request to create a hero returns no id here, so it is found afterwards by its
            // creator among the room's objects.
            for (auto& [oid, o] : c->room->objects)
                if (o.creator == id) hero[id] = oid;
        }
    }
    void Send(rooms::ClientId id, const net::Message& m, uint8_t channel = net::kReliableChannel) {
        net::Bytes b = net::Encode(m);
        service->Receive(id, channel, b.data(), b.size(), now);
    }
};

void BM_ServiceMessageThroughput(benchmark::State& state) {
    Crowd crowd;
    // Pre-encoded, so the loop measures the service: decode, rules, fan-out encode.
    std::vector<std::pair<rooms::ClientId, net::Bytes>> moves, calls, props;
    for (rooms::ClientId id = 1; id <= Crowd::kClients; ++id) {
        // The sequence 0 encoded here is not sent: the loop encodes each pose again with a fresh
        // number.
        moves.emplace_back(id, net::Encode(net::MoveObject{crowd.hero[id], 0, {1, 2, 0}}));
        calls.emplace_back(id, net::Encode(net::CallRequest{"RPC_ChangeReadyState", {net::PlayerArg{id}, true}}));
        props.emplace_back(id, net::Encode(net::SetProperties{{{"SelectedHero", int32_t(id % 6)}}}));
    }
    uint32_t seq = 1;
    size_t i = 0;
    for (auto _ : state) {
        // Out of ten messages one is a call, one a property change and eight are poses. As 10
        // divides 200, the roles stay fixed: ids 1, 11, 21 and so on send the calls, ids 2, 12, 22
        // the properties.
        auto& list = i % 10 == 0 ? calls : i % 10 == 1 ? props : moves;
        auto& [id, bytes] = list[i % Crowd::kClients];
        if (&list == &moves) {  // each pose must be newer than the last
            // One counter serves all clients. A round of 200 messages holds 160 poses, so a
            // client's number rises by 160 from one pose to its next.
            bytes = net::Encode(net::MoveObject{crowd.hero[id], seq++, {1, 2, 0}});
            crowd.service->Receive(id, net::kTransformChannel, bytes.data(), bytes.size(), crowd.now);
        } else {
            crowd.service->Receive(id, net::kReliableChannel, bytes.data(), bytes.size(), crowd.now);
        }
        ++i;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["deliveries/msg"] = double(crowd.out.deliveries) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ServiceMessageThroughput);

void BM_ServiceTick(benchmark::State& state) {
    Crowd crowd;
    uint32_t seq = 1;
    for (auto _ : state) {
        for (rooms::ClientId id = 1; id <= Crowd::kClients; ++id) {
            net::Bytes b = net::Encode(net::MoveObject{crowd.hero[id], seq, {float(seq), 2, 0}});
            crowd.service->Receive(id, net::kTransformChannel, b.data(), b.size(), crowd.now);
            // Picks 20 of the 200 clients, a different group each tick: seq 1 takes ids 1, 11 up
            // to 191, and after ten ticks each client has called once.
            if (id % 10 == seq % 10) {
                net::Bytes c = net::Encode(net::CallRequest{"RPC_ChangeReadyState", {net::PlayerArg{id}, true}});
                crowd.service->Receive(id, net::kReliableChannel, c.data(), c.size(), crowd.now);
            }
        }
        // Advanced once per tick, so the poses of one tick share a number that is newer than the
        // last tick's for each client.
        ++seq;
        // Service time moves on by 50 ms a tick, whatever the real time taken.
        crowd.now += 0.05;
    }
    // 200 poses and 20 calls make 220 messages; multiplying before dividing keeps the integer
    // result exact.
    state.SetItemsProcessed(int64_t(state.iterations()) * Crowd::kClients * 11 / 10);
    state.SetLabel("200 clients, 34 rooms: one pose each and 20 calls per tick");
}
BENCHMARK(BM_ServiceTick)->Unit(benchmark::kMicrosecond);

// Times decoding alone: a room of 6 players with three properties each and 64 objects is encoded
// once, before the loop.
void BM_DecodeSnapshot(benchmark::State& state) {
    net::Joined j;
    j.room = "Arena";
    for (uint32_t p = 1; p <= 6; ++p)
        j.players.push_back({p, "DovizazinBabasi417", {{"SelectedTeam", 1}, {"SelectedHero", 2}, {"JoinedTeam", 1}}});
    for (uint32_t o = 1; o <= 64; ++o) j.objects.push_back({o, "Attacks/MiraArrowTeam1", 1, 1, 5, {1, 2, 0}});
    net::Bytes bytes = net::Encode(j);
    for (auto _ : state) benchmark::DoNotOptimize(net::Decode(bytes));
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSnapshot);

}  // namespace
}  // namespace hf
