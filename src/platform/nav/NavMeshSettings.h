#pragma once
#include <string>

#include "platform/core/FieldVisitor.h"

namespace platform {

// How walkable cells are grouped into regions before polygons are made. Watershed gives the
// best polygons on big tiles but is the slowest, Monotone is fast with long thin polygons,
// Layers is nearly as fast with good polygons on small tiles (the default).
enum class NavPartition { Watershed = 0, Monotone = 1, Layers = 2 };

// Everything the baker and the crowd need, loaded from a configuration asset
// (config/NavMesh.json). Distances are metres, angles degrees.
struct NavMeshSettings {
    float cellSize = 0.25f;    // horizontal voxel size
    float cellHeight = 0.2f;   // vertical voxel size
    float agentRadius = 0.5f;  // the mesh keeps this far from walls
    float agentHeight = 2.0f;  // minimum clearance under ceilings
    float maxClimb = 0.4f;     // steps an agent walks up
    float maxSlope = 45.0f;
    int tileSize = 64;  // cells per tile side; 0 bakes one tile
    NavPartition partition = NavPartition::Layers;
    float regionMinSize = 8;     // cells (squared side) below which islands are dropped
    float regionMergeSize = 20;  // regions smaller than this merge into neighbours
    float edgeMaxLength = 12;    // metres
    float edgeMaxError = 1.3f;   // cells
    int vertsPerPoly = 6;
    float detailSampleDistance = 6;  // cells
    float detailSampleMaxError = 1;  // cell heights
    int buildThreads = 0;            // tiles baked in parallel; 0 uses the machine's cores
    int crowdMaxAgents = 512;
    float crowdMaxAgentRadius = 2.0f;
    int queryMaxNodes = 2048;
    Vector3 placementExtents{4, 4, 4};  // half box searched when an agent joins or is warped

    void Fields(FieldVisitor& v) {
        v("cellSize", cellSize);
        v("cellHeight", cellHeight);
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("maxClimb", maxClimb);
        v("maxSlope", maxSlope);
        v("tileSize", tileSize);
        v("partition", partition);
        v("regionMinSize", regionMinSize);
        v("regionMergeSize", regionMergeSize);
        v("edgeMaxLength", edgeMaxLength);
        v("edgeMaxError", edgeMaxError);
        v("vertsPerPoly", vertsPerPoly);
        v("detailSampleDistance", detailSampleDistance);
        v("detailSampleMaxError", detailSampleMaxError);
        v("buildThreads", buildThreads);
        v("crowdMaxAgents", crowdMaxAgents);
        v("crowdMaxAgentRadius", crowdMaxAgentRadius);
        v("queryMaxNodes", queryMaxNodes);
        v("placementExtents", placementExtents);
    }

    // Reads and checks a configuration asset; throws AssetError naming the bad field.
    static NavMeshSettings Load(const std::string& assetPath);
    // Empty when every value is usable, else "/field: what is wrong".
    std::string Problem() const;
    // The values that shape a baked mesh, as text: part of the cache key.
    std::string BakeFingerprint() const;
};

}  // namespace platform

ZINTRA_ENUM(platform::NavPartition, {"Watershed", 0}, {"Monotone", 1}, {"Layers", 2});
