#pragma once

namespace platform {

// Registers the renderer's components (MeshRenderer, Camera, CameraRig, CameraConfiner, Light,
// RenderSettings, SpriteRenderer, TextMesh, LineRenderer, ParticleSystem, Minimap, MinimapMarker)
// so templates and scenes can create them by name.
void RegisterRenderTypes();

}  // namespace platform
