#pragma once
// One axe on its chain: it fades in when shown and out when hidden (one second each way),
// hurts every enemy and prop it touches, and once evolved leaves a trail while fully shown.
// Its chain ("Zincir") hangs from it to the hero and keeps its size when the axe grows.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Collider;
class GhostEffect;
class HeroStats;
class SpriteRenderer;

class ChainedAxeProjectile : public Component {
public:
    float damage = 10;  // raised by the controller's AxesDamageUp
    bool axeActivated = false;
    bool deactivateAxe = false;  // fading out
    float critPercent = 1;
    Handle<SpriteRenderer> sr;
    Handle<Collider> col;
    float spriteTransparancy = 0;  // current opacity, 0 to 1
    Handle<GameObject> player;
    float force = 4;
    Handle<GhostEffect> ghostEffect;
    bool isEvolved = false;
    float slowPercent = 0;
    float slowTime = 1;
    int damageRange = 4;
    Handle<HeroStats> charHealth;
    Handle<GameObject> chain;  // the "Zincir" child
    Handle<SpriteRenderer> chainSprite;

    void ActivatAxe();
    void DeactivateAxe();

    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

private:
    void SetOpacity(float alpha);
};

}  // namespace hf
