/*
 * Runs the Recast pipeline for one tile: triangles become voxels, voxels become regions, contours
 * and polygons, and Detour packs these into the tile's data. Each stage reads what earlier ones
 * made, so the order is fixed, and a stage that fails or leaves nothing to work on ends the build
 * with an empty result. Intermediate results free themselves through RcPtr, while the packed data
 * passes to the caller. The triangle and area buffers are members reused between calls, so one
 * builder must not build two tiles at once.
 */
#include "platform/nav/NavTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Log.h"

namespace platform {

namespace {
// A default dtQueryFilter passes a polygon only if it has some flag set, so 0 hides it from
// queries.
constexpr unsigned short kWalkFlag = 1;

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using RcPtr = std::unique_ptr<T, RecastFree>;

// Converts metres to cells, rounding against the agent: with 0.25 cells a radius of 0.6 is 2.4 and
// becomes 3, while with 0.2 cell height a climb of 0.5 is 2.5 and becomes 2.
rcConfig MakeConfig(const NavMeshSettings& s, int border) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = border;
    // A distance below 0.9 turns height sampling off; 6 cells of 0.25 give a sample spacing of 1.5
    // m.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    return cfg;
}

bool Partition(rcContext& ctx, rcCompactHeightfield& chf, const rcConfig& cfg, NavPartition partition) {
    switch (partition) {
        case NavPartition::Monotone:
            return rcBuildRegionsMonotone(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
        case NavPartition::Layers:
            // Layers takes no merge area, so regionMergeSize has no effect here.
            return rcBuildLayerRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea);
        case NavPartition::Watershed:
            break;
    }
    // Watershed needs the distance field first; a value outside the enum lands here too.
    return rcBuildDistanceField(&ctx, chf) &&
           rcBuildRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
}
}  // namespace

NavTileData NavTileBuilder::Build(int tileX, int tileY, const Vector3& min, const Vector3& max, int border) {
    rcConfig cfg = MakeConfig(settings_, border);
    // Five border cells of 0.25 widen the tile by 1.25 m on each side in x and z, so 64 cells
    // become 74. Walls just outside then count in the erosion near the tile's edge.
    const float pad = static_cast<float>(border) * cfg.cs;
    const Vector3 lo = min - Vector3(pad, 0, pad), hi = max + Vector3(pad, 0, pad);
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] = lo[i];
        cfg.bmax[i] = hi[i];
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    geometry_.TrianglesIn(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2], tris_);
    if (tris_.empty()) return {};
    const int triCount = static_cast<int>(tris_.size() / 3);
    const int vertCount = static_cast<int>(geometry_.verts.size() / 3);
    rcContext ctx(false);

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Log::Error("NavTileBuilder : out of memory for a ", cfg.width, " x ", cfg.height, " heightfield");
        return {};
    }
    // Marking writes only walkable triangles, so areas left from the previous tile must be zeroed.
    areas_.assign(triCount, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry_.verts.data(), vertCount, tris_.data(),
                            triCount, areas_.data());
    if (!rcRasterizeTriangles(&ctx, geometry_.verts.data(), vertCount, tris_.data(), areas_.data(), triCount,
                              *solid, cfg.walkableClimb))
        return {};
    // The ledge filter runs after the low obstacle one, which could otherwise mark ledge spans
    // walkable again.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
    // The compact field has its own copy, so the voxels are freed before the next stages allocate.
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    if (!Partition(ctx, *chf, cfg, settings_.partition)) {
        Log::Error("NavTileBuilder : could not build regions of tile ", tileX, ",", tileY);
        return {};
    }
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) || cset->nconts == 0)
        return {};
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        Log::Error("NavTileBuilder : could not build the polygons of tile ", tileX, ",", tileY);
        return {};
    }
    if (pmesh->npolys == 0) return {};
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_NULL_AREA ? 0 : kWalkFlag;
    // Recast rounds the top of every span up to the next cell, which lifts a flat floor by one
    // cell height; lowering the mesh by that cell puts feet on the floors zones are made of.
    pmesh->bmin[1] -= cfg.ch;
    pmesh->bmax[1] -= cfg.ch;
    // Polygon vertices are cell counts from bmin and moved with it; detail vertices are world
    // positions and are shifted one by one.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    // params only borrows these arrays, so pmesh and dmesh must live until dtCreateNavMeshData
    // returns.
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.maxClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    NavTileData out;
    // One cause of refusal is 65535 or more vertices, which the logged count shows.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        Log::Error("NavTileBuilder : Detour rejected tile ", tileX, ",", tileY, " (", pmesh->nverts,
                   " vertices)");
        return {};
    }
    out.polygons = pmesh->npolys;
    return out;
}

}  // namespace platform
