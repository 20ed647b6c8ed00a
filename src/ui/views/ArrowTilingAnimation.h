#pragma once
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Keeps a ground arrow turned so it points from its target towards this object.
class ArrowTilingAnimation : public platform::Component {
    ZINTRA_COMPONENT(ArrowTilingAnimation)
public:
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<platform::Transform> transformArrow;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;
};
