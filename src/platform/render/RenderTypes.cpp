/*
 * Hands each of the renderer's component types to the TypeRegistry in one call, which has to
 * happen before a scene or template that names one of them is loaded.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraConfiner.h"
#include "platform/render/CameraRig.h"
#include "platform/render/DemoVideoPlayer.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace platform {

// A new component needs its include above and its own line here; defining the class alone does not
// make it known to the registry through this function.
void RegisterRenderTypes() {
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<DemoVideoPlayer>();
    TypeRegistry::Register<CameraRig>();
    TypeRegistry::Register<CameraConfiner>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<RenderSettings>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<TextMesh>();
    TypeRegistry::Register<LineRenderer>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<Minimap>();
    TypeRegistry::Register<MinimapMarker>();
}

}  // namespace platform
