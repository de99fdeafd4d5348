#pragma once
// The ground of one map chunk: a square of tiles with scattered decorations, drawn only where
// the camera looks. The pattern belongs to the chunk, so it travels with it when the map moves
// the chunk ahead of the hero.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/drawable.h"

namespace hf {

class GroundTiles : public Drawable {
public:
    float size = 60;       // world units, centred on the object
    float tileSize = 2;    // world units per tile (32 pixels)
    std::vector<std::string> tiles;  // tile variants; the first is the most common
    std::vector<std::string> decor;  // scattered decorations
    int decorCount = 60;
    uint32_t seed = 1;
    int sortingOrder = -1000;

    void OnStart() override;
    void Emit(DrawList& list) override;

private:
    struct Decoration {
        Vec2 local;
        int kind;
    };
    int TileAt(int col, int row) const;
    std::vector<Decoration> decorations_;
};

}  // namespace hf
