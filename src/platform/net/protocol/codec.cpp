/*
 * Writes a message as one msgpack array, type number first and fields after, and reads such an
 * array back. Put and Get overloads handle the value kinds, and Fields hands a message's members
 * to a callback in wire order, so both directions walk one list. Decode parses under limits,
 * ReadMessage picks the struct for the type number and ReadFields fills it. A false from a Get
 * travels up that chain and leaves Decode with an empty result.
 */
#include "platform/net/protocol/codec.h"

#include <cmath>
#include <msgpack.hpp>

#include "platform/net/protocol/limits.h"

namespace hf::net {

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// --- writing -----------------------------------------------------------------------------------

void Put(Packer& p, bool v) {
    p.pack(v);
}
void Put(Packer& p, int32_t v) {
    p.pack(v);
}
void Put(Packer& p, uint32_t v) {
    p.pack(v);
}
void Put(Packer& p, uint16_t v) {
    p.pack(v);
}
void Put(Packer& p, uint8_t v) {
    p.pack(v);
}
void Put(Packer& p, const std::string& v) {
    p.pack(v);
}

// Position first, then the quaternion with w last. The Get for a pose goes by position, so its
// pointer list must keep this order.
void Put(Packer& p, const Pose& v) {
    p.pack_array(7);
    for (float f : {v.x, v.y, v.z, v.qx, v.qy, v.qz, v.qw}) p.pack(f);
}

void Put(Packer& p, const PropertyTable& t) {
    p.pack_map(static_cast<uint32_t>(t.size()));
    for (auto& [k, v] : t) {
        p.pack(k);
        p.pack(v);
    }
}

// Written as [kind, value], the kind being the variant's index and so the ArgType. Int 3 becomes
// [1, 3] and Player 3 becomes [4, 3]; without the kind the reader could not tell them apart.
void Put(Packer& p, const NetArg& a) {
    p.pack_array(2);
    p.pack(static_cast<uint8_t>(a.index()));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, PlayerArg>)
                p.pack(v.id);
            else
                p.pack(v);
        },
        a);
}

template <class T>
void Put(Packer& p, const std::vector<T>& list);

// The count is typed by hand here and in the next two, and must equal the number of values put
// after it, or the array takes in part of what follows.
void Put(Packer& p, const RoomEntry& v) {
    p.pack_array(4);
    Put(p, v.name), Put(p, v.players), Put(p, v.maxPlayers), Put(p, v.removed);
}
void Put(Packer& p, const PlayerEntry& v) {
    p.pack_array(3);
    Put(p, v.id), Put(p, v.nickname), Put(p, v.properties);
}
void Put(Packer& p, const ObjectEntry& v) {
    p.pack_array(6);
    Put(p, v.id), Put(p, v.templateName), Put(p, v.owner), Put(p, v.creator), Put(p, v.seq), Put(p, v.pose);
}

template <class T>
void Put(Packer& p, const std::vector<T>& list) {
    p.pack_array(static_cast<uint32_t>(list.size()));
    for (const T& v : list) Put(p, v);
}

// Each message lists its fields once, for writing and for reading alike.

#define HF_FIELDS(Type, ...)            \
    template <class F>                  \
    void Fields(Type& m, F&& f) {       \
        f(__VA_ARGS__);                 \
    }                                   \
    template <class F>                  \
    void Fields(const Type& m, F&& f) { \
        f(__VA_ARGS__);                 \
    }
// The callback still runs, with an empty pack, so the message is its type number alone: JoinLobby
// goes out as [1].
#define HF_NO_FIELDS(Type)            \
    template <class F>                \
    void Fields(Type&, F&& f) {       \
        f();                          \
    }                                 \
    template <class F>                \
    void Fields(const Type&, F&& f) { \
        f();                          \
    }

