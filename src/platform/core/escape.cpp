/*
 * Works byte by byte, so a two-byte UTF-8 character becomes two \xNN groups. A backslash is
 * doubled to tell it from an escape.
 */
#include "platform/core/escape.h"

namespace hf {

std::string Escaped(std::string_view untrusted, size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(untrusted.size() < maxBytes ? untrusted.size() : maxBytes);
    size_t used = 0;
    for (unsigned char c : untrusted) {
        // The limit counts input bytes, not output: at 200, a 200-byte text stays whole and a
        // 201st byte becomes "...".
        if (used++ == maxBytes) {
            out += "...";
            break;
        }
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else if (c >= 0x20 && c < 0x7f)
            out += char(c);
        else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace hf
