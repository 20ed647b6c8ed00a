#pragma once
#include <memory>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavSource.h"

namespace platform {

// Bakes world-space sources into a Detour mesh with Recast. Large zones are cut into square
// tiles of settings.tileSize cells, baked in parallel, so a bake stays short and a tile's
// memory small; tileSize 0 bakes one tile over the whole zone.
class NavMeshBuilder {
public:
    explicit NavMeshBuilder(const NavMeshSettings& settings) : settings_(settings) {}

    // Null (and a log line) when there is nothing walkable or the settings cannot work.
    std::shared_ptr<NavMesh> Build(const NavSourceList& sources) const;

private:
    NavMeshSettings settings_;
};

}  // namespace platform
