#pragma once
// The white hit flash: the emission of every configured mesh fades from white to black in 0.25 s,
// held at full for the first `peakHold` share of it, so a hit still shows at a low frame rate. A
// part that glows by itself (eyes) fades back to its own glow, not to none.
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
    float peakHold = 0;

    void ChangeMaterialColor();

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;

private:
    platform::Routine Flash();
    void SetEmission(const platform::Color& c);
    platform::Color Blend(float i) const;
    bool collected_ = false;
    std::vector<std::vector<platform::Color>> restEmission_;  // per renderer, per material
};
