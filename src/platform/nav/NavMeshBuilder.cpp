/*
 * Bakes sources into a Detour mesh: it checks the settings, builds triangles, lays a grid over
 * their XZ bounds, bakes the tiles on several threads and adds them to the mesh on the calling
 * thread. Workers share the geometry and settings read-only and draw tile numbers from one atomic
 * counter, so they need no lock. A tile's buffer belongs to this code until addTile succeeds, and
 * to the mesh from then on.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/Log.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavTileBuilder.h"

namespace platform {

namespace {
struct TileGrid {
    int columns = 1, rows = 1;
    float tileWorld = 0;  // metres per tile side (0: one tile)
};

TileGrid MakeGrid(const NavGeometry& geometry, const NavMeshSettings& s) {
    TileGrid grid;
    if (s.tileSize <= 0) return grid;
    grid.tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const Vector3 size = geometry.max - geometry.min;
    // Rounding up covers the remainder: 128 cells of 0.25 m make a 32 m tile, so 70 m needs 3
    // columns, the last reaching past the geometry. The minimum of 1 keeps a zero extent from
    // giving no tiles.
    grid.columns = std::max(1, static_cast<int>(std::ceil(size.x / grid.tileWorld)));
    grid.rows = std::max(1, static_cast<int>(std::ceil(size.z / grid.tileWorld)));
    return grid;
}

// The smallest number of bits that can number v tiles: 1 gives 0, 5 gives 3 and 8 gives 3.
int Log2Ceil(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

// Tiles in parallel: each worker owns its Recast buffers; the results land in their own slot.
std::vector<NavTileData> BakeTiles(const NavGeometry& geometry, const NavMeshSettings& s,
                                   const TileGrid& grid) {
    const int count = grid.columns * grid.rows;
    std::vector<NavTileData> tiles(count);
    // Extra cells around a tile let it see its neighbours' geometry, so that shrinking by the
    // agent radius matches across the seam. Radius 0.5 with cells of 0.2 gives 3 + 3 = 6; a single
    // tile has no seams and needs none.
    const int border = grid.tileWorld > 0 ? static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3 : 0;
    std::atomic<int> next{0};
    auto work = [&] {
        NavTileBuilder builder(geometry, s);
        // The atomic increment gives each index to one worker, and tiles already has its full
        // size, so writes to separate slots do not clash.
        for (int i = next++; i < count; i = next++) {
            // Row by row, with y counting along Z: in a grid of 3 columns, tile 7 is x 1, y 2.
            const int x = i % grid.columns, y = i / grid.columns;
            Vector3 min = geometry.min, max = geometry.max;
            if (grid.tileWorld > 0) {
                min.x += static_cast<float>(x) * grid.tileWorld;
                min.z += static_cast<float>(y) * grid.tileWorld;
                max.x = min.x + grid.tileWorld;
                max.z = min.z + grid.tileWorld;
            }
            tiles[i] = builder.Build(x, y, min, max, border);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads = std::min(count, s.buildThreads > 0 ? s.buildThreads : static_cast<int>(cores));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (int t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    for (auto& w : workers) w.join();
    return tiles;
}
}  // namespace

std::shared_ptr<NavMesh> NavMeshBuilder::Build(const NavSourceList& sources) const {
    const auto start = std::chrono::steady_clock::now();
    if (const std::string problem = settings_.Problem(); !problem.empty()) {
        Log::Error("NavMeshBuilder : bad settings ", problem);
        return nullptr;
    }
    const NavGeometry geometry = NavGeometry::FromSources(sources);
    if (geometry.empty()) {
        Log::Warn("NavMeshBuilder : no geometry to bake");
        return nullptr;
    }
    const TileGrid grid = MakeGrid(geometry, settings_);
    const int tileBits = Log2Ceil(static_cast<unsigned>(grid.columns * grid.rows));
    // Tile and polygon numbers share 22 bits of a polygon reference. 100 tiles take 7 bits,
    // leaving 15 for 32768 polygons per tile; the limit of 14 still leaves 256. Checking here
    // avoids baking a grid that cannot be numbered.
    if (tileBits > 14) {
        Log::Error("NavMeshBuilder : ", grid.columns * grid.rows, " tiles are too many; raise tileSize");
        return nullptr;
    }
    std::vector<NavTileData> tiles = BakeTiles(geometry, settings_, grid);

    dtNavMeshParams params{};
    params.orig[0] = geometry.min.x;
    params.orig[1] = geometry.min.y;
    params.orig[2] = geometry.min.z;
    const Vector3 size = geometry.max - geometry.min;
    // A single tile has tileWorld 0, so the geometry's own size is used.
    params.tileWidth = grid.tileWorld > 0 ? grid.tileWorld : size.x;
    params.tileHeight = grid.tileWorld > 0 ? grid.tileWorld : size.z;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    dtNavMesh* mesh = dtAllocNavMesh();
    NavMesh::Stats stats;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        Log::Error("NavMeshBuilder : could not create the Detour mesh");
        dtFreeNavMesh(mesh);
        // No tile has been handed over yet, so every buffer is still freed here.
        for (auto& t : tiles) dtFree(t.data);
        return nullptr;
    }
    for (NavTileData& t : tiles) {
        if (!t.data) continue;
        // DT_TILE_FREE_DATA makes the mesh free the buffer along with the tile; after a refusal it
        // is still ours to free.
        if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            Log::Error("NavMeshBuilder : Detour refused a tile");
            dtFree(t.data);
            continue;
        }
        ++stats.tiles;
        stats.polygons += t.polygons;
    }
    stats.bakeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (stats.tiles == 0) {
        Log::Warn("NavMeshBuilder : nothing walkable in ", sources.size(), " sources");
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return std::make_shared<NavMesh>(mesh, stats, geometry.min, geometry.max);
}

}  // namespace platform
