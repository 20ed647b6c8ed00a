#pragma once
// The white hit flash: the emission of every configured mesh fades from white to black in 0.25 s.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class DamageFX : public platform::Component {
    ZINTRA_COMPONENT(DamageFX)
public:
    static constexpr float kFlashTime = 0.25f;
    std::vector<platform::Ref<platform::MeshRenderer>> meshRenderers;
    platform::Color white{1, 1, 1, 1};
    platform::Color black{0, 0, 0, 1};

    void ChangeMaterialColor();

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;

private:
    platform::Routine Flash();
    void SetEmission(const platform::Color& c);
    platform::Color Blend(float t) const;
    bool collected_ = false;
};
