// Cost of building a frame's draw list: gathering, placing, culling, sorting and batching.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace hf {
namespace {

// A hero's worth of sprites: a horde of moving enemies, some flashing, on a few orders.
void BM_DrawList(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    RendererConfig rc;
    rc.buildHeadlessFrames = false;  // the benchmark builds the list itself
    Renderer& renderer = engine.AddModule(std::make_unique<Renderer>(rc));
    std::string error;
    renderer.Atlas().AddText(
        "sprite bench/enemy\nsize 16 16\npivot 8 16\npalette\n  k 000000\nframe\n" +
            [] {
                std::string r;
                for (int i = 0; i < 16; ++i) r += std::string(16, 'k') + "\n";
                return r;
            }(),
        "bench.sprite", &error);
    engine.RegisterScene(0, "Bench", [&](Scene& s) {
        GameObject& cam = s.CreateObject("cam");
        cam.tag = "MainCamera";
        cam.Add<Camera>().orthographicSize = 40;
        for (int i = 0; i < state.range(0); ++i) {
            GameObject& o = s.CreateObject("enemy");
            o.SetPosition2D({float(i % 100) * 1.2f - 60, float(i / 100) * 1.2f - 30});
            auto& sr = o.Add<SpriteRenderer>("bench/enemy", i % 3);
            if (i % 10 == 0) {
                sr.material.shader = Shader::Flash;
                sr.material.SetFloat("_FlashAmount", 0.5f);
            }
        }
    });
    engine.LoadSceneNow(0);
    DrawList list;
    for (auto _ : state) {
        renderer.BuildFrame(list);
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["items"] = double(list.Size());
    state.counters["batches"] = double(list.Batches().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawList)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hf
