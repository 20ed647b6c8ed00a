/*
 * Makes one templated registration call for each component type of this group, in a single
 * function that start-up code can call. Each type's header is included for its call, so a new
 * component needs both an include and a line in the function.
 */
#include "player/PlayerTypes.h"

#include "platform/core/TypeRegistry.h"
#include "player/AutoplayBot.h"
#include "player/BaseInput.h"
#include "player/CameraManager.h"
#include "player/InputManager.h"
#include "player/MobileInput.h"
#include "player/PcInput.h"
#include "player/Player.h"
#include "player/PlayerAnimationHandler.h"
#include "player/PlayerArmour.h"
#include "player/PlayerHealth.h"
#include "player/PlayerMovement.h"
#include "player/TestInput.h"

void RegisterPlayerTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<Player>();
    TypeRegistry::Register<PlayerAnimationHandler>();
    TypeRegistry::Register<PlayerMovement>();
    TypeRegistry::Register<PlayerHealth>();
    TypeRegistry::Register<PlayerArmour>();
    // The base input is registered in its own right beside the inputs derived from it; registering
    // a derived class does not stand in for its base.
    TypeRegistry::Register<BaseInput>();
    TypeRegistry::Register<MobileInput>();
    TypeRegistry::Register<PcInput>();
    TypeRegistry::Register<TestInput>();
    TypeRegistry::Register<InputManager>();
    TypeRegistry::Register<CameraManager>();
    TypeRegistry::Register<AutoplayBot>();
}
