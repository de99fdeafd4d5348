#pragma once
// Developer keys (the debug shortcuts: kill the hero, grant experience, weapons by letter...)
// only work when switched on with --dev-keys or the setting "DevKeys" = 1. Off by default: on a
// desktop, W, A, S and D move the hero and must not also hand out weapons.
#include "platform/input/keys.h"

namespace hf {

bool DevKeysOn();
void SetDevKeys(bool on);
// The key went down this frame and developer keys are on.
bool DevKeyDown(Key key);

}  // namespace hf
