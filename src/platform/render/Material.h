#pragma once
#include <string>
#include <string_view>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace platform {

enum class RenderMode { Opaque, Transparent };

// How a surface looks. A plain record: every renderer holds its own copy, so a hit flash on one
// object never tints the others made from the same template.
struct Material {
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};  // added to the lit colour; "_EmissionColor"
    RenderMode renderMode = RenderMode::Opaque;
    std::string texture;  // PNG asset path ("textures/Ground.png"); empty: plain colour
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    // The edge cue that keeps a figure readable on any ground: a dark band along the silhouette
    // (the share of the turn from facing the eye to grazing it; 0 draws none) and inside it a rim
    // light added at grazing angles (rgb scaled by alpha, falling off with `rimPower`). Lit
    // surfaces only; both cost a few operations per pixel and nothing where they are off.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color rimColor{1, 1, 1, 0};
    float rimPower = 3;

    // Named colours: "_Color" and "_EmissionColor". An unknown name is logged once and ignored.
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;

    void Fields(FieldVisitor& v) {
        v("color", color);
        v("emission", emission);
        v("renderMode", renderMode);
        v("texture", texture);
        v("mainTextureOffset", mainTextureOffset);
        v("mainTextureScale", mainTextureScale);
        v("outlineColor", outlineColor);
        v("outlineWidth", outlineWidth);
        v("rimColor", rimColor);
        v("rimPower", rimPower);
    }
};

}  // namespace platform

ZINTRA_ENUM(platform::RenderMode, {"Opaque", 0}, {"Transparent", 1});
