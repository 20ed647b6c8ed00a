/*
 * Puts the Animator component into the engine's type registry.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAnimTypes() {
    TypeRegistry::Register<Animator>();
}

}  // namespace platform
