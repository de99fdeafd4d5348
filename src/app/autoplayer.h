#pragma once
// The headless autoplayer (--bot): steers the hero by feeding the movement stick as a gamepad
// would. Its parts:
//   autoplayer.cpp           the frame: screens first, then the walk, then the aim
//   autoplayer_stance.cpp    what the hero's weapons want: how far to hold the horde, and the
//                            stick's aim for the weapons that shoot along it (bow, lightning ring)
//   autoplayer_steering.cpp  where to walk: the target's spot, clear of bodies, boulder shadows,
//                            assassin slashes and crowded ways, with pick-ups (or a blue or
//                            yellow shrine to wait in) when calm
//   autoplayer_offers.cpp    which offer to take: weapons it can evolve, the items they need
// A sword hero fights the nearest enemy (or the boss, or a chest carrier) from beside it, facing
// it so that the blade's swing hits; the other weapons keep the horde at their own distance.
// The screens that wait for a choice (offers, chests, revive, end of run) are answered through
// the run's own controls.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class JungleAssassin;

class Autoplayer : public Component {
public:
    bool careless = false;      // takes the first offer shown, whatever it is
    float bossDetour = 40;      // world units the bot walks past the horde to reach the boss
    float chestDetour = 3;      // ... and a chest carrier
    float dangerRadius = 1.6f;  // enemies closer than this push the hero away (the sword's)
    float crowdWeight = 0.3f;   // how much the bot shuns a crowded way ahead
    float slashWarning = 1.0f;  // seconds from an assassin's attack start in which its line is shunned
    float slashHalfWidth = 1.3f;
    float boulderRadius = 2.5f;  // a cyclops's boulder shadow is left by this much
    float boulderWeight = 3;     // ... and counts this many times as much as a body that close
    float swingRange = 1.7f;     // where the target is best held: inside the blade's sweep
    float lookAhead = 1.2f;      // how far each candidate direction is tried
    float pickupRadius = 9;      // pick-ups closer than this pull the hero
    float shrineRadius = 10;     // ... and blue or yellow shrines, when calm
    float aimLead = 0.06f;       // seconds before a stick-aimed volley the stick turns to aim

    void OnStart() override;
    void Tick(float dt) override;

    // Offer ids shown on the offer screens of this process (every run of it), for the sweep's
    // "every weapon is offered" count.
    static uint32_t OffersShownMask();

private:
    struct Kind {
        float body = 0;    // how much wider than the small fry
        float detour = 0;  // how much further the bot walks to fight it
        // Read only while the enemy is in the scene's list, so never after it is gone.
        const JungleAssassin* assassin = nullptr;
    };
    // How the weapons on the hero want the horde held this frame.
    struct Stance {
        bool sword = true;  // fight from beside the target, facing it
        float hold = 0;     // otherwise: keep the target this far from the hero
        float danger = 1.6f;
    };
    const Kind& KindOf(const GameObject& enemy);
    Stance ChooseStance() const;
    Vec2 ChooseDirection(const Stance& stance);
    // The stick for a bow or lightning ring volley due now, or nothing (zero).
    Vec2 AimForVolley() const;
    // Answers whatever screen waits for the player; true while one does.
    bool AnswerScreens();
    void PickOffer();
    int OfferScore(int id) const;
    int NewWeaponScore(int id) const;
    int ItemScore(int itemId, int level) const;
    bool CanEvolveHere(int weaponId) const;  // whether this hero can evolve the weapon at all
    void ReportRun() const;
    Handle<GameObject> hero_;
    Handle<GameObject> spawnPoint_;  // where the bow and ravens start from
    struct Pickup {
        Vec2 at;
        float distanceSq;
    };
    std::vector<Pickup> pickups_;  // the pick-ups in reach, this frame
    std::vector<Vec2> enemies_;    // positions of the enemies near the hero, this frame
    float wander_ = 0;
    float bodyHeight_ = 0;                      // the centre of the hero's body above its feet
    float side_ = 1;                            // the target is fought from this side: +1 facing right
    int screenFrames_ = 0;                      // frames the current screen has been open
    std::unordered_map<uint64_t, Kind> kinds_;  // by instance id; forgotten now and then
    int kindsAge_ = 0;
};

}  // namespace hf

#include "platform/core/engine_module.h"

namespace hf {

// Puts an Autoplayer into the first scene, when it has a hero: --bot plays the run the game
// starts with, and whoever is at the keyboard plays the runs begun later from the menu.
class AutoplayerModule : public EngineModule {
public:
    explicit AutoplayerModule(bool careless = false) : careless_(careless) {}
    void SceneLoaded(Scene& scene) override;

private:
    bool careless_;
    bool firstSceneLoaded_ = false;
};

}  // namespace hf
