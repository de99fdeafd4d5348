/*
 * Simulates particles on the CPU and draws the visible ones as quads. Tick ages and moves the
 * living, then turns elapsed time into births while playing; Emit only reads the result. Stopping
 * ends births alone, so Tick still runs the rest out.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace hf {

// Effects draw their own numbers so that showing more or fewer of them never shifts the
// game's seeded random sequence.
float ParticleSystem::Random01() {
    // Xorshift can never leave 0, so 0 marks an unseeded state and the low bit is forced on to
    // keep the seed nonzero.
    if (rng_ == 0) rng_ = uint32_t(Serial() * 2654435761u) | 1u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return float(rng_ >> 8) / float(1 << 24);
}

void ParticleSystem::OnStart() {
    if (playOnAwake && elapsed_ == 0 && !playing_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    float angle = Random01() * 2 * kPi;
    // The square root spreads births evenly over the disc; a plain random radius would crowd the
    // centre.
    float r = shapeRadius * std::sqrt(Random01());
    Vec2 dir{std::cos(angle), std::sin(angle)};
    float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * Random01();
    Vec2 origin = worldSpace ? Position2D() : Vec2{};
    particles_.push_back({origin + dir * r, dir * speed, 0, startLifetime});
}

void ParticleSystem::Burst(int n) {
    for (int i = 0; i < n; ++i) Spawn();
}

void ParticleSystem::Tick(float dt) {
    if (unscaledTime) dt = Time().unscaledDeltaTime;
    if (dt <= 0) return;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills this slot and i stays put, so the moved one is still updated
            // in this tick.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
        ++i;
    }
    if (!playing_) return;
    elapsed_ += dt;
    emitCarry_ += emissionRate * dt;
    // The fraction carries over: at 20 per second and a dt of 0.016 each tick adds 0.32, so the
    // fourth reaches 1.28, spawns one and leaves 0.28. Births refused at maxParticles use up their
    // share too, so no backlog builds.
    while (emitCarry_ >= 1) {
        Spawn();
        emitCarry_ -= 1;
    }
    if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::Emit(DrawList& list) {
    if (particles_.empty()) return;
    const Sprite* s = nullptr;
    if (!sprite.empty())
        if (const SpriteAtlas* atlas = Renderer::CurrentAtlas()) s = &atlas->Get(sprite);
    AtlasRect uv = s ? s->Frame(0).image : list.Atlas() ? list.Atlas()->FlatTexel() : AtlasRect{};
    Vec2 offset = worldSpace ? Vec2{} : Position2D();
    float sortY = Position2D().y;
    for (const Particle& p : particles_) {
        float t = p.life > 0 ? p.age / p.life : 1;
        float half = Lerp(startSize, endSize, t) / 2;
        Vec2 c = p.pos + offset;
        Vec2 q[4] = {
            {c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}};
        if (!list.Visible(q)) continue;
        list.AddQuad(DrawSpace::World, q, uv, Lerp(startColor, endColor, t), sortingOrder, sortY, DrawKind::Particle,
                     additive ? BlendMode::Additive : BlendMode::Alpha);
    }
}

}  // namespace hf
