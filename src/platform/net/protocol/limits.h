#pragma once
// Sizes and versions shared by the room service and its clients. Every bound here is checked
// on the receiving side; a sender that breaks one is dropped.
#include <cstddef>
#include <cstdint>

namespace hf::net {

// Raised whenever a message changes shape; a client of another version is refused with a reason.
constexpr uint32_t kProtocolVersion = 1;

// Both directions. The largest real message is a room snapshot (6 players, 128 objects), well
// under this. ENet's own default would let one peer buffer 32 MiB.
constexpr size_t kMaxPacketBytes = 64 * 1024;
// What one peer may have queued but not yet delivered.
constexpr size_t kMaxWaitingBytes = 256 * 1024;

constexpr size_t kMaxNameBytes = 32;     // room names and nicknames
constexpr size_t kMaxVersionBytes = 32;  // game version strings
constexpr size_t kMaxKeyBytes = 32;      // property keys and remote-call names
constexpr size_t kMaxTemplateBytes = 64;
constexpr size_t kMaxStringArgBytes = 64;
constexpr size_t kMaxReasonBytes = 200;
constexpr size_t kMaxPropertiesPerTable = 16;
constexpr size_t kMaxCallArgs = 8;
constexpr size_t kMaxRoomsPerListMessage = 512;
constexpr int kMinRoomSize = 1;
constexpr int kMaxRoomSize = 6;
// A pose more than this far from the origin is refused; the match fits in a few hundred units.
constexpr float kMaxCoordinate = 1.0e6f;

// ENet channels.
enum Channel : uint8_t {
    kReliableChannel = 0,   // reliable and ordered: everything but transforms
    kTransformChannel = 1,  // unreliable and sequenced: object poses, newest wins
    kChannelCount = 2,
};

// The number a peer sends with its ENet disconnect, so the other side can tell why it ended.
// A timeout arrives without one (as 0).
enum DisconnectCode : uint32_t {
    kDisconnectTimeout = 0,
    kDisconnectDropped = 1,   // the service dropped the client; a Farewell said why
    kDisconnectShutdown = 2,  // the service is stopping
    kDisconnectByClient = 3,
};

}  // namespace hf::net
