#pragma once
// The creature a behaviour tree drives: its settings, its targets and its death. Decisions come
// from the tree on the same object; its tasks read and steer this component.
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class EnemyHealth;
class Class2BehaviourEnemy;
class AIEnemyDeathAnimation;
class EnemySfx;
namespace platform {
class BehaviourTree;
class MinimapMarker;
}  // namespace platform
namespace Zintra::Weapon {
class DroppedWeaponAmmo;
}

class BehaviourEnemy : public platform::Component {
    ZINTRA_COMPONENT(BehaviourEnemy)
public:
    // Closer than this (strictly) the player is introduced to the creature, once per variant.
    static constexpr float kIntroDistance = 15;
    static constexpr const char* kFirstTimeShownPrefix = "IsFirstTimeShown_";

    platform::Ref<platform::BehaviourTree> behaviorTree;
    BehaviuorEnemyClassType enemyClassType = BehaviuorEnemyClassType::Class1;
    BehaviourAllClassEnemyType allClassEnemyType = BehaviourAllClassEnemyType::none;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<EnemyHealth> enemyHealth;
    platform::Ref<AIEnemyDeathAnimation> deathAnim;
    int targetLayerMask = 0;
    int obstacleLayerMask = 0;
    float health = 100;
    float destroyWait = 3;
    int killReward = 0;
    std::vector<platform::Ref<platform::Transform>> listAttackableTarget;
    platform::Vector3 currentAttackableTargetPosition{0};
    platform::Ref<Zintra::Weapon::DroppedWeaponAmmo> droppedWeaponAmmo;
    platform::Ref<EnemySfx> sfx;
    // Set when another enemy calls this one, or when a defence level spawns it: the sight
    // conditions then succeed without a target in view.
    bool isCallReceivedFromClass3 = false;

    virtual void Init();
    void KillSelf();
    void GivePlayerRandomAmmo();
    // What the carried pickup is handed for a gun of that clip: a quarter clip, at least one round.
    static int AmmoCountForClip(int clipCapacity) { return clipCapacity >= 4 ? clipCapacity / 4 : 1; }
    void AddAttackableTarget(platform::Transform* target);
    const std::string& FirstTimeShownKey() const { return IsFirstTimeShown; }

    // Plays a state of the body's animator on layer 0 from its start.
    void PlayState(const std::string& stateName);
    float NormalizedHealth() const;

    // The class-2 creature this is, if it is one: the calls ask it of every neighbour on every
    // tick, where a dynamic_cast costs more than the rest of the test.
    virtual Class2BehaviourEnemy* AsClass2() { return nullptr; }

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

protected:
    platform::Routine WaitDestroyEnemy();

private:
    void CheckFirstSighting();

    platform::Ref<platform::BoxCollider> enemyColider;
    platform::Ref<platform::MinimapMarker> miniMapItem;
    std::string IsFirstTimeShown;
    bool firstSightingDone_ = false;  // the store already said 1; it never goes back
};
