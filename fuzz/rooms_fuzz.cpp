// libFuzzer target: the room service core fed with what the fuzzer makes. The input is a run
// of records [client, action, length (2 bytes), bytes...]; four clients start greeted in the
// lobby. After each record every invariant must hold, or the run stops with the broken one.
//
// Build and run (Debian's clang; see the README):
//   CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_FUZZ=ON -DHF_BENCH=OFF
//   cmake --build build-fuzz -j 4 --target hordefall_rooms_fuzz
//   build-fuzz/hordefall_rooms_fuzz -runs=1000000 fuzz/corpus
#include <cstdio>
#include <cstdlib>

#include "platform/net/protocol/codec.h"
#include "platform/net/protocol/limits.h"
#include "server/room_service.h"

namespace {

using namespace hf;

struct NullOutbox : rooms::Outbox {
    void Send(std::span<const rooms::ClientId>, uint8_t, const net::Bytes& bytes) override {
        if (bytes.size() > net::kMaxPacketBytes || !net::Decode(bytes)) {
            std::fprintf(stderr, "the service sent bytes it cannot read back\n");
            std::abort();
        }
    }
    void Drop(rooms::ClientId, const std::string&) override {}
};

void Greet(rooms::RoomService& service, rooms::ClientId id, double now) {
    service.Connect(id);
    net::Bytes hello = net::Encode(net::Hello{net::kProtocolVersion, "1.0.04", "P" + std::to_string(id)});
    service.Receive(id, net::kReliableChannel, hello.data(), hello.size(), now);
    net::Bytes lobby = net::Encode(net::JoinLobby{});
    service.Receive(id, net::kReliableChannel, lobby.data(), lobby.size(), now);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NullOutbox out;
    rooms::ServiceLimits limits;
    limits.objectsPerClient = 4;
    limits.objectsPerRoom = 8;
    rooms::RoomService service(net::DefaultRegistry(), out, limits);
    double now = 0;
    constexpr rooms::ClientId kClients = 4;
    for (rooms::ClientId id = 1; id <= kClients; ++id) Greet(service, id, now);

    size_t at = 0;
    while (at + 4 <= size) {
        rooms::ClientId id = 1 + data[at] % kClients;
        uint8_t action = data[at + 1];
        size_t length = std::min<size_t>(size - at - 4, size_t(data[at + 2]) | size_t(data[at + 3]) << 8);
        const uint8_t* bytes = data + at + 4;
        at += 4 + length;
        now += 0.01;
        switch (action % 8) {
            case 6:
                service.Disconnect(id);
                break;
            case 7:
                Greet(service, id, now);
                break;
            default:
                service.Receive(id, action % 8 == 5 ? net::kTransformChannel : net::kReliableChannel, bytes, length,
                                now);
        }
        if (!service.FindClient(id)) Greet(service, id, now);
        std::string broken = service.CheckInvariants();
        if (!broken.empty()) {
            std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
            std::abort();
        }
    }
    return 0;
}
