#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// Marks an object for the minimap: while enabled it is listed with its kind, icon, colour and size
// (in minimap pixels) for the UI to draw at its position. Anything that wants a place on the map
// (an enemy, a hostage, a structure, a pick-up) carries one in its template. Disabling the marker
// or its object takes it off the map at once; destroying them, at the end of the frame.
class MinimapMarker : public Component {
    ZINTRA_COMPONENT(MinimapMarker)
public:
    std::string kind;  // what it marks ("Enemy", "Hostage", ...), for finding markers of a kind
    std::string icon;  // UI sprite name; empty: the map's plain dot
    Color color{1, 1, 1, 1};
    float size = 8;

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("kind", kind);
        v("icon", icon);
        v("color", color);
        v("size", size);
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
