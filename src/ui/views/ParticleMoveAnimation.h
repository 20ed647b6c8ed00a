#pragma once
#include <array>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleModules.h"

// Pulls a particle effect's particles into a target (coins flying to the counter), each of the
// first 50 at its own speed; a particle that arrives vanishes.
class ParticleMoveAnimation : public platform::Component {
    ZINTRA_COMPONENT(ParticleMoveAnimation)
public:
    static constexpr int kSlots = 50;

    platform::Ref<platform::Transform> target;
    platform::Ref<platform::ParticleSystem> ps;
    float minParticleMoveSpeed = 1;
    float maxParticleMoveSpeed = 2;

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    std::array<float, kSlots> speeds_{};
    static std::vector<platform::Particle>& Buffer();
};
