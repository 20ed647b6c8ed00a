#pragma once
// A three-component vector as saved records store it ({"x":..,"y":..,"z":..}).
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

struct CustomVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static CustomVector3 FromVecor3(const platform::Vector3& v) { return {v.x, v.y, v.z}; }
    platform::Vector3 ToVecor3() const { return {x, y, z}; }

    void Fields(platform::FieldVisitor& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};
