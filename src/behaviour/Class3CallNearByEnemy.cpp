/*
 * Returns Running on every tick and calls no creature.
 */
#include "behaviour/Class3CallNearByEnemy.h"

#include "platform/core/Log.h"

platform::TaskStatus Class3CallNearByEnemy::OnUpdate() {
    platform::Log::Error("Class3CallNearByEnemy");
    return platform::TaskStatus::Running;
}
