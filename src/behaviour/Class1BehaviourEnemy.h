#pragma once
// A class-1 creature: waits by its spawn point, wakes on sight within `alertRange` or when hurt,
// then alerts the others around it before its kind's attack.
#include <string>

#include "behaviour/BehaviourEnemy.h"

class Class1BehaviourEnemy : public BehaviourEnemy {
    ZINTRA_COMPONENT(Class1BehaviourEnemy)
public:
    Class1BehaviourEnemy() { enemyClassType = BehaviuorEnemyClassType::Class1; }

    std::string stateNameIdle = "Idle";
    std::string stateNameWalk = "Walk";
    std::string stateNameRun = "Run";
    float walkSpeed = 2;
    float runSpeed = 5;
    float alertRange = 12;
    float callRange = 15;

    void Fields(platform::FieldVisitor& v) override;
};
