/*
 * RegisterGameTypes calls this so that scenes and templates can name the two energy components.
 */
#include "core/EnergyTypes.h"

#include "core/LivesSystem.h"
#include "core/LivesSystemListner.h"
#include "platform/core/TypeRegistry.h"

void RegisterEnergyTypes() {
    platform::TypeRegistry::Register<LivesSystem>();
    platform::TypeRegistry::Register<LivesSystemListner>();
}
