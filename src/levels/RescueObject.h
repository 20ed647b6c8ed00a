#pragma once
// A hostage: idle until the player comes close, then follows the player's trail and becomes a
// target for every creature of the level. It dies (failing the level) when enemies wear it down;
// the player's revive shields it and refills its health.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class HealthBar;
class LevelRescue;
class Player;

class RescueObject : public platform::Component {
    ZINTRA_COMPONENT(RescueObject)
public:
    // Configured on the hostage template.
    float maxHealth = 10;
    float _detectRadius = 3;  // the hostage notices the player this close
    float followDistance = 2;
    platform::Ref<platform::CharacterController> _characterController;
    platform::Ref<platform::NavMeshAgent> _agent;
    platform::Ref<platform::Animator> _Animator;
    int targetLayerMask = 0;  // layers searched for the player
    platform::Ref<platform::GameObject> shieldObject;
    platform::Ref<HealthBar> healthBar;
    std::string detectSound;  // played once when the player is noticed

    // Run-time state.
    platform::Ref<Player> _player;
    platform::Ref<LevelRescue> _LevelRescue;
    float currentHealth = 0;
    bool isImmune = false;
    bool isRescueObjectDead = false;
    bool isPlayerDetect = false;

    bool IsRescueObjecrDead() const { return isRescueObjectDead; }

    void TakeDamage(float damage);
    void RestoreMaxHealth();
    void SetPlayer(platform::Transform* t);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DetectPlayer();
    void FollowPlayer();
    void EventManagerOnOnRevivePlayer(float time);
    platform::Routine ReviveShield(float time);
    void ShowHealth();

    platform::RoutineHandle reviveRoutine_;
};
