#pragma once
// The aim of the hand-aimed attacks, read like the touch aim stick: pulled back like a bow
// string, so the shot goes the opposite way. On a touch screen it is the fixed aim stick; on a
// desktop the gamepad's right stick or the mouse stand in for it: both point where the shot
// goes (the stick's value is their opposite), and the mouse draws while its button is held on
// the field (not on a control).
#include "platform/core/math.h"

namespace hf {

class GameObject;
class Joystick;

// The aim stick's value for the hero at `hero`, each axis in [-1, 1].
Vec2 ReadAim(const Joystick* aimStick, const GameObject& hero);

// How far an aim is pulled back (its squared length) and the way it points, in degrees: the
// hook and the bow start to aim at kAimPull and are ready to let go at kFullPull.
struct AimPull {
    static constexpr float kAimPull = 0.3f, kFullPull = 0.8f;
    Vec2 aim;
    float pull = 0;
    float angle = 0;
    bool Aiming() const { return pull >= kAimPull; }
    bool Full() const { return pull >= kFullPull; }
};
AimPull PullOf(Vec2 aim);
// A press that asks for a melee strike this frame: Space, a click on the field, the right stick
// pushed out. The J key stays a developer key of its own.
bool StrikePressed();

}  // namespace hf
