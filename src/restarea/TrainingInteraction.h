#pragma once
// The shooting range: while the player stands in it, harmless targets walk across its lanes
// until they are shot, and the first gun is in hand.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "restarea/BaseInteraction.h"

class AIEnemy;

class TrainingInteraction : public BaseInteraction {
    ZINTRA_COMPONENT(TrainingInteraction)
public:
    static constexpr float kTargetSpeed = 2;
    static constexpr float kEntryTextTime = 1;

    int maxEnemy = 4;
    float interval = 2;
    platform::Ref<platform::Transform> transformStartMin;
    platform::Ref<platform::Transform> transformStartMax;
    platform::Ref<platform::Transform> transformEndMin;
    platform::Ref<platform::Transform> transformEndMax;
    std::vector<platform::Ref<AIEnemy>> enemies;
    // Targets shot down since the scene opened: what the player sees happen, for the dump of a run.
    int targetsShot = 0;

    bool OnStart(InteractionTrigger* trigger) override;
    bool OnEnd() override;
    void StartEnemyGeneration();
    void GenerateEnemy();
    void Clear();

    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine SpawnLoop();
    platform::Routine TargetRoutine(platform::Ref<AIEnemy> enemy);
};
