#pragma once
// A world-space health bar that stays parallel to the screen; its fill sprite grows from the left.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HealthBar : public platform::Component {
    ZINTRA_COMPONENT(HealthBar)
public:
    platform::Ref<platform::SpriteRenderer> imageFill;
    platform::Ref<platform::Transform> target;  // the camera, taken on the first frame

    void SetHealthBar(float value);
    float fillAmount() const { return fillAmount_; }

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

    // Turns `self` to look along the camera's forward direction.
    static void FaceCamera(platform::Transform& self, platform::Ref<platform::Transform>& camera);

private:
    float fillWidth_ = 1;
    float fillAmount_ = 1;
};
