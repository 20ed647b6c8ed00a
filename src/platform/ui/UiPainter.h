#pragma once
#include <span>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Texture;

// Where widgets draw to, in screen pixels. The renderer's painter writes Dear ImGui draw lists;
// tests use a recording one. Widgets never see the drawing library.
class UiPainter {
public:
    virtual ~UiPainter() = default;
    // Clips what follows to a screen rectangle (null: no clipping).
    virtual void SetClip(const UiRect* screenClip) = 0;
    // A polygon drawn as a fan of triangles around its first point (so star-shaped outlines such as
    // radial fills work). `uvs` has one entry per point; a null texture paints plain colour.
    virtual void Fan(std::span<const Vector2> points, std::span<const Vector2> uvs, const Color& color,
                     const Texture* texture) = 0;
    // One run of text; `topLeft` is the upper-left corner of its line box.
    virtual void Text(Vector2 topLeft, float size, bool bold, const Color& color, std::string_view text) = 0;
};

}  // namespace platform
