/*
 * Holds the settings a particle system is tuned with, grouped by concern, and the record of one
 * live particle. Each group names its values to a FieldVisitor through Fields, while Particle has
 * none because it is runtime state. The main, emission and shape groups act when particles are
 * born or moved; the two over-lifetime groups only change the colour and size computed from a
 * particle, never the stored values.
 */
#pragma once
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace platform {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Cone };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// One live particle; `color` and `startSize` are its values at birth.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    // Counts down in seconds; the particle is removed once it reaches 0 or less.
    float remainingLifetime = 0;
    // Stays at its birth value, so that remaining over start gives the fraction of life left.
    float startLifetime = 0;
    float startSize = 1;
    Color color;
};

struct ParticleMainModule {
    float duration = 5;
    bool looping = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    // Factor on the downward pull: 0 lets particles fly straight, 1 is full gravity.
    float gravityModifier = 0;
    // Limit on particles alive at once; births beyond it are dropped, not postponed.
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // Takes effect each time the component is enabled, not just the first.
    bool playOnAwake = true;
    void Fields(FieldVisitor& v) {
        v("duration", duration);
        v("looping", looping);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("maxParticles", maxParticles);
        v("simulationSpace", simulationSpace);
        v("playOnAwake", playOnAwake);
    }
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    void Fields(FieldVisitor& v) {
        v("time", time);
        v("count", count);
    }
};

struct ParticleEmissionModule {
    // Switches off both the steady rate and the bursts; a direct Emit call still works.
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    void Fields(FieldVisitor& v) {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
    }
};

// Where particles start and which way they go: a sphere (outwards) or a cone along +Z.
struct ParticleShapeModule {
    // When off, particles start at the origin and fly along +Z.
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;  // cone half-angle, degrees
    float radius = 1;
    void Fields(FieldVisitor& v) {
        v("enabled", enabled);
        v("shapeType", shapeType);
        v("angle", angle);
        v("radius", radius);
    }
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Color startColor{1, 1, 1, 1};  // multiplies the particle's colour at birth ...
    Color endColor{1, 1, 1, 0};    // ... and at death
    void Fields(FieldVisitor& v) {
        v("enabled", enabled);
        v("startColor", startColor);
        v("endColor", endColor);
    }
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    float startMultiplier = 1;
    float endMultiplier = 0;
    void Fields(FieldVisitor& v) {
        v("enabled", enabled);
        v("startMultiplier", startMultiplier);
        v("endMultiplier", endMultiplier);
    }
};

}  // namespace platform

// Names and numbers follow the declaration order of the enums above, so reordering enumerators
// means changing these entries too.
ZINTRA_ENUM(platform::ParticleSystemSimulationSpace, {"Local", 0}, {"World", 1});
ZINTRA_ENUM(platform::ParticleSystemShapeType, {"Sphere", 0}, {"Cone", 1});
