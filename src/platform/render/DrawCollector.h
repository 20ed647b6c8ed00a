#pragma once
#include "platform/render/DrawList.h"

namespace platform {

class Component;
class RenderSystem;

// Turns the registered renderers into culled draw instances for one view: meshes (one instance
// per model part), then the camera-facing quads of sprites, text, lines and particles.
class DrawCollector {
public:
    DrawCollector(RenderSystem& system, DrawList& out) : system_(system), out_(out) {}
    void Meshes(bool castersOnly);
    void Sprites();
    void Texts();
    void Lines();
    void Particles();

private:
    bool InView(const Component& c) const;
    Matrix4 Facing(const Vector3& position, const Vector3& scale) const;

    RenderSystem& system_;
    DrawList& out_;
};

}  // namespace platform
