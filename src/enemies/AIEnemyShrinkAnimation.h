#pragma once
// Death by dissolving: the model glows, shrinks to nothing and sinks, while its effect drifts up.
#include "enemies/AIEnemyDeathAnimation.h"
#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AIEnemyShrinkAnimation : public AIEnemyDeathAnimation {
    ZINTRA_COMPONENT(AIEnemyShrinkAnimation)
public:
    platform::Ref<platform::GameObject> objectFBX;
    platform::Ref<platform::ParticleSystem> dissolveEffect;
    float duration = 0.8f;
    platform::Vector3 endScale{0, 0, 0};  // per axis, times the model's own scale; a melt flattens y only
    float sinkDepth = 0.3f;
    platform::Color glow{0.6f, 1, 0.4f, 1};

    void PlayEnemyDeathAnimation() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine Shrink();
};
