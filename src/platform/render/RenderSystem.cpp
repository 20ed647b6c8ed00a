/*
 * Turns the enabled render components of a world into pictures once per frame. Components sit in
 * per-type lists in the order they were enabled, and the update hooks step particles and camera
 * rigs from those lists before anything is drawn. Render first serves pending minimap captures,
 * then takes the cameras in depth order: each one's view is collected into a shared draw list and
 * handed to the GL renderer. Below full render scale, the window's cameras share an intermediate
 * texture that is presented at the end.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Minimap.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"

namespace platform {

// Without a context gl_ stays null, which Render and RenderToTexture check before drawing;
// collecting and lighting do not use it.
RenderSystem::RenderSystem(bool hasGlContext) {
    if (hasGlContext) gl_ = std::make_unique<GlRenderer>(*this);
}

// Defined here because the header only forward-declares GlRenderer and RenderTexture, and
// unique_ptr needs the complete types to delete them.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Of(const Component& c) {
    World* world = c.gameObject() ? c.gameObject()->world() : nullptr;
    return world ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::AfterUpdate() {
    // A copy: a particle system may be disabled by game code reacting to nothing here, but
    // simulation must never walk a list that changes under it.
    const std::vector<ParticleSystem*> systems = All<ParticleSystem>();
    for (ParticleSystem* ps : systems) ps->Simulate(Time::deltaTime);
}

void RenderSystem::AfterLateUpdate() {
    const std::vector<CameraRig*> rigs = All<CameraRig>();
    for (CameraRig* rig : rigs) rig->Advance(Time::deltaTime);
}

// With several tagged cameras the one enabled first wins; depth plays no part.
Camera* RenderSystem::mainCamera() const {
    for (Camera* c : All<Camera>())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Starts from the FrameLighting defaults, overlays the first Light, then the first RenderSettings,
// and finally caps the result by the quality level. Shadows need the consent of every stage, while
// resolution and distance take the smaller value: settings of 2048 texels and 40 m become 1024 and
// 30 m at Medium.
FrameLighting RenderSystem::Lighting() const {
    FrameLighting l;
    const auto& lights = All<Light>();
    const RenderSettings* settings = All<RenderSettings>().empty() ? nullptr : All<RenderSettings>().front();
    if (!lights.empty()) {
        const Light* light = lights.front();
        l.lightDirection = glm::normalize(light->transform()->forward());
        l.lightColor = light->color;
        l.lightIntensity = light->intensity;
        l.shadows = light->shadows;
    }
    if (settings) {
        l.ambient = settings->ambientLight;
        // -1 stands for no fog, since the enum's own values start at 0 (Linear).
        l.fogMode = settings->fog ? static_cast<int>(settings->fogMode) : -1;
        l.fogColor = settings->fogColor;
        l.fogDensity = settings->fogDensity;
        l.fogStart = settings->fogStartDistance;
        l.fogEnd = settings->fogEndDistance;
        l.shadows = l.shadows && settings->shadows;
        l.shadowDistance = settings->shadowDistance;
        l.shadowStrength = settings->shadowStrength;
        l.shadowResolution = settings->shadowResolution;
    }
    const ShadowLimits limits = RenderQuality::Limits(RenderQuality::level);
    l.shadows = l.shadows && limits.shadows;
    l.shadowResolution = std::min(l.shadowResolution, limits.maxResolution);
    l.shadowDistance = std::min(l.shadowDistance, limits.maxDistance);
    return l;
}

FrameLighting RenderSystem::LightingFor(const RenderView& view) const {
    FrameLighting l = Lighting();
    if (!view.fog) l.fogMode = -1;
    return l;
}

void RenderSystem::Collect(const RenderView& view, DrawList& out) {
    out.Begin(view);
    DrawCollector collect(*this, out);
    collect.Meshes(false);
    collect.Sprites();
    collect.Texts();
    collect.Lines();
    collect.Particles();
    out.Finish();
}

// Only meshes are collected, so sprites, texts, lines and particles cast no shadows.
void RenderSystem::CollectCasters(const RenderView& light, const RenderView& receiver, const Vector3& sweep,
                                  DrawList& out) {
    out.Begin(light);
    out.OnlyShadowingInto(receiver, sweep);
    DrawCollector(*this, out).Meshes(true);
    out.Finish();
}

// Slot 0 is taken by the empty path the table starts with, so the first real asset gets index 1.
// Entries are never removed here, so an index handed out stays valid.
int RenderSystem::TextureIndex(const std::string& assetPath) {
    if (assetPath.empty()) return 0;
    // The size is read before the push, so a new path's index is exactly the position it is then
    // stored at.
    auto [it, added] = textureIndex_.try_emplace(assetPath, static_cast<int>(texturePaths_.size()));
    if (added) texturePaths_.push_back(assetPath);
    return it->second;
}

void RenderSystem::Render() {
    stats_ = {};
    if (!gl_) return;
    const std::vector<Minimap*> maps = All<Minimap>();
    for (Minimap* map : maps)
        if (map->capturePending()) map->RenderCapture();
    std::vector<Camera*> cameras = All<Camera>();
    // The sort works on a copy and is stable: cameras of equal depth draw in the order they were
    // enabled, and the registration list keeps its order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    RenderTexture* scene = SceneTarget(cameras);
    const Vector2 window = drawableSize_;
    // Cameras that draw into the window lay out their rectangles over the smaller view.
    if (scene) drawableSize_ = {scene->width(), scene->height()};
    for (Camera* camera : cameras) DrawCamera(*camera, scene);
    // Must be put back before the next frame, or the reduced size would be taken for the window's
    // and scaled down again.
    drawableSize_ = window;
    if (scene) gl_->Present(*scene, static_cast<int>(window.x), static_cast<int>(window.y));
}

// A 1280 x 720 window at scale 0.75 gets a 960 x 540 texture, which is kept between frames until
// the size changes. When it is not needed it is freed, and if it cannot be created the cameras
// fall back to drawing straight into the window.
RenderTexture* RenderSystem::SceneTarget(const std::vector<Camera*>& cameras) {
    const bool drawsWindow = std::any_of(cameras.begin(), cameras.end(),
                                         [](const Camera* c) { return c->targetTexture == nullptr; });
    const RenderQuality::Size full{static_cast<int>(drawableSize_.x), static_cast<int>(drawableSize_.y)};
    const RenderQuality::Size size =
        RenderQuality::ScaledSize(full.width, full.height, RenderQuality::renderScale);
    if (!drawsWindow || size == full) {
        sceneTarget_.reset();
        return nullptr;
    }
    if (!sceneTarget_ || sceneTarget_->width() != size.width || sceneTarget_->height() != size.height)
        sceneTarget_ = std::make_unique<RenderTexture>(size.width, size.height);
    if (!sceneTarget_->Create()) {
        sceneTarget_.reset();
        return nullptr;
    }
    // The reused texture still holds the last frame, and cameras may cover only part of it or
    // clear nothing.
    gl_->ClearTarget(*sceneTarget_);
    return sceneTarget_.get();
}

void RenderSystem::DrawCamera(Camera& camera, RenderTexture* scene) {
    const RenderView view = camera.View();
    Collect(view, drawList_);
    const Vector4 r = camera.pixelRect();
    // The last flag depends on the camera alone, so it is also true when a window camera is
    // redirected into the scene texture.
    GlRenderer::Target target{camera.targetTexture ? camera.targetTexture : scene,
                              static_cast<int>(r.x),
                              static_cast<int>(r.y),
                              static_cast<int>(r.z),
                              static_cast<int>(r.w),
                              camera.targetTexture == nullptr};
    // A camera whose own texture cannot be created is skipped and left out of the stats, not drawn
    // elsewhere.
    if (camera.targetTexture && !camera.targetTexture->Create()) return;
    gl_->Draw(drawList_, target, camera.clearFlags == CameraClearFlags::SolidColor,
              camera.clearFlags != CameraClearFlags::Nothing, camera.backgroundColor);
    ++stats_.views;
    stats_.batches += static_cast<int>(drawList_.batches().size());
    stats_.instances += static_cast<int>(drawList_.instances().size());
}

// Overwrites the same drawList_ the cameras use, so it must not run between a camera's Collect and
// its Draw. These draws are not counted in stats_.
void RenderSystem::RenderToTexture(const RenderView& view, RenderTexture& texture, const Color& background) {
    if (!gl_ || !texture.Create()) return;
    Collect(view, drawList_);
    gl_->Draw(drawList_, {&texture, 0, 0, texture.width(), texture.height(), false}, true, true, background);
}

}  // namespace platform
