#pragma once
// Internal to the baker: one Recast pass (voxels, regions, contours, polygons, detail) over the
// part of the geometry that reaches one tile, giving that tile's Detour data.
#include <vector>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshSettings.h"

namespace platform {

struct NavTileData {
    unsigned char* data = nullptr;  // allocated with dtAlloc; the mesh frees it once added
    int size = 0;
    int polygons = 0;
};

class NavTileBuilder {
public:
    NavTileBuilder(const NavGeometry& geometry, const NavMeshSettings& settings)
        : geometry_(geometry), settings_(settings) {}

    // `min`/`max` bound the tile without its border; `border` is in cells (0 for a lone tile).
    // An empty result means nothing walkable is in the tile (or Recast failed, which is logged).
    NavTileData Build(int tileX, int tileY, const Vector3& min, const Vector3& max, int border);

private:
    const NavGeometry& geometry_;
    const NavMeshSettings& settings_;
    std::vector<int> tris_;
    std::vector<unsigned char> areas_;
};

}  // namespace platform
