#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/WorldSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameLighting.h"

namespace platform {

class Camera;
class CameraRig;
class Component;
class GlRenderer;
class Light;
class LineRenderer;
class MeshRenderer;
class Minimap;
class MinimapMarker;
class ParticleSystem;
class RenderSettings;
class RenderTexture;
class SpriteRenderer;
class TextMesh;

// Draws every enabled camera's view in depth order, each into its target (the window or a
// render texture): opaque batches, then alpha-blended ones from far to near. Also simulates
// particle systems (after Update) and moves camera rigs (after LateUpdate). Without a GL context
// it is a null renderer: components register and run, but nothing is drawn.
class RenderSystem final : public WorldSystem {
public:
    static constexpr Vector2 kDefaultSize{1280, 720};

    explicit RenderSystem(bool hasGlContext);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system of the component's world (null when it has none).
    static RenderSystem* Of(const Component& c);

    bool hasGlContext() const { return gl_ != nullptr; }
    // The window's drawable size in pixels; the runner sets it each frame.
    void SetDrawableSize(int width, int height) { drawableSize_ = {width, height}; }
    Vector2 drawableSize() const { return drawableSize_; }

    void AfterUpdate() override;
    void AfterLateUpdate() override;
    void Render() override;

    template <class T> void Register(T* c) {
        auto& list = std::get<std::vector<T*>>(lists_);
        if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    }
    template <class T> void Unregister(T* c) { std::erase(std::get<std::vector<T*>>(lists_), c); }
    // Enabled components of a kind, in the order they were enabled.
    template <class T> const std::vector<T*>& All() const { return std::get<std::vector<T*>>(lists_); }

    Camera* mainCamera() const;
    // Lighting of the frame from the first Light and RenderSettings.
    FrameLighting Lighting() const;
    // The frame's lighting as one view draws it (no fog when the view turns it off).
    FrameLighting LightingFor(const RenderView& view) const;
    // What `view` would draw (the CPU half of a frame).
    void Collect(const RenderView& view, DrawList& out);
    // The shadow casters a light's view draws: opaque meshes whose shadow, travelling `sweep`
    // (light direction times the light view's depth), can land in what `receiver` sees.
    void CollectCasters(const RenderView& light, const RenderView& receiver, const Vector3& sweep,
                        DrawList& out);
    // Index of a texture asset in this system's table (0: none, plain white).
    int TextureIndex(const std::string& assetPath);
    const std::vector<std::string>& texturePaths() const { return texturePaths_; }

    // Draws `view` into `target` now (GL only; ignored headless). Used by the minimap capture.
    void RenderToTexture(const RenderView& view, RenderTexture& target, const Color& background);

    struct Stats {
        int views = 0;
        int batches = 0;
        int instances = 0;
    };
    const Stats& lastFrameStats() const { return stats_; }

private:
    // The texture the window's cameras draw into at the render scale, or null to draw straight
    // into the window (full scale, or no camera draws there this frame).
    RenderTexture* SceneTarget(const std::vector<Camera*>& cameras);
    void DrawCamera(Camera& camera, RenderTexture* scene);

    std::tuple<std::vector<MeshRenderer*>, std::vector<SpriteRenderer*>, std::vector<TextMesh*>,
               std::vector<LineRenderer*>, std::vector<ParticleSystem*>, std::vector<Camera*>,
               std::vector<CameraRig*>, std::vector<Light*>, std::vector<RenderSettings*>,
               std::vector<Minimap*>, std::vector<MinimapMarker*>>
        lists_;
    std::unique_ptr<GlRenderer> gl_;
    Vector2 drawableSize_ = kDefaultSize;
    std::vector<std::string> texturePaths_{""};
    std::unordered_map<std::string, int> textureIndex_;
    DrawList drawList_;
    std::unique_ptr<RenderTexture> sceneTarget_;
    Stats stats_;
};

}  // namespace platform
