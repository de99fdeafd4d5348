#pragma once
// A small CPU particle emitter: square or sprite particles born in a circle around the object,
// flying outwards, fading from startColor to endColor over their lifetime.
//
//   auto& fire = obj.Add<ParticleSystem>();
//   fire.startLifetime = 0.8f; fire.emissionRate = 40;
//   fire.Play();  ... fire.Stop();   // Stop lets the living particles finish; Clear removes them
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/drawable.h"

namespace hf {

class ParticleSystem : public Drawable {
public:
    float startLifetime = 1;     // seconds each particle lives
    float startSpeedMin = 0.5f;  // world units per second
    float startSpeedMax = 1.5f;
    float startSize = 0.15f;  // world units
    float endSize = 0.05f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float emissionRate = 20;  // particles per second
    int maxParticles = 200;
    float shapeRadius = 0.3f;  // birth circle
    Vec2 gravity{0, 0};        // world units per second squared
    bool loop = true;
    float duration = 1;  // seconds of emission when not looping
    bool playOnAwake = true;
    bool unscaledTime = false;
    bool worldSpace = true;  // particles stay where they were born when the object moves
    bool additive = false;
    std::string sprite;  // empty: flat squares
    int sortingOrder = 0;

    void Play();
    // Stops emitting; living particles run out their lifetime.
    void Stop();
    // Removes every living particle.
    void Clear();
    // Emits until stopped (or, not looping, until its duration is over).
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return int(particles_.size()); }
    // Emits n particles at once.
    void Burst(int n);

    void OnStart() override;
    void Tick(float dt) override;
    void Emit(DrawList& list) override;

private:
    struct Particle {
        Vec2 pos, vel;
        float age, life;
    };
    float Random01();
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    uint32_t rng_ = 0;
};

}  // namespace hf
