/*
 * Answers direction reads from three sources in order: a changed script vector, the stored field,
 * then the touch input when the field is zero. Movement and aim are resolved separately, so a
 * script can steer one while a finger steers the other.
 */
#include "player/TestInput.h"

#include "platform/core/FieldVisitor.h"
#include "platform/input/TestInputState.h"

namespace {
// A script's vectors win once it has set them; values set by hand stay until then.
void Follow(platform::Vector2& field, platform::Vector2& last, const platform::Vector2& script) {
    // Only a change counts. With the script resting at (0, 0), a hand-set (1, 0) stays; when the
    // script moves to (0, 1) that replaces it, and its return to (0, 0) clears the field, which
    // lets touch input through again.
    if (script == last) return;
    last = script;
    field = script;
}
}  // namespace

platform::Vector2 TestInput::GetMovementDirection() {
    if (followScript) Follow(moveVector, lastScriptMove_, platform::TestInputState::move);
    if (moveVector == zero && touchInput) return touchInput->GetMovementDirection();
    return moveVector;
}

platform::Vector2 TestInput::GetAimDirection() {
    if (followScript) Follow(aimDirection, lastScriptAim_, platform::TestInputState::aim);
    if (aimDirection == zero && touchInput) return touchInput->GetAimDirection();
    return aimDirection;
}

void TestInput::Fields(platform::FieldVisitor& v) {
    BaseInput::Fields(v);
    v("moveVector", moveVector);
    v("aimDirection", aimDirection);
    v("followScript", followScript);
    v("touchInput", touchInput);
}
