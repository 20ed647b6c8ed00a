#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

class MinimapImage;

// Draws the minimap's active markers over a minimap image (put it on a child stretched over the
// image): each marker's icon in its colour and size at its place in the shown window. A marker
// beyond the window sits on the window's edge, fainter, so it still points the way. An outline
// (the icon drawn larger beneath it) keeps markers apart from the picture's own specks.
class MinimapMarkers final : public Graphic {
    ZINTRA_COMPONENT(MinimapMarkers)
public:
    Ref<MinimapImage> image;
    std::string defaultIcon = "circle";  // for markers without an icon of their own
    float edgeAlpha = 0.55f;             // opacity of a marker held at the edge
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // canvas units around each icon; 0: none

    MinimapMarkers() { raycastTarget = false; }
    MinimapMarkers(const MinimapMarkers&) = default;
    void Fields(FieldVisitor& v) override;
    void Paint(UiPainter& painter, const UiElement& element) override;

private:
    void PaintIcon(UiPainter& painter, const std::string& icon, Vector2 at, float half, const Color& c) const;
};

}  // namespace platform
