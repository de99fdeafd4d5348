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
    const int layer = Tuning::Load("data/layers.toml").Int(name, -1, {0, 31});
    HF_ASSERT(layer >= 0, "no physics layer of this name in data/layers.toml");
    if (layer < 0) {
        Log::WarnOnce("layer-" + std::string(name), "data/layers.toml names no layer \"", name, "\"; layer 0 used");
        return 0;
    }
    cache.emplace(std::string(name), layer);
    return layer;
}

}  // namespace hf
