/*
 * Owns a Detour mesh, which it frees on destruction, and adds up the bytes of its tiles.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>

namespace platform {

NavMesh::NavMesh(dtNavMesh* mesh, const Stats& stats, const Vector3& min, const Vector3& max)
    : mesh_(mesh), stats_(stats), min_(min), max_(max) {}

NavMesh::~NavMesh() {
    dtFreeNavMesh(mesh_);
}

std::size_t NavMesh::DataSize() const {
    std::size_t total = 0;
    // The const pointer selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh* mesh = mesh_;
    // getMaxTiles counts slots, and an unused slot has no header.
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) total += tile->dataSize;
    return total;
}

}  // namespace platform
