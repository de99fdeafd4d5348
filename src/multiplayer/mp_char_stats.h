#pragma once
// A networked hero's health. Hits are seen on every client and flash there, but only the hero's
// own client lowers the health and publishes it; the other copies take the published value, so
// every screen shows the same bar over each hero. Nothing else happens at 0.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class Image;
class MpCharMovement;
class SpriteFlashScript;
class StatBar;
class Text;

class MpCharStats : public Component, public NetCallbacks {
public:
    float health = 100;
    float maxHealth = 100;
    Handle<SpriteFlashScript> srFlash;
    Handle<StatBar> healthBar;
    Handle<Image> healthFill;  // coloured for own, friend or foe
    Handle<Text> nameLabel;    // the owner's nickname over the bar

    void TakeDamage(float damage);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void LateTick(float dt) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) override;

private:
    MpCharMovement* Movement() const;
    void Publish();
};

}  // namespace hf
