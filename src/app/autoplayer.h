#pragma once
// The headless autoplayer (--bot): steers the hero around the closest threats, facing them so
// the weapons that swing ahead hit, and toward pick-ups, by feeding the movement stick as a
// gamepad would. The screens that wait for a choice (offers, chests, revive, end of run) are answered by the run's own controls.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Autoplayer : public Component {
public:
    float dangerRadius = 1.3f;  // enemies closer than this push the hero away
    float crowdWeight = 0.3f;   // how much the bot shuns a crowded way ahead
    float boulderRadius = 2.2f; // a cyclops's boulder shadow is left by this much
    float swingRange = 1.7f;    // where the nearest enemy is best held: inside the blade's sweep
    float lookAhead = 1.2f;     // how far each candidate direction is tried
    float pickupRadius = 9;     // pick-ups closer than this pull the hero

    void OnStart() override;
    void Tick(float dt) override;

private:
    Vec2 ChooseDirection();
    // Answers whatever screen waits for the player; true while one does.
    bool AnswerScreens();
    void PickOffer();
    int OfferScore(int id) const;
    Handle<GameObject> hero_;
    float wander_ = 0;
    float side_ = 1;        // the nearest enemy is fought from this side: +1 facing right
    int screenFrames_ = 0;  // frames the current screen has been open
};

}  // namespace hf

#include "platform/core/engine_module.h"

namespace hf {

// Puts an Autoplayer into every scene that has a hero.
class AutoplayerModule : public EngineModule {
public:
    void SceneLoaded(Scene& scene) override;
};

}  // namespace hf
