/*
 * Flashes the meshes on a hit. Start records the emission each material has at rest,
 * ChangeMaterialColor starts a coroutine, and that coroutine writes a fading colour every frame
 * through SetEmission, which uses the recorded values as a lower limit.
 */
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
    v("peakHold", peakHold);
}

void DamageFX::Start() {
    if (meshRenderers.empty())
        for (auto* r : GetComponentsInChildren<platform::MeshRenderer>(true)) meshRenderers.emplace_back(r);
    for (auto& renderer : meshRenderers) {
        // An entry is added even for an empty reference, so that indexes here keep matching
        // meshRenderers.
        auto& rest = restEmission_.emplace_back();
        if (renderer)
            for (const auto& material : renderer->materials) rest.push_back(material.emission);
    }
    collected_ = true;
}

void DamageFX::ChangeMaterialColor() {
    if (isActiveAndEnabled()) StartRoutine(Flash());
}

platform::Routine DamageFX::Flash() {
    float i = 0;
    while (true) {
        // The colour is written before the exit test, so the pass that ends the flash still
        // applies the final blend at 1 and no partial flash remains.
        SetEmission(Blend(std::min(i, 1.0f)));
        if (i > 1) co_return;
        co_await platform::NextFrame{};
        i += platform::Time::deltaTime / kFlashTime;
    }
}

platform::Color DamageFX::Blend(float i) const {
    // With a peakHold of 0.2, an i of 0.1 is still fully white, 0.6 is halfway and 1 is black. The
    // test against 1 keeps the divisor above zero.
    const float t = peakHold < 1 ? std::max(0.0f, (i - peakHold) / (1 - peakHold)) : 0.0f;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(white.r, black.r), mix(white.g, black.g), mix(white.b, black.b), mix(white.a, black.a)};
}

void DamageFX::SetEmission(const platform::Color& c) {
    for (std::size_t r = 0; r < meshRenderers.size(); ++r) {
        auto& renderer = meshRenderers[r];
        if (!renderer) continue;
        for (std::size_t m = 0; m < renderer->materials.size(); ++m) {
            // A material or renderer added after Start has no recorded glow and falls back to
            // black.
            const bool known = r < restEmission_.size() && m < restEmission_[r].size();
            const platform::Color rest = known ? restEmission_[r][m] : black;
            // The larger value wins per channel: a part glowing green at 0.8 stays at 0.8 when the
            // flash has faded to 0.5.
            renderer->materials[m].SetColor("_EmissionColor", {std::max(c.r, rest.r), std::max(c.g, rest.g),
                                                               std::max(c.b, rest.b), std::max(c.a, rest.a)});
        }
    }
}