// The order of names is the order on the wire. Adding, dropping or swapping one changes the
// message's shape, so kProtocolVersion has to rise with it.
HF_FIELDS(Hello, m.protocol, m.gameVersion, m.nickname)
HF_NO_FIELDS(JoinLobby)
HF_FIELDS(CreateRoom, m.name, m.maxPlayers, m.open, m.visible, m.joinIfExists)
HF_FIELDS(JoinRoom, m.name)
HF_NO_FIELDS(LeaveRoom)
HF_FIELDS(SetProperties, m.values)
HF_FIELDS(SetRoomFlags, m.open, m.visible)
HF_FIELDS(CallRequest, m.name, m.args)
HF_FIELDS(LoadLevelRequest, m.level)
HF_FIELDS(CreateObject, m.token, m.templateName, m.pose)
HF_FIELDS(MoveObject, m.id, m.seq, m.pose)
HF_FIELDS(DestroyObject, m.id)
HF_FIELDS(TakeOwnership, m.id)
HF_FIELDS(Welcome, m.you)
HF_FIELDS(Farewell, m.reason)
HF_FIELDS(RoomList, m.rooms)
HF_NO_FIELDS(LobbyJoined)
HF_NO_FIELDS(RoomCreated)
HF_FIELDS(CreateFailed, m.code, m.message)
HF_FIELDS(JoinFailed, m.code, m.message)
HF_FIELDS(Joined, m.room, m.maxPlayers, m.open, m.visible, m.master, m.level, m.players, m.objects)
HF_NO_FIELDS(Left)
HF_FIELDS(PlayerEntered, m.player)
HF_FIELDS(PlayerLeft, m.id)
HF_FIELDS(MasterSwitched, m.master)
HF_FIELDS(PropertiesChanged, m.player, m.changed)
HF_FIELDS(RequestRefused, m.request, m.code, m.reason, m.current)
HF_FIELDS(RoomFlags, m.open, m.visible)
HF_FIELDS(CallDelivered, m.sender, m.name, m.args)
HF_FIELDS(LevelLoad, m.level)
HF_FIELDS(ObjectCreated, m.object, m.token)
HF_FIELDS(ObjectDestroyed, m.id)
HF_FIELDS(OwnerChanged, m.id, m.owner)
HF_FIELDS(ObjectMoved, m.id, m.seq, m.pose)
HF_FIELDS(Redirect, m.host, m.port, m.room)

// --- reading -----------------------------------------------------------------------------------

