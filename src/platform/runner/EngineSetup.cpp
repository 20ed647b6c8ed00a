#include "platform/runner/EngineSetup.h"

#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioTypes.h"
#include "platform/bt/BtTypes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavTypes.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/runner/RunOptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/PlayerPrefsFlusher.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterRenderTypes();
    RegisterAnimTypes();
    RegisterBtTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
}

void InstallEngineSystems(World& world, const RunOptions& options, bool hasGl) {
    if (!world.GetSystem<InputSystem>()) world.AddSystem<InputSystem>();
    if (!hasGl)
        Input::State().SetScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    // Pointers reach the widgets right after the devices were read for the frame.
    world.AddSystem<EventSystem>(world);
    world.AddSystem<SceneManager>(world);
    // Colliders join the physics world when they wake, so it exists before any scene loads.
    world.AddSystem<PhysicsWorld>();
    world.AddSystem<NavMeshSystem>(NavMeshSettings::Load("config/NavMesh.json"));
    world.AddSystem<AnimatorSystem>();
    // Render hooks run in the order systems were added: the 3D view first, the UI over it.
    world.AddSystem<RenderSystem>(hasGl);
    world.AddSystem<UiRenderer>(world, hasGl ? UiRenderer::Mode::Gl : UiRenderer::Mode::Headless);
    // Positional sounds follow the listener, which the camera rig moved in AfterLateUpdate.
    world.AddSystem<AudioManager>(AudioManager::CreateBackend(options.headless));
    // A save that met another program's lock is written on a later frame instead of stalling this one.
    world.AddSystem<PlayerPrefsFlusher>();
}

}  // namespace platform
