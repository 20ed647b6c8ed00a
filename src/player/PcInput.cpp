#include "player/PcInput.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "player/Player.h"

namespace {
constexpr int kLeftMouseButton = 0;
constexpr int kMousePointer = -1;

platform::Vector2 Stick(platform::Vector2 value, float deadZone) {
    return glm::length(value) > deadZone ? value : platform::Vector2{0, 0};
}
}  // namespace

void PcInput::Fields(platform::FieldVisitor& v) {
    BaseInput::Fields(v);
    v("gamepadDeadZone", gamepadDeadZone);
}

platform::Vector2 PcInput::GetMovementDirection() {
    moveVector = {platform::Input::GetAxisRaw("Horizontal"), platform::Input::GetAxisRaw("Vertical")};
    if (moveVector == zero) moveVector = Stick(platform::Input::GetGamepad(0).leftStick, gamepadDeadZone);
    // The HUD's walking stick comes on screen once a finger touches it, and walks as on a phone.
    if (moveVector == zero && FindJoysticks())
        moveVector = {playerMovementJoyStick->Horizontal(), playerMovementJoyStick->Vertical()};
    return moveVector;
}

platform::Vector2 PcInput::GetAimDirection() {
    if (MouseAimHeld()) {
        aimDirection = MouseAimDirection();
        return aimDirection;
    }
    aimDirection = Stick(platform::Input::GetGamepad(0).rightStick, gamepadDeadZone);
    if (aimDirection == zero && FindJoysticks())
        aimDirection = {aimJoyStick->Horizontal(), aimJoyStick->Vertical()};
    return aimDirection;
}

bool PcInput::MouseAimHeld() const {
    if (!platform::Input::GetMouseButton(kLeftMouseButton)) return false;
    // A press on a widget (the HUD's joysticks and buttons) belongs to the widget.
    platform::EventSystem* events = platform::EventSystem::Current();
    return !(events && events->IsPointerOverGameObject(kMousePointer));
}

platform::Vector2 PcInput::MouseAimDirection() {
    Player* player = Player::Active();
    platform::Camera* camera = platform::Camera::main();
    if (!player || !camera) return {0, 0};
    const platform::Vector3 feet = player->transform()->position();
    const platform::Vector2 mouse = platform::Input::mousePosition();
    // The mouse counts from the top-left corner, the camera's screen from the bottom-left.
    const platform::Vector3 screen{mouse.x, platform::Input::screenSize().y - mouse.y, 0};
    const platform::Ray ray = camera->ScreenPointToRay(screen);
    platform::Vector2 delta{0, 0};
    if (std::abs(ray.direction.y) > 1e-4f) {
        // Where the cursor meets the ground plane at the character's feet.
        const float t = (feet.y - ray.origin.y) / ray.direction.y;
        const platform::Vector3 hit = ray.GetPoint(t);
        if (t > 0) delta = {hit.x - feet.x, hit.z - feet.z};
    }
    if (delta == platform::Vector2{0, 0}) {
        const platform::Vector3 own = camera->WorldToScreenPoint(feet);
        delta = {screen.x - own.x, screen.y - own.y};
    }
    const float length = glm::length(delta);
    return length > 1e-3f ? delta / length : platform::Vector2{0, 0};
}