bool Get(const msgpack::object& o, bool& v) {
    if (o.type != msgpack::type::BOOLEAN) return false;
    v = o.via.boolean;
    return true;
}
// Refuses a number the target can't hold instead of letting the cast wrap it: 70000 fails for a
// uint16_t, and a negative number fails for any unsigned type.
template <class Int>
bool GetInt(const msgpack::object& o, Int& v) {
    if (o.type == msgpack::type::POSITIVE_INTEGER) {
        if (o.via.u64 > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
        v = static_cast<Int>(o.via.u64);
        return true;
    }
    if (o.type == msgpack::type::NEGATIVE_INTEGER) {
        if (!std::is_signed_v<Int> || o.via.i64 < static_cast<int64_t>(std::numeric_limits<Int>::min())) return false;
        v = static_cast<Int>(o.via.i64);
        return true;
    }
    return false;
}
bool Get(const msgpack::object& o, int32_t& v) {
    return GetInt(o, v);
}
bool Get(const msgpack::object& o, uint32_t& v) {
    return GetInt(o, v);
}
bool Get(const msgpack::object& o, uint16_t& v) {
    return GetInt(o, v);
}
bool Get(const msgpack::object& o, uint8_t& v) {
    return GetInt(o, v);
}
bool Get(const msgpack::object& o, float& v) {
    // msgpack writes a whole-numbered float as an integer.
    double d;
    if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64)
        d = o.via.f64;
    else if (o.type == msgpack::type::POSITIVE_INTEGER)
        d = static_cast<double>(o.via.u64);
    else if (o.type == msgpack::type::NEGATIVE_INTEGER)
        d = static_cast<double>(o.via.i64);
    else
        return false;
    // NaN has to stop here, because it would slip through later tests of the form fabs(f) > limit.
    // The ceiling lies under the largest float, about 3.4e38, so the narrowing below can't
    // overflow.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
    v = static_cast<float>(d);
    return true;
}
// Every text on the wire is short; the tighter rules for names are the service's to check.
bool Get(const msgpack::object& o, std::string& v) {
    if (o.type != msgpack::type::STR || o.via.str.size > kMaxReasonBytes) return false;
    v.assign(o.via.str.ptr, o.via.str.size);
    return true;
}
bool Get(const msgpack::object& o, Pose& v) {
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 7) return false;
    float* f[] = {&v.x, &v.y, &v.z, &v.qx, &v.qy, &v.qz, &v.qw};
    for (int i = 0; i < 7; ++i)
        if (!Get(o.via.array.ptr[i], *f[i])) return false;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(*f[i]) > kMaxCoordinate) return false;
    // Parts of a unit quaternion lie within -1 to 1; the slack allows for rounding, so 1.0005
    // passes and 1.01 fails.
    for (int i = 3; i < 7; ++i)
        if (std::fabs(*f[i]) > 1.001f) return false;
    return true;
}
bool Get(const msgpack::object& o, PropertyTable& t) {
    if (o.type != msgpack::type::MAP || o.via.map.size > kMaxPropertiesPerTable) return false;
    t.clear();
    for (uint32_t i = 0; i < o.via.map.size; ++i) {
        const auto& kv = o.via.map.ptr[i];
        std::string key;
        int32_t value;
        // The text reader allows 200 bytes, so the shorter bound for keys is tested on top.
        if (!Get(kv.key, key) || key.empty() || key.size() > kMaxKeyBytes || !Get(kv.val, value)) return false;
        if (!t.emplace(std::move(key), value).second) return false;  // a key twice
    }
    return true;
}
// The kind decides which Get reads the value, and the two must agree: [1, true] fails because an
// Int takes no boolean.
bool Get(const msgpack::object& o, NetArg& a) {
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 2) return false;
    uint8_t kind;
    if (!Get(o.via.array.ptr[0], kind)) return false;
    const msgpack::object& v = o.via.array.ptr[1];
    switch (static_cast<ArgType>(kind)) {
        case ArgType::Bool: {
            bool b;
            if (!Get(v, b)) return false;
            a = b;
            return true;
        }
        case ArgType::Int: {
            int32_t i;
            if (!Get(v, i)) return false;
            a = i;
            return true;
        }
        case ArgType::Float: {
            float f;
            if (!Get(v, f)) return false;
            a = f;
            return true;
        }
        case ArgType::String: {
            std::string s;
            if (!Get(v, s) || s.size() > kMaxStringArgBytes) return false;
            a = std::move(s);
            return true;
        }
        case ArgType::Player: {
            PlayerArg p;
            if (!Get(v, p.id)) return false;
            a = p;
            return true;
        }
    }
    // Reached by a kind past Player, such as 5, which the cast lets through but no case matches.
    return false;
}

template <class T>
bool Get(const msgpack::object& o, std::vector<T>& list);

template <class T>
bool GetFields(const msgpack::object& o, T& v);

bool Get(const msgpack::object& o, RoomEntry& v) {
    return GetFields(o, v);
}
bool Get(const msgpack::object& o, PlayerEntry& v) {
    return GetFields(o, v);
}
bool Get(const msgpack::object& o, ObjectEntry& v) {
    return GetFields(o, v);
}

// The longest list accepted for each element type. One without its own line, such as ObjectEntry,
// gets 1024, the same as the parser's array limit.
template <class T>
size_t ListBound() {
    if constexpr (std::is_same_v<T, NetArg>) return kMaxCallArgs;
    if constexpr (std::is_same_v<T, PlayerEntry>) return kMaxRoomSize;
    if constexpr (std::is_same_v<T, RoomEntry>) return kMaxRoomsPerListMessage;
    return 1024;
}

template <class T>
bool Get(const msgpack::object& o, std::vector<T>& list) {
    if (o.type != msgpack::type::ARRAY || o.via.array.size > ListBound<T>()) return false;
    // Must come after the bound check, so that the count in the bytes can't size the list beyond
    // ListBound.
    list.resize(o.via.array.size);
    for (uint32_t i = 0; i < o.via.array.size; ++i)
        if (!Get(o.via.array.ptr[i], list[i])) return false;
    return true;
}

