#pragma once
// The teams' colours, the same in the roster and in the match: red for team 1, blue for team 2.
// Health bars say friend or foe from where the local player stands.
#include "platform/render/color.h"

namespace hf {

inline Color TeamRingColor(int team) {
    if (team == 1) return Color::Bytes(230, 40, 40, 230);
    if (team == 2) return Color::Bytes(50, 110, 255, 230);
    return Color::Bytes(200, 200, 200, 120);
}

enum class Relation { Own, Friend, Foe, Unknown };

inline Color HealthBarColor(Relation r) {
    switch (r) {
        case Relation::Own:
            return Color::Bytes(255, 214, 110);
        case Relation::Friend:
            return Color::Bytes(80, 220, 100);
        case Relation::Foe:
            return Color::Bytes(235, 60, 60);
        default:
            return Color::Bytes(200, 200, 200);
    }
}

}  // namespace hf
