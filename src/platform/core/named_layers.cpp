#include "platform/core/named_layers.h"

#include <map>
#include <string>

#include "platform/core/debug_assert.h"
#include "platform/core/log.h"
#include "platform/core/tuning.h"

namespace hf {

int LayerNamed(std::string_view name) {
    static std::map<std::string, int, std::less<>> cache;  // read per template instance
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const Tuning& t = Tuning::Load("data/layers.toml");
    // A layer may be another's by name ("enemyAttack = \"enemy\""): one number, two names.
    std::string key(name);
    for (int hops = 0; hops < 4 && t.HasText(key); ++hops) key = t.String(key, "");
    const int layer = t.Int(key, -1, {0, 31});
    HF_ASSERT(layer >= 0, "no physics layer of this name in data/layers.toml");
    if (layer < 0) {
        Log::WarnOnce("layer-" + std::string(name), "data/layers.toml names no layer \"", name, "\"; layer 0 used");
        return 0;
    }
    cache.emplace(std::string(name), layer);
    return layer;
}

}  // namespace hf
