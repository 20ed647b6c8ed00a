/*
 * Puts both service components into the engine's type registry through a single call.
 */
#include "services/ServicesAnalyticsTypes.h"

#include "platform/core/TypeRegistry.h"
#include "services/AnalyticsManager.h"
#include "services/CrashlyticsManager.h"

void RegisterAnalyticsTypes() {
    platform::TypeRegistry::Register<AnalyticsManager>();
    platform::TypeRegistry::Register<CrashlyticsManager>();
}
