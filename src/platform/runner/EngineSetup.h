#pragma once

namespace platform {

class World;
struct RunOptions;

// The engine's own component types, registered once before any template or scene is read.
void RegisterEngineTypes();

// Adds the engine's services to a world, in frame order: devices first, then scenes, simulation,
// rendering, UI and sound. `hasGl` says whether a window with a GL context exists.
void InstallEngineSystems(World& world, const RunOptions& options, bool hasGl);

}  // namespace platform
