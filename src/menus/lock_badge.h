#pragma once
// Shows a padlock (or any badge) over a choice the player cannot take yet: while the watched
// button is not interactable, or while the watched picture is a black silhouette.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Button;
class Image;

class LockBadge : public Component {
public:
    Handle<GameObject> badge;
    Handle<Button> button;
    Handle<Image> silhouette;

    bool Locked() const;
    void LateTick(float dt) override;
};

}  // namespace hf
