#include "platform/ui/MinimapImage.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/Minimap.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

namespace platform {

void MinimapImage::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("minimap", minimap);
    v("center", center);
    v("size", size);
    v("captureOnStart", captureOnStart);
}

void MinimapImage::Start() {
    if (minimap && captureOnStart) minimap->Capture(center, size);
}

void MinimapImage::LateUpdate() {
    auto* image = GetComponent<RawImage>();
    if (!image || !minimap || !minimap->captured()) return;
    image->texture = minimap->sharedTexture();
    // Row 0 of the picture is the rectangle's -Z edge, which belongs at the bottom of the image.
    image->uvRect = {0, 1, 1, -1};
}

}  // namespace platform
