#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// A flat picture at the object's position: a PNG (assets/sprites/...) or, without one, a plain
// colour. It turns to face the camera unless `billboard` is off (then it lies in the object's
// XY plane). Drawn alpha-blended and unlit; `pivot` is the point of the quad at the position
// (0,0 bottom-left), so a health bar's fill can grow from its left end.
class SpriteRenderer : public Component {
    ZINTRA_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    bool billboard = true;
    int sortingOrder = 0;  // among transparent draws, higher is drawn later (on top)

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("sprite", sprite);
        v("color", color);
        v("size", size);
        v("pivot", pivot);
        v("billboard", billboard);
        v("sortingOrder", sortingOrder);
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
