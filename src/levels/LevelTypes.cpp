/*
 * Registers the component classes of the level code with the engine's type registry.
 * RegisterLevelTypes is the single entry point and calls a file-local helper for the defence
 * classes.
 */
#include "levels/LevelTypes.h"

#include "levels/BaseLevel.h"
#include "levels/CoverObject.h"
#include "levels/Crate.h"
#include "levels/CrateDroppedItem.h"
#include "levels/DefenceStructure.h"
#include "levels/DefenceTurret.h"
#include "levels/DefenceWall.h"
#include "levels/House.h"
#include "levels/LevelDefenceStructureChange.h"
#include "levels/LevelElimination.h"
#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "levels/Structure.h"
#include "levels/ZoneDetails.h"
#include "platform/core/TypeRegistry.h"

namespace {
// The defence level and its pieces.
void RegisterDefenceTypes() {
    platform::TypeRegistry::Register<LevelDefenceStructureChange>();
    platform::TypeRegistry::Register<DefenceStructure>();
    platform::TypeRegistry::Register<DefenceTurret>();
    platform::TypeRegistry::Register<DefenceWall>();
    platform::TypeRegistry::Register<Structure>();
}
}  // namespace

// Nothing here finds classes by itself: each is named as a template argument, so a new component
// needs its header included above and its own line here or in the helper. LevelEnemyDetail is left
// out because it is a plain struct, not a component.
void RegisterLevelTypes() {
    platform::TypeRegistry::Register<BaseLevel>();
    platform::TypeRegistry::Register<LevelElimination>();
    platform::TypeRegistry::Register<LevelRescue>();
    platform::TypeRegistry::Register<RescueObject>();
    platform::TypeRegistry::Register<ZoneDetails>();
    platform::TypeRegistry::Register<CoverObject>();
    RegisterDefenceTypes();
    platform::TypeRegistry::Register<Crate>();
    platform::TypeRegistry::Register<House>();
    platform::TypeRegistry::Register<CrateDroppedItem>();
}
