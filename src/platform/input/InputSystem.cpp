/*
 * Clears the previous frame's edges by calling BeginFrame on the shared state.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/input/InputState.h"

namespace platform {

void InputSystem::EarlyUpdate() {
    Input::State().BeginFrame();
}

}  // namespace platform
