#pragma once
// A class-3 pack hunter: wakes on sight within `alertRange`, when hurt or when called, and calls
// the pack around it.
#include <string>

#include "behaviour/BehaviourEnemy.h"

class Class3BehaviourEnemy : public BehaviourEnemy {
    ZINTRA_COMPONENT(Class3BehaviourEnemy)
public:
    Class3BehaviourEnemy() { enemyClassType = BehaviuorEnemyClassType::Class3; }

    std::string stateNameWalk = "Walk";
    std::string stateNameAttack = "Attack";
    std::string stateNameJump = "Jump";
    std::string stateNameSumersault = "Somersault";
    float walkSpeed = 3;
    float attackRange = 10;
    float alertRange = 12;
    float callRange = 12;

    void OnCallReceiveFromClass3Enemy() { isCallReceivedFromClass3 = true; }
    void Fields(platform::FieldVisitor& v) override;
};
