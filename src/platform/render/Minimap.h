#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderView.h"
#include "platform/render/RuntimeState.h"

namespace platform {

class MinimapMarker;
class RenderTexture;

// A top-down picture of a world rectangle (a zone), taken once per Capture into a render texture,
// and what the UI needs to draw the map: the rectangle, a mapping of world points onto it, the
// player (`target`) and the active markers. Minimap coordinates are 0..1: x along world +X,
// y along world +Z; the texture's v runs the same way (v = 0 at the rectangle's -Z edge).
class Minimap : public Component {
    ZINTRA_COMPONENT(Minimap)
public:
    Ref<Transform> target;
    int resolution = 512;       // pixels of the longer side
    float captureHeight = 100;  // camera height above the centre
    int cullingMask = -1;
    Color backgroundColor{0, 0, 0, 0};
    Ref<Transform> captureRoot;  // when set, the picture holds only what lies under it (the zone)

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes the picture of the rectangle `size` (x by z) around `center`, at the next frame's render.
    void Capture(const Vector3& center, const Vector2& size);
    RenderTexture* texture() const { return state_->texture.get(); }
    std::shared_ptr<RenderTexture> sharedTexture() const { return state_->texture; }
    Vector3 center() const { return state_->center; }
    Vector2 size() const { return state_->size; }
    bool captured() const { return state_->captured; }

    Vector2 WorldToMinimap(const Vector3& world) const;
    std::vector<MinimapMarker*> markers() const;
    std::vector<MinimapMarker*> markers(std::string_view kind) const;

    // The render system's side: draws a pending capture.
    bool capturePending() const { return state_->pending; }
    void RenderCapture();
    // The straight-down orthographic view of the last Capture's rectangle.
    RenderView CaptureView() const;

private:
    struct State {
        std::shared_ptr<RenderTexture> texture;
        Vector3 center{0, 0, 0};
        Vector2 size{1, 1};
        bool pending = false;
        bool captured = false;
    };
    RuntimeState<State> state_;
};

}  // namespace platform
