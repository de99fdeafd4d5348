#pragma once
// Keeps shrines coming along the hero's way, so a player meets one every minute or so whether
// they roam or circle in one place: once no shrine has been in view for a while, the shrine
// farthest from the hero goes and a new one, of new colours, stands just beyond the edge of the
// view, ahead of where the hero walks. Numbers from assets/data/shrines.toml ([keeper]).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/random.h"

namespace hf {

class ShrineKeeper : public Component {
public:
    int count = 3;                       // shrines on the level at a time
    float waitMin = 40, waitMax = 75;    // seconds with no shrine in view before one comes
    float beyondView = 3;                // past the view's edge, along the hero's heading
    float aside = 3;                     // at most this far off that heading
    float startMin = 12, startMax = 20;  // the first shrines, around the hero's start
    float viewHalfWidth = 13.4f, viewHalfHeight = 7.5f;
    float twoColourChance = 0.25f;
    float groundHalfHeight = 0;  // > 0: a strip of ground; shrines keep `stripMargin` inside it
    float stripMargin = 8;
    Handle<GameObject> player;

    explicit ShrineKeeper(uint64_t seed = 1) : random_(seed) {}

    void OnStart() override;
    void Tick(float dt) override;

    const std::vector<Handle<GameObject>>& Shrines() const { return shrines_; }

private:
    bool InView(const GameObject& shrine) const;
    void Build(Vec2 at);
    Vec2 OnGround(Vec2 p) const;
    float NextWait() { return random_.Range(waitMin, waitMax); }

    // Its own numbers: shrines never draw from the run's random source.
    Random random_;
    std::vector<Handle<GameObject>> shrines_;
    float unseen_ = 0, wait_ = 0;
    Vec2 lastAt_, heading_{1, 0};
};

}  // namespace hf
