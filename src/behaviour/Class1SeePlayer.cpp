#include "behaviour/Class1SeePlayer.h"

#include "behaviour/Class1BehaviourEnemy.h"

void Class1SeePlayer::OnAwake() {
    class1Enemy = GetComponent<Class1BehaviourEnemy>();
    thisTransform = transform();
}

platform::TaskStatus Class1SeePlayer::OnUpdate() {
    if (!class1Enemy) return platform::TaskStatus::Failure;
    // A hurt class-1 creature tells the class-2 ones around it; they only note it.
    return Sight(*class1Enemy, class1Enemy->alertRange, true, BehaviuorEnemyClassType::Class2,
                 class1Enemy->callRange);
}
