#pragma once
// How an enemy leaves the world when it dies. The base shows nothing; kinds override the one hook.
#include "platform/core/Component.h"

class AIEnemyDeathAnimation : public platform::Component {
    ZINTRA_COMPONENT(AIEnemyDeathAnimation)
public:
    virtual void PlayEnemyDeathAnimation() {}
};
