// Cost of the engine's own bookkeeping: ticking many small objects.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hf {
namespace {

struct Drifter : Component {
    Handle<GameObject> target;
    void Tick(float dt) override {
        if (!target) return;
        // The step is capped at 2 units per second, so a drifter covers at most 0.04 units in the
        // 0.02 s frame used below.
        SetPosition2D(MoveTowards(Position2D(), target->Position2D(), 2 * dt));
    }
};

void BM_TickObjects(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    engine.RegisterScene(0, "Bench", [&](Scene& s) {
        GameObject& hero = s.CreateObject("hero");
        for (int i = 0; i < state.range(0); ++i) {
            GameObject& o = s.CreateObject("drifter");
            // Rows of 100, one unit apart: i = 1234 lands at (34, 12).
            o.transform.SetPosition({float(i % 100), float(i / 100), 0});
            o.Add<Drifter>().target = &hero;
        }
    });
    engine.LoadSceneNow(0);
    for (auto _ : state) engine.Frame(0.02f);
    // Counts drifters only, so the item rate is drifter ticks per second; the hero is left out.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickObjects)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hf
