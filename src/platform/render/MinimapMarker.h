#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// Marks an object for the minimap: while enabled it is listed with its icon, colour and size
// (in minimap pixels) for the UI to draw at its position.
class MinimapMarker : public Component {
    ZINTRA_COMPONENT(MinimapMarker)
public:
    std::string icon;  // sprite asset path; empty: a plain dot
    Color color{1, 1, 1, 1};
    float size = 8;

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("icon", icon);
        v("color", color);
        v("size", size);
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
