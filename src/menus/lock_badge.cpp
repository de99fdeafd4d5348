/*
 * Checks the lock state every frame and switches the badge just when it differs.
 */
#include "menus/lock_badge.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hf {

bool LockBadge::Locked() const {
    // An empty handle gives no reason to lock, so with neither handle set the badge stays hidden.
    if (const Button* b = button.Get(); b && !b->interactable) return true;
    if (const Image* i = silhouette.Get(); i && i->color == Color::Black()) return true;
    return false;
}

void LockBadge::LateTick(float) {
    GameObject* b = badge.Get();
    if (b && b->ActiveSelf() != Locked()) b->SetActive(Locked());
}

}  // namespace hf
