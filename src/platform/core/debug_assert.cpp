/*
 * Counts a failed check on the innermost WiringCheckCapture, or prints it and aborts when none is
 * held. Captures link through outer_ like a stack, so they must end in reverse order of creation.
 */
#include "platform/core/debug_assert.h"

#include <cstdio>
#include <cstdlib>

namespace hf {

namespace {
WiringCheckCapture* g_capture = nullptr;
}

WiringCheckCapture::WiringCheckCapture() : outer_(g_capture) {
    g_capture = this;
}

WiringCheckCapture::~WiringCheckCapture() {
    g_capture = outer_;
}

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    if (g_capture) {
        g_capture->count += 1;
        g_capture->last = message;
        return;
    }
    std::fprintf(stderr, "%s:%d: wiring check failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace hf
