#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleModules.h"
#include "platform/render/RuntimeState.h"

namespace platform {

// Emits, moves and draws camera-facing particles (muzzle flashes, blood, explosions). Simulated
// by the render system after Update with scaled time; with simulationSpace Local the particles
// move with the object, with World they stay where they were born.
class ParticleSystem : public Component {
    ZINTRA_COMPONENT(ParticleSystem)
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    Material material{Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, RenderMode::Transparent, "", {0, 0}, {1, 1}};

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts a new cycle; a system still emitting goes on unchanged. Bursts at time 0 leave with
    // the next simulation step.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool isPlaying() const { return state_->playing; }
    bool isEmitting() const { return state_->emitting; }
    bool IsAlive() const { return state_->playing || !state_->particles.empty(); }
    int particleCount() const { return static_cast<int>(state_->particles.size()); }
    float time() const { return state_->time; }

    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& particles);
    const std::vector<Particle>& particles() const { return state_->particles; }

    // Advances by dt seconds: ages and moves particles, then emits.
    void Simulate(float dt);
    // A particle's colour and size now, with the over-lifetime modules applied.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    // Where particles are drawn: their positions in world space.
    Vector3 WorldPosition(const Particle& p) const;

private:
    struct State {
        std::vector<Particle> particles;
        float time = 0;
        float pendingEmission = 0;  // fractional particles carried between frames
        bool playing = false;
        bool emitting = false;
    };
    void Age(float dt);
    void EmitOverCycle(float from, float to);
    Particle Spawn() const;

    RuntimeState<State> state_;
};

}  // namespace platform
