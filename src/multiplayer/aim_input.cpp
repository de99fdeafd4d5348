/*
 * Turns the touch stick, the gamepad or the mouse into one pulled-back aim, and detects the press
 * for a strike. ReadAim takes the first source in use, in that order, and negates the last two.
 * PullOf then derives the pull and the angle that callers test.
 */
#include "multiplayer/aim_input.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_system.h"

namespace hf {

namespace {
const Pointer* FieldMouse() {
    InputSystem* in = InputSystem::Get();
    if (!in) return nullptr;
    for (const Pointer& p : in->Pointers()) {
        if (p.id != kMousePointer || !p.down) continue;
        UiSystem* ui = UiSystem::Get();
        if (ui && ui->PointerOnUi(p.id)) return nullptr;
        return &p;
    }
    return nullptr;
}
}  // namespace

Vec2 ReadAim(const Joystick* aimStick, const GameObject& hero) {
    if (aimStick && aimStick->Held()) return aimStick->Direction();
    InputSystem* in = InputSystem::Get();
    if (!in) return {};
    if (Vec2 pad = in->AimStick(); pad.LengthSquared() > 0) return pad * -1.0f;
    if (const Pointer* mouse = FieldMouse()) {
        Camera* cam = Camera::Main();
        if (!cam) return {};
        Vec2 to = cam->ScreenToWorldPoint(mouse->position) - hero.Position2D();
        // On the hero itself there is no direction to normalise. Elsewhere the result has length
        // 1, so a held mouse is a full pull: right of the hero it gives (-1, 0).
        if (to.LengthSquared() < 1e-6f) return {};
        return to.Normalized() * -1.0f;
    }
    return {};
}

bool StrikePressed() {
    if (Keys().KeyDown(Key::Space)) return true;
    InputSystem* in = InputSystem::Get();
    if (!in) return false;
    // The stick must come back to 0.8 or less before it can flick again. The state is shared by
    // all callers, so a second call in the same frame misses the flick.
    static bool padWasOut = false;
    bool padOut = in->AimStick().Length() > 0.8f;
    bool flick = padOut && !padWasOut;
    padWasOut = padOut;
    if (flick) return true;
    for (const Pointer& p : in->Pointers())
        if (p.id == kMousePointer && p.pressed) {
            UiSystem* ui = UiSystem::Get();
            if (!(ui && ui->PointerOnUi(p.id))) return true;
        }
    return false;
}

AimPull PullOf(Vec2 aim) {
    AimPull p;
    p.aim = aim;
    // Being squared, a stick 0.6 out gives 0.36 and passes kAimPull, while kFullPull needs about
    // 0.894.
    p.pull = aim.LengthSquared();
    p.angle = std::atan2(aim.y, aim.x) * 57.29578f;
    return p;
}

}  // namespace hf
