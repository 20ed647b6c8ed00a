#include "enemies/DamageFX.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

void DamageFX::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("meshRenderers", meshRenderers);
    v("white", white);
    v("black", black);
}

void DamageFX::Start() {
    if (meshRenderers.empty())
        for (auto* r : GetComponentsInChildren<platform::MeshRenderer>(true)) meshRenderers.emplace_back(r);
    collected_ = true;
}

void DamageFX::ChangeMaterialColor() {
    if (isActiveAndEnabled()) StartRoutine(Flash());
}

platform::Routine DamageFX::Flash() {
    float i = 0;
    while (true) {
        SetEmission(Blend(std::min(i, 1.0f)));
        if (i > 1) co_return;
        co_await platform::NextFrame{};
        i += platform::Time::deltaTime / kFlashTime;
    }
}

platform::Color DamageFX::Blend(float t) const {
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(white.r, black.r), mix(white.g, black.g), mix(white.b, black.b), mix(white.a, black.a)};
}

void DamageFX::SetEmission(const platform::Color& c) {
    for (auto& renderer : meshRenderers) {
        if (!renderer) continue;
        for (auto& material : renderer->materials) material.SetColor("_EmissionColor", c);
    }
}
