/*
 * Puts the main camera and the ground into the scene it is given and returns references, so the
 * caller can go on adjusting what was made.
 */
#include "scenes/backdrop.h"

#include "enemies/ground_tiles.h"
#include "menus/force_16x9.h"
#include "platform/core/tuning.h"
#include "platform/render/camera.h"

namespace hf {

GameObject& MainCamera(Scene& s, float orthographicSize) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.SetPosition({0, 0, -10});
    cam.Add<Camera>().orthographicSize = orthographicSize;
    cam.Add<Force16x9>();
    return cam;
}

GroundTiles& Meadow(Scene& s, float size, int decorCount, uint32_t seed) {
    const Tuning& levels = Tuning::Load("data/levels.toml");
    GameObject& ground = s.CreateObject("Ground");
    auto& tiles = ground.Add<GroundTiles>();
    tiles.size = size;
    // The level file gives only the two art lists; extent, decor count and seed come from the
    // caller.
    tiles.tiles = levels.Strings("level1.ground");
    tiles.decor = levels.Strings("level1.decor");
    tiles.decorCount = decorCount;
    tiles.seed = seed;
    return tiles;
}

}  // namespace hf
