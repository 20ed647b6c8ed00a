#pragma once
// Joystick layout: fixed or floating, and the two anchor offsets from the bottom centre.
#include "core/CustomVector2.h"

struct PlayerJoystickData {
    bool isStatic = true;
    CustomVector2 movementPos{-255, -283};
    CustomVector2 aimFirePos{255, -283};

    void Fields(platform::FieldVisitor& v) {
        v("isStatic", isStatic);
        v("movementPos", movementPos);
        v("aimFirePos", aimFirePos);
    }
};
