#pragma once
// The wisp's tether drawn as an animated picture stretched from the wisp to the hero's chest:
// it stands half way, turned toward the chest, as long as the way is. Shown while the wisp
// heals, with its emergency look ("wispTetherBelow30") while an emergency runs.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class SpriteRenderer;

class WispTetherSpriteAnimation : public Component {
public:
    Handle<GameObject> wisp;
    Handle<GameObject> player;
    Handle<GameObject> playerChest;
    Handle<SpriteRenderer> spriteRenderer;
    float tileNumber = 0;  // the picture's current length, world units
    float angle = 0;       // degrees
    bool tetherIsOpen = false;
    bool tetherIsBuffed = false;
    Handle<Animator> anim;

    void OnStart() override;
    void Tick(float dt) override;
};

}  // namespace hf
