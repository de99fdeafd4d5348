#pragma once
// Leaves a trail of fading copies of this object's sprite while makeGhost is on.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class SpriteRenderer;

class GhostEffect : public Component {
public:
    float ghostDelay = 0.08f;         // seconds between two ghosts
    float ghostDelaySeconds = 0;      // countdown to the next ghost
    std::string ghost = "GhostTrail"; // template of one ghost
    bool makeGhost = false;
    Handle<GameObject> currentGhost;
    Handle<SpriteRenderer> currentSprite;
    bool isPlayer = false;
    bool effectsAreOn = true;

    void OnStart() override;
    void Tick(float dt) override;
};

// One ghost of a trail: fades out and removes itself.
class GhostFade : public Component {
public:
    float fadeSeconds = 0.35f;
    float startAlpha = 0.45f;
    void OnStart() override;
    void Tick(float dt) override;

private:
    float age_ = 0;
};

}  // namespace hf
