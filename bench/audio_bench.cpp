// What sound costs at start: reading the definitions (on the first frame's path) and rendering
// every clip and track (on the background thread).
#include <benchmark/benchmark.h>

#include "platform/audio/clip_library.h"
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

}  // namespace
}  // namespace hf