// The three entry structs name their fields twice, here for reading and in their Put overloads for
// writing. Order and count must stay the same in both, since nothing but position links a value to
// its field.
template <class F>
void Fields(RoomEntry& m, F&& f) {
    f(m.name, m.players, m.maxPlayers, m.removed);
}
template <class F>
void Fields(PlayerEntry& m, F&& f) {
    f(m.id, m.nickname, m.properties);
}
template <class F>
void Fields(ObjectEntry& m, F&& f) {
    f(m.id, m.templateName, m.owner, m.creator, m.seq, m.pose);
}

// Reads the elements of an array into the fields in order; the count must match exactly.
template <class T>
bool ReadFields(const msgpack::object* items, uint32_t count, T& v) {
    bool ok = true;
    Fields(v, [&](auto&... fields) {
        // Checked before an element is touched: the fold below takes one item per field and would
        // run past a shorter array.
        if (count != sizeof...(fields)) {
            ok = false;
            return;
        }
        // The comma fold runs left to right, pairing items with fields. After the first failure &&
        // skips the remaining reads, but fields already read keep their values, so the caller must
        // discard v when this returns false.
        uint32_t i = 0;
        ((ok = ok && Get(items[i++], fields)), ...);
    });
    return ok;
}

template <class T>
bool GetFields(const msgpack::object& o, T& v) {
    if (o.type != msgpack::type::ARRAY) return false;
    return ReadFields(o.via.array.ptr, o.via.array.size, v);
}

// Turns the runtime type number into a compile-time index by trying 0, 1, 2 and so on. Type 13
// lands on Welcome; 35 or more passes the end of the list and fails.
template <size_t I = 0>
bool ReadMessage(uint8_t type, const msgpack::object* items, uint32_t count, std::optional<Message>& out) {
    if constexpr (I < std::variant_size_v<Message>) {
        if (type != I) return ReadMessage<I + 1>(type, items, count, out);
        std::variant_alternative_t<I, Message> m;
        if (!ReadFields(items, count, m)) return false;
        // Only a completely read message is moved out, so a failure leaves out empty.
        out.emplace(std::in_place_index<I>, std::move(m));
        return true;
    } else {
        return false;
    }
}

// Bounds on the parse itself, before any field is looked at: the biggest lists (room lists,
// snapshots) and the deepest nesting (snapshot > object > pose) a real message has.
const msgpack::unpack_limit kUnpackLimit(/*array*/ 1024, /*map*/ kMaxPropertiesPerTable, /*str*/ kMaxReasonBytes,
                                         /*bin*/ 0, /*ext*/ 0, /*depth*/ 6);

}  // namespace

// The array length is the fields plus one for the type: Welcome with you = 5 becomes [13, 5].
// Bounds are checked on reading alone, so a caller that exceeds one produces bytes Decode turns
// down.
Bytes Encode(const Message& message) {
    msgpack::sbuffer buffer;
    Packer p(buffer);
    std::visit(
        [&](const auto& m) {
            Fields(m, [&](const auto&... fields) {
                p.pack_array(static_cast<uint32_t>(1 + sizeof...(fields)));
                p.pack(static_cast<uint8_t>(message.index()));
                (Put(p, fields), ...);
            });
        },
        message);
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

std::optional<Message> Decode(const uint8_t* data, size_t size) {
    if (size == 0 || size > kMaxPacketBytes) return std::nullopt;
    try {
        // Unpacking stops after the first complete value and leaves offset there, which is what
        // exposes leftover bytes.
        size_t offset = 0;
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(data), size, offset, nullptr, nullptr, kUnpackLimit);
        if (offset != size) return std::nullopt;  // trailing bytes
        const msgpack::object& root = handle.get();
        if (root.type != msgpack::type::ARRAY || root.via.array.size == 0) return std::nullopt;
        uint8_t type;
        if (!Get(root.via.array.ptr[0], type)) return std::nullopt;
        std::optional<Message> out;
        // Element 0 was the type, so fields start one further on: [13, 5] gives type 13 and a
        // count of 1. Kinds of both directions decode here; IsRequest tells them apart.
        if (!ReadMessage(type, root.via.array.ptr + 1, root.via.array.size - 1, out)) return std::nullopt;
        return out;
    } catch (const std::exception&) {
        return std::nullopt;  // msgpack reports limits, truncation and bad bytes by throwing
    }
}

}  // namespace hf::net
