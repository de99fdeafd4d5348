/*
 * Adds a step computed from baseSpeed, so levels add up without compounding.
 */
#include "progression/items/boots_of_speed.h"

#include "hero/char_movement.h"

namespace hf {

void BootsOfSpeed::ApplyLevel() {
    if (CharMovement* movement = Movement()) movement->currentSpeed += movement->baseSpeed * movementSpeedToIncrease;
}

}  // namespace hf
