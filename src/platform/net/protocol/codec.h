#pragma once
// Turns messages into bytes and back. Decoding treats its input as hostile: msgpack's unpack
// limits bound the parse, every field is checked for kind and size, and anything else about the
// bytes (a wrong type number, a missing or extra field, text over its bound) fails the whole
// message. Values such as ranges of properties are the service's rules, not the codec's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/protocol/messages.h"

namespace hf::net {

using Bytes = std::vector<uint8_t>;

Bytes Encode(const Message& message);
// Empty when the bytes are not exactly one well-formed message.
std::optional<Message> Decode(const uint8_t* data, size_t size);
inline std::optional<Message> Decode(const Bytes& bytes) {
    return Decode(bytes.data(), bytes.size());
}

// True for UTF-8 of 1 to maxBytes bytes without control characters (C0, DEL or C1).
bool IsValidName(const std::string& text, size_t maxBytes);

}  // namespace hf::net
