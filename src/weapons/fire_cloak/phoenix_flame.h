#pragma once
// The burning trail an evolved raven drags on a charge: a flame stretched from where the charge
// began (this object, which stays put) to the raven's flame point, which the raven writes into
// flameBasePoint while it flies out. Every enemy that enters it is hit once, without knock-back,
// and set burning. Props are left alone.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class BoxCollider2D;
class HeroStats;
class SpriteRenderer;

class PhoenixFlame : public Component {
public:
    Handle<HeroStats> charHealth;
    float BurnDuration = 2;  // seconds, before the hero's burn and effect bonuses
    float damage = 8;
    Handle<SpriteRenderer> sr;
    // The far end of the flame. It starts where the flame stands, so a flame that ticks before
    // the raven first writes it is empty instead of reaching for the world's origin.
    Vec2 flameBasePoint;
    Handle<BoxCollider2D> col;
    float critPercent = 1;
    float angle = 0;  // degrees, from this object toward flameBasePoint
    float distanceToTarget = 0;
    float item_lv = 7;  // burn strength

    void OnCreate() override;
    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

private:
    Handle<GameObject> player_;
};

}  // namespace hf
