#pragma once
// On Arakin's networked hero: Arakin has no attack in the match.
#include "platform/core/component.h"

namespace hf {

class ArakinController : public Component {};

}  // namespace hf
