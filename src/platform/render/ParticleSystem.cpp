/*
 * Simulates particles on the CPU and answers what colour, size and world position each has now.
 * Simulate first ages the living particles, then emits new ones for the stretch of the cycle that
 * passed, so a newborn stays at its spawn point until the next step. Particles, cycle time and the
 * emission remainder live in the shared state, which Play, Stop and Simulate change. Positions and
 * velocities are stored in the space that main.simulationSpace selects.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace platform {

namespace {
constexpr float kGravity = -9.81f;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Uniform over the sphere: equal slices of z cover equal areas, so picking z evenly avoids
// crowding at the poles. The max keeps rounding from giving the root a negative value.
Vector3 RandomDirection() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float phi = Random::Range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

void ParticleSystem::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("main", main);
    v("emission", emission);
    v("shape", shape);
    v("colorOverLifetime", colorOverLifetime);
    v("sizeOverLifetime", sizeOverLifetime);
    v("material", material);
}

void ParticleSystem::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
    // Pooled effects replay from the start each time their object comes back.
    if (main.playOnAwake) {
        // Without the stop, Play would return early on a system that is still emitting and keep
        // its old time and particles.
        Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        Play();
    }
}

void ParticleSystem::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

void ParticleSystem::Play() {
    State& s = *state_;
    if (s.emitting) return;  // a finished cycle whose particles still fly may start again
    s.playing = s.emitting = true;
    s.time = 0;
    s.pendingEmission = 0;
}

// Without the clear option, living particles remain and keep ageing in Simulate until they expire.
void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    state_->playing = state_->emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    state_->particles.clear();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = state_->particles;
    return particleCount();
}

// Cuts the list to maxParticles first and then drops expired entries, so fewer than the maximum
// may remain.
void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    state_->particles = particles;
    if (static_cast<int>(particles.size()) > main.maxParticles)
        state_->particles.resize(static_cast<std::size_t>(std::max(0, main.maxParticles)));
    std::erase_if(state_->particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::Simulate(float dt) {
    State& s = *state_;
    if (dt <= 0) return;
    Age(dt);
    if (!s.emitting) return;
    // The floor keeps the loop below finite when the duration is zero or negative.
    const float duration = std::max(main.duration, 1e-3f);
    float from = s.time, to = s.time + dt;
    // A step may cross several cycle ends. With duration 2, time 1.5 and dt 1, it emits over 1.5
    // to 2, wraps, then emits over 0 to 0.5.
    while (to >= duration) {
        EmitOverCycle(from, duration);
        if (!main.looping) {
            s.time = duration;
            s.emitting = false;
            return;
        }
        to -= duration;
        from = 0;
    }
    EmitOverCycle(from, to);
    s.time = to;
}

void ParticleSystem::Age(float dt) {
    State& s = *state_;
    Vector3 gravity{0, kGravity * main.gravityModifier, 0};
    // Local velocities are in the object's axes, so gravity is turned into them to keep pulling
    // down in the world when the object is rotated.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject())
        gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : s.particles) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(s.particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // A finished, non-looping system stops playing once its last particle is gone.
    if (s.playing && !s.emitting && s.particles.empty()) s.playing = false;
}

void ParticleSystem::EmitOverCycle(float from, float to) {
    if (!emission.enabled) return;
    State& s = *state_;
    // The fraction carries over, so the rate holds at any step length: at 10 per second and steps
    // of 0.25, 2.5 emits 2 and leaves 0.5, then 3.0 emits 3.
    s.pendingEmission += emission.rateOverTime * (to - from);
    const int steady = static_cast<int>(s.pendingEmission);
    s.pendingEmission -= static_cast<float>(steady);
    int count = steady;
    // The range excludes its end, so a burst on the border of two steps fires once, and one at
    // time 0 fires at the start of each cycle.
    for (const ParticleBurst& b : emission.bursts)
        if (b.time >= from && b.time < to) count += b.count;
    Emit(count);
}

// Particles beyond the free room are dropped, not held back for later.
void ParticleSystem::Emit(int count) {
    auto& list = state_->particles;
    const int room = std::max(0, main.maxParticles - static_cast<int>(list.size()));
    for (int i = 0; i < std::min(count, room); ++i) list.push_back(Spawn());
}

Particle ParticleSystem::Spawn() const {
    Vector3 position{0, 0, 0}, direction{0, 0, 1};
    if (shape.enabled && shape.shapeType == ParticleSystemShapeType::Sphere) {
        direction = RandomDirection();
        // The cube root spreads points evenly through the volume; a plain random factor would
        // crowd the centre.
        position = direction * shape.radius * std::cbrt(Random::Value());
    } else if (shape.enabled) {
        // An even pick of the cosine covers the cone's cap evenly around +Z; angle 0 gives exactly
        // +Z.
        const float cosMax = std::cos(std::clamp(shape.angle, 0.0f, 90.0f) * math::kDeg2Rad);
        const float cosTheta = Random::Range(cosMax, 1.0f), sinTheta = std::sqrt(1 - cosTheta * cosTheta);
        const float phi = Random::Range(0.0f, 6.2831853f);
        direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        // The square root fills the disc evenly. Sharing phi with the direction makes particles
        // fly outward from where they start.
        const float r = shape.radius * std::sqrt(Random::Value());
        position = {r * std::cos(phi), r * std::sin(phi), 0};
    }
    Particle p{position,           direction * main.startSpeed,
               main.startLifetime, main.startLifetime,
               main.startSize,     main.startColor};
    // World particles are converted once at birth, so later moves of the object leave them behind.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(p.position);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    return p;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled || p.startLifetime <= 0) return p.color;
    const float t = std::clamp(1 - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    return Multiply(p.color, Color::Lerp(colorOverLifetime.startColor, colorOverLifetime.endColor, t));
}

// Linear in age: size 2 with multipliers 1 to 0 and a quarter of the lifetime left gives 0.5. A
// lifetime of zero or less skips the division.
float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled || p.startLifetime <= 0) return p.startSize;
    const float t = std::clamp(1 - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    return p.startSize * (sizeOverLifetime.startMultiplier +
                          (sizeOverLifetime.endMultiplier - sizeOverLifetime.startMultiplier) * t);
}

// Local particles are converted on each call, so they follow the object as it moves.
Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World || !gameObject()) return p.position;
    return transform()->TransformPoint(p.position);
}

}  // namespace platform
