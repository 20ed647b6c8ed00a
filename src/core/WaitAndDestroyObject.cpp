/*
 * Start launches a coroutine that waits `waitTime` seconds, then destroys the whole game object.
 */
#include "core/WaitAndDestroyObject.h"

#include "platform/core/World.h"

void WaitAndDestroyObject::Start() {
    StartRoutine(WaitAndDestroy());
}

platform::Routine WaitAndDestroyObject::WaitAndDestroy() {
    co_await platform::WaitForSeconds{waitTime};
    platform::Destroy(gameObject());
}
