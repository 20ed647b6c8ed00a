#pragma once
// Notices a target: the first thing on the enemy's target layers inside the detection sphere that
// no obstacle hides.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AIEnemy;

class AIEnemyDetection : public platform::Component {
    ZINTRA_COMPONENT(AIEnemyDetection)
public:
    platform::Ref<AIEnemy> _aiEnemy;
    float _detectRadius = 3;
    bool canDetectObstacle = true;
    platform::Vector3 detectionOriginOffset{0, 0, 0};
    int targetLayerMask = 0;  // kept for templates; the enemy's own target mask is what is used
    bool isPlayerDetect = false;

    // One detection pass; true when a target was found (and set).
    bool Detect();

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

private:
    platform::Vector3 rayOrigin_{0, 0, 0};
    platform::Vector3 rayDirection_{0, 0, 0};
    std::vector<platform::Collider*> results_;
};
