// What sound costs at start: reading the definitions (on the first frame's path) and rendering
// every clip and track (on the background thread); and what the device thread spends on one
// block of the mix.
#include <benchmark/benchmark.h>

#include "platform/audio/clip_library.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synthesizer.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace hf {
namespace {

void BM_LoadSoundDefinitions(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        ClipLibrary library;
        library.Load(AssetPath("sounds"), AssetPath("music"));
        benchmark::DoNotOptimize(library.Find("menu"));
    }
}
BENCHMARK(BM_LoadSoundDefinitions)->Unit(benchmark::kMillisecond);

void BM_RenderAllClips(benchmark::State& state) {
    Log::SetQuiet(true);
    auto clips = [] {
        std::vector<SoundDefinition> defs;
        ClipLibrary names;
        names.Load(AssetPath("sounds"), {});
        for (const AudioClip* c : names.Clips())
            if (auto d = LoadSoundDefinition(AssetPath("sounds/" + c->id + ".toml"))) defs.push_back(*d);
        return defs;
    }();
    for (auto _ : state)
        for (const SoundDefinition& d : clips) benchmark::DoNotOptimize(RenderSound(d).samples.data());
    state.counters["clips"] = double(clips.size());
}
BENCHMARK(BM_RenderAllClips)->Unit(benchmark::kMillisecond);

void BM_RenderAllClipsAndTracks(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        ClipLibrary library;
        library.Load(AssetPath("sounds"), AssetPath("music"));
        library.RenderAll();
        benchmark::DoNotOptimize(library.AllReady());
    }
}
BENCHMARK(BM_RenderAllClipsAndTracks)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every channel playing and the limiter pressing: one device block (1024 frames, 23 ms of sound).
void BM_MixABusyBlock(benchmark::State& state) {
    std::vector<int16_t> loud(2 * kSampleRate);
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = int16_t((i * 7919) % 60000 - 30000);
    Mixer mixer(32, kSampleRate);
    for (int ch = 0; ch < mixer.Channels(); ++ch) {
        mixer.Play(ch, loud.data(), loud.size() / 2, true, size_t(ch) * 997);
        mixer.SetGain(ch, 0.6f);
    }
    std::vector<int16_t> block(2 * 1024);
    for (auto _ : state) {
        mixer.Render(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixABusyBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hf
