/*
 * Reads the live particles into a shared buffer each frame, moves them towards the target and
 * writes them back. Start draws the speeds once, and they belong to buffer slots rather than to
 * particular particles. Particles beyond the last slot are written back as they were read.
 */
#include "ui/views/ParticleMoveAnimation.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace {
constexpr float kArriveDistance = 0.1f;
}

void ParticleMoveAnimation::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("target", target);
    v("ps", ps);
    v("minParticleMoveSpeed", minParticleMoveSpeed);
    v("maxParticleMoveSpeed", maxParticleMoveSpeed);
}

std::vector<platform::Particle>& ParticleMoveAnimation::Buffer() {
    static std::vector<platform::Particle> buffer;  // shared: only one instance runs at a time
    return buffer;
}

void ParticleMoveAnimation::Start() {
    // A system assigned beforehand wins over the one on this object.
    if (!ps) ps = GetComponent<platform::ParticleSystem>();
    for (float& s : speeds_) s = platform::Random::Range(minParticleMoveSpeed, maxParticleMoveSpeed);
}

void ParticleMoveAnimation::Update() {
    if (!ps || !target) return;
    auto& particles = Buffer();
    ps->GetParticles(particles);
    // Particles live in the system's space when it simulates locally.
    const bool local = ps->main.simulationSpace == platform::ParticleSystemSimulationSpace::Local;
    // The goal must be in the same space as the particle positions, or their difference would mean
    // nothing.
    const platform::Vector3 goal =
        local ? ps->transform()->InverseTransformPoint(target->position()) : target->position();
    const int count = std::min<int>(kSlots, static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        platform::Particle& p = particles[static_cast<std::size_t>(i)];
        const platform::Vector3 toGoal = goal - p.position;
        const float distance = glm::length(toGoal);
        if (distance > kArriveDistance) {
            // Capped at the remaining distance so a particle cannot overshoot. At distance 0.15,
            // speed 2 and a 0.1 s frame, the step is 0.15 instead of 0.2. The branch also keeps
            // the division below away from zero.
            const float step =
                std::min(distance, speeds_[static_cast<std::size_t>(i)] * platform::Time::deltaTime);
            p.position += toGoal / distance * step;
        } else {
            // Ending the lifetime lets the particle system retire the particle itself.
            p.remainingLifetime = 0;
        }
    }
    ps->SetParticles(particles);
}
