#pragma once
// A class-1 creature's alarm: an alert animation (seen or hurt), then the call animation, then the
// creatures around it are called. Being hit meanwhile calls at once. Calls once per creature.
#include <string>

#include "platform/bt/BtTask.h"
#include "platform/core/Routine.h"

class Class1BehaviourEnemy;

class Class1CallNearByEnemy final : public platform::ActionTask {
    ZINTRA_TASK(Class1CallNearByEnemy)
public:
    bool hasAlertAnim = true;
    std::string stateNameSeeAlert = "AlertedSeePlayer";
    std::string stateNameNotSeeAlert = "AlertedNotSeePlayer";
    bool hasCallAnim = true;
    std::string stateNameCall = "Call Nearby Enemy";
    std::string stateNameCallEnd;

    Class1BehaviourEnemy* class1Enemy = nullptr;
    platform::TaskStatus taskStatus = platform::TaskStatus::Running;
    bool callComplete = false;
    float rotateSpeed = 15;
    float currentHealth = 1;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    platform::Routine CallRoutine();
    void Call();
    platform::RoutineHandle routine_;
};
