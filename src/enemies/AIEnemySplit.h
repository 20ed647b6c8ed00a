#pragma once
// Death by splitting: bursts like the blast, and the smaller enemies it carried appear in its place.
#include <vector>

#include "enemies/AIEnemyDeathAnimation.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"

class AIEnemySplit : public AIEnemyDeathAnimation {
    ZINTRA_COMPONENT(AIEnemySplit)
public:
    platform::Ref<platform::ParticleSystem> blastEffect;
    platform::Ref<platform::GameObject> objectFBX;
    std::vector<platform::Ref<platform::GameObject>> splittedEnemy;

    void PlayEnemyDeathAnimation() override;
    void Fields(platform::FieldVisitor& v) override;
};
