#pragma once
// A two-component vector as the save stores it ({"x":..,"y":..}).
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

struct CustomVector2 {
    float x = 0;
    float y = 0;

    static CustomVector2 FromVecor2(const platform::Vector2& v) { return {v.x, v.y}; }
    platform::Vector2 ToVecor2() const { return {x, y}; }

    void Fields(platform::FieldVisitor& v) {
        v("x", x);
        v("y", y);
    }
};
