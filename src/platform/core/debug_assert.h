#pragma once
// Checks of the game's wiring that hold in every correct build: a handle read after its object
// (or its whole scene) is gone, a component added twice where one is meant, a template name
// nobody registered, a physics layer outside 0 to 31. A debug build (the sanitizer build among
// them) stops at the first broken one with its file, line and message; a release build
// compiles them away and goes on with the safe fallback written beside each check.
//
//     HF_ASSERT(layer >= 0 && layer < kLayerCount, "layer out of range");
//
// A test that exercises such a fallback on purpose holds a WiringCheckCapture meanwhile: the
// checks are counted instead of stopping the run.
#include <string>

#ifndef NDEBUG
#define HF_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::hf::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define HF_ASSERT(condition, message) ((void)0)
#endif

namespace hf {

// Stops the process, unless a WiringCheckCapture is held.
void AssertFailed(const char* condition, const char* message, const char* file, int line);

class WiringCheckCapture {
public:
    WiringCheckCapture();
    ~WiringCheckCapture();
    WiringCheckCapture(const WiringCheckCapture&) = delete;
    WiringCheckCapture& operator=(const WiringCheckCapture&) = delete;

    int count = 0;     // failed checks while held (always 0 in a release build)
    std::string last;  // the last one's message
private:
    WiringCheckCapture* outer_;
};

}  // namespace hf
