#pragma once
// The dark blob under an enemy that sets it off from any ground. It sits beside the animated body
// (so it stays on the ground while the body bobs), follows the body's place and shrink across the
// ground, and goes with the body when a death presentation hides it.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class ContactShadow : public platform::Component {
    ZINTRA_COMPONENT(ContactShadow)
public:
    platform::Ref<platform::GameObject> body;

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

private:
    void ShowRenderers(bool show);
    platform::Vector3 restScale_{1, 1, 1};
    float restBodyScale_ = 1;
    bool shown_ = true;
};
