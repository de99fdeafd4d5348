#pragma once
// The wisp's tether drawn as a line from the wisp to the hero's chest (its "SpawnPoint"),
// shown while the wisp heals, in the emergency colours while an emergency runs.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/line_renderer.h"

namespace hf {

class Wisp;

class WispTether : public Component {
public:
    Handle<GameObject> wisp;
    Handle<GameObject> player;
    Handle<LineRenderer> lineRenderer;
    Vec3 tetherSpawn, tetherTarget;
    Handle<GameObject> playerChest;
    bool tetherIsOpen = false;
    bool tetherIsBuffed = false;
    Gradient color1;  // normal
    Gradient color2;  // emergency

    void OnStart() override;
    void Tick(float dt) override;
};

}  // namespace hf
