#include "platform/core/debug_assert.h"

#include <cstdio>
#include <cstdlib>

namespace hf {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: wiring check failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace hf
