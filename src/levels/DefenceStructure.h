#pragma once
// The structure a defence level protects: its health, the building stages that rise one after the
// other while the level runs, the turrets each stage brings, the allies placed around it and the
// shield it wears for a moment after the player is revived.
#include <vector>

#include "platform/Fwd.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class DefenceTurret;

class DefenceStructure : public platform::Component {
    ZINTRA_COMPONENT(DefenceStructure)
public:
    // Seconds each stage waits before it rises.
    static constexpr float kLayerWaitSeconds = 15;

    float maxHealth = 1000;
    platform::AnimationCurve motionCurve;                              // 0..1 over a rise
    std::vector<platform::Ref<platform::GameObject>> structureLayers;  // bottom first
    std::vector<platform::Ref<DefenceTurret>> defenceTurrets;          // aligned with the layers
    platform::Ref<platform::ParticleSystem> effectDust;
    float animationTime = 1;  // seconds a stage takes to rise
    std::vector<platform::Ref<platform::Transform>> npcSpawnPoints;
    platform::Ref<platform::GameObject> shieldObject;

    float health = 0;
    bool isImmune = false;
    int layerIndex = 1;

    void SpawnNpcCharacter();
    void TakeDamage(float damage);
    void RestoreMaxHealth() { health = maxHealth; }
    float GetDefenceStructureRaminHealth() const { return health; }
    void StartBuildingAnimation(float time);
    void EventManagerOnOnRevivePlayer(float time);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine BuildLayer(float time, int index, float wait);
    platform::Routine ReviveShield(float time);
    platform::RoutineHandle shieldRoutine_;
};
