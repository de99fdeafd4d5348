#pragma once
// Checks of the game's wiring that hold in every correct build: a handle read after its scene
// ended, a component added twice where one is meant, a template name nobody registered, a
// physics layer outside 0 to 31. A debug build (the sanitizer build among them) stops at the
// first broken one with its file, line and message; a release build compiles them away and
// goes on with the safe fallback written beside each check.
//
//     HF_ASSERT(layer >= 0 && layer < kLayerCount, "layer out of range");
#ifndef NDEBUG
#define HF_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::hf::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define HF_ASSERT(condition, message) ((void)0)
#endif

namespace hf {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace hf
