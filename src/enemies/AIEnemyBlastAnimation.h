#pragma once
// Death by bursting: the blast effect plays and the model vanishes.
#include "enemies/AIEnemyDeathAnimation.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"

class AIEnemyBlastAnimation : public AIEnemyDeathAnimation {
    ZINTRA_COMPONENT(AIEnemyBlastAnimation)
public:
    platform::Ref<platform::ParticleSystem> blastEffect;
    platform::Ref<platform::GameObject> objectFBX;

    void PlayEnemyDeathAnimation() override;
    void Fields(platform::FieldVisitor& v) override;
};
