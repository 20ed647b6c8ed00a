/*
 * Registers NavMeshAgent with the type registry when RegisterNavTypes is called.
 */
#include "platform/nav/NavTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform {

void RegisterNavTypes() {
    TypeRegistry::Register<NavMeshAgent>();
}

}  // namespace platform
