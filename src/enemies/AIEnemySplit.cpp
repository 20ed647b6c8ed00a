#include "enemies/AIEnemySplit.h"

#include "enemies/AIEnemy.h"
#include "enemies/EnemyLevelLink.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

void AIEnemySplit::Fields(platform::FieldVisitor& v) {
    AIEnemyDeathAnimation::Fields(v);
    v("blastEffect", blastEffect);
    v("objectFBX", objectFBX);
    v("splittedEnemy", splittedEnemy);
}

void AIEnemySplit::PlayEnemyDeathAnimation() {
    if (blastEffect) blastEffect->Play();
    if (objectFBX) objectFBX->SetActive(false);
    // The carried enemies stay where they stood and live on after this one is removed, as enemies
    // of its level: the level is not won while they are alive.
    const AIEnemy* parent = GetComponent<AIEnemy>();
    for (auto& child : splittedEnemy) {
        if (!child) continue;
        child->transform()->SetParent(nullptr, true);
        child->SetActive(true);
        if (auto* enemy = child->GetComponent<AIEnemy>(); enemy && parent)
            EnemyLevelLink::JoinLevel(parent->_baseLevel.get(), *enemy);
    }
}
