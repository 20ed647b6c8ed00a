/*
 * Adds the BehaviourTree component to the TypeRegistry when RegisterBtTypes is called.
 */
#include "platform/bt/BtTypes.h"

#include "platform/bt/BehaviourTree.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterBtTypes() {
    TypeRegistry::Register<BehaviourTree>();
}

}  // namespace platform
