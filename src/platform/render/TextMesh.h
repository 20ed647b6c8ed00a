#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// A text label in the world (damage numbers, names) that faces the camera. `size` is the height
// of a line in world units; lines break at '\n'; the block is centred vertically on the object.
class TextMesh : public Component {
    ZINTRA_COMPONENT(TextMesh)
public:
    std::string text;
    float size = 0.5f;
    Color color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::Center;
    int sortingOrder = 0;

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("text", text);
        v("size", size);
        v("color", color);
        v("alignment", alignment);
        v("sortingOrder", sortingOrder);
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform

ZINTRA_ENUM(platform::TextAlignment, {"Left", 0}, {"Center", 1}, {"Right", 2});
