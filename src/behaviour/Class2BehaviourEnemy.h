#pragma once
// A class-2 creature: idles until a target is in sight within `attackRange` or it is hurt, then
// walks up and strikes.
#include <string>

#include "behaviour/BehaviourEnemy.h"

class Class2BehaviourEnemy : public BehaviourEnemy {
    ZINTRA_COMPONENT(Class2BehaviourEnemy)
public:
    Class2BehaviourEnemy() { enemyClassType = BehaviuorEnemyClassType::Class2; }

    std::string stateNameWalk = "Walk";
    std::string stateNameAttack = "Attack";
    float walkSpeed = 2;
    float attackRange = 8;
    float callRange = 15;
    // A class-1 or hurt class-2 neighbour called; kept for the record, nothing acts on it.
    bool isCallReceivedFromClass1 = false;

    void OnCallReceiveFromClass1Enemy() { isCallReceivedFromClass1 = true; }
    Class2BehaviourEnemy* AsClass2() override { return this; }
    void Fields(platform::FieldVisitor& v) override;
};
