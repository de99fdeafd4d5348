#pragma once
// Physics layers 0..31 (GameObject::Layer) and masks of them, e.g. `LayerBit(6) | LayerBit(7)`.
#include <array>
#include <cstdint>

namespace hf {

using LayerMask = uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask kNoLayers = 0;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask(1u) << layer : 0;
}
constexpr bool InMask(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

// Which layer pairs collide: bit b of row a. Every pair collides unless told otherwise.
using LayerMatrix = std::array<LayerMask, kLayerCount>;
constexpr LayerMatrix AllLayersCollide() {
    LayerMatrix m{};
    for (LayerMask& row : m) row = kAllLayers;
    return m;
}

}  // namespace hf
