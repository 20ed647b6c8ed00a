#include "levels/LevelTypes.h"

#include "levels/BaseLevel.h"
#include "levels/CoverObject.h"
#include "levels/Crate.h"
#include "levels/CrateDroppedItem.h"
#include "levels/House.h"
#include "levels/LevelElimination.h"
#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "levels/ZoneDetails.h"
#include "platform/core/TypeRegistry.h"

void RegisterLevelTypes() {
    platform::TypeRegistry::Register<BaseLevel>();
    platform::TypeRegistry::Register<LevelElimination>();
    platform::TypeRegistry::Register<LevelRescue>();
    platform::TypeRegistry::Register<RescueObject>();
    platform::TypeRegistry::Register<ZoneDetails>();
    platform::TypeRegistry::Register<CoverObject>();
    platform::TypeRegistry::Register<Crate>();
    platform::TypeRegistry::Register<House>();
    platform::TypeRegistry::Register<CrateDroppedItem>();
}
