/*
 * Converts a float with std::to_chars, giving "0" if the conversion reports an error.
 */
#include "platform/core/number_text.h"

#include <charconv>

namespace hf {

std::string NumberText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace hf
