/*
 * Fetches the class-1 component once on awaking; OnUpdate does not use it.
 */
#include "behaviour/IdleImproved.h"

#include "behaviour/Class1BehaviourEnemy.h"

void IdleImproved::OnAwake() {
    class1Enemy = GetComponent<Class1BehaviourEnemy>();
}
