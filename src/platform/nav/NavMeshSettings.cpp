/*
 * Loads navigation settings, checks their ranges and writes the values that shape a bake as text.
 * Problem gives the first bad value as a path and a reason, or an empty string when all pass. Load
 * splits that text into an AssetError, while the mesh builder logs it whole.
 */
#include "platform/nav/NavMeshSettings.h"

#include <sstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"

namespace platform {

NavMeshSettings NavMeshSettings::Load(const std::string& assetPath) {
    NavMeshSettings settings;
    detail::RecordAccessImpl<NavMeshSettings> access(settings);
    AssetDatabase::ReadRecord(assetPath, access);
    const std::string problem = settings.Problem();
    if (!problem.empty()) {
        const auto colon = problem.find(':');
        // "/cellSize: must be greater than 0" splits into "/cellSize" and the reason. The + 2
        // skips the colon and the space, so each message must keep that form.
        throw AssetError(assetPath, problem.substr(0, colon), problem.substr(colon + 2));
    }
    return settings;
}

namespace {
// Keeps the first problem found; later checks leave it alone, so the order of calls decides which
// one is reported.
struct Check {
    std::string problem;
    void Positive(const char* name, float value) {
        // Written as a negated comparison so that NaN fails too, which value <= 0 would let
        // through.
        if (problem.empty() && !(value > 0)) problem = std::string("/") + name + ": must be greater than 0";
    }
    void Range(const char* name, float value, float lo, float hi) {
        // Both ends are allowed, and NaN fails here as well.
        if (problem.empty() && !(value >= lo && value <= hi))
            problem = std::string("/") + name + ": must be between " + Text(lo) + " and " + Text(hi);
    }
    // A stream drops trailing zeros: 100 prints as "100", where std::to_string would give
    // "100.000000".
    static std::string Text(float f) {
        std::ostringstream out;
        out << f;
        return out.str();
    }
};
}  // namespace

std::string NavMeshSettings::Problem() const {
    Check c;
    c.Positive("cellSize", cellSize);
    c.Positive("cellHeight", cellHeight);
    c.Range("agentRadius", agentRadius, 0, 100);
    c.Positive("agentHeight", agentHeight);
    c.Range("maxClimb", maxClimb, 0, 100);
    c.Range("maxSlope", maxSlope, 0, 90);
    // 0 is valid and means one tile over the whole zone.
    c.Range("tileSize", static_cast<float>(tileSize), 0, 4096);
    c.Range("regionMinSize", regionMinSize, 0, 1e6f);
    c.Range("regionMergeSize", regionMergeSize, 0, 1e6f);
    c.Range("edgeMaxLength", edgeMaxLength, 0, 1e4f);
    c.Range("edgeMaxError", edgeMaxError, 0, 100);
    // Detour polygons hold at most 6 vertices.
    c.Range("vertsPerPoly", static_cast<float>(vertsPerPoly), 3, 6);
    // Below one cell Recast's detail pass does not terminate (recastnavigation issue 650).
    c.Range("detailSampleDistance", detailSampleDistance, 1, 1e4f);
    c.Range("detailSampleMaxError", detailSampleMaxError, 0, 1e4f);
    c.Range("buildThreads", static_cast<float>(buildThreads), 0, 256);
    c.Range("crowdMaxAgents", static_cast<float>(crowdMaxAgents), 1, 65536);
    c.Positive("crowdMaxAgentRadius", crowdMaxAgentRadius);
    c.Range("queryMaxNodes", static_cast<float>(queryMaxNodes), 16, 65535);
    c.Positive("placementExtents", placementExtents.x);
    c.Positive("placementExtents", placementExtents.y);
    c.Positive("placementExtents", placementExtents.z);
    return c.problem;
}

// Thread count, crowd, query and placement settings are left out, so changing them leaves the
// fingerprint the same. A new setting that alters the baked mesh must be added here. The commas
// keep neighbouring numbers apart: 1 then 12 differs from 11 then 2.
std::string NavMeshSettings::BakeFingerprint() const {
    std::ostringstream out;
    out << cellSize << ',' << cellHeight << ',' << agentRadius << ',' << agentHeight << ',' << maxClimb << ','
        << maxSlope << ',' << tileSize << ',' << static_cast<int>(partition) << ',' << regionMinSize << ','
        << regionMergeSize << ',' << edgeMaxLength << ',' << edgeMaxError << ',' << vertsPerPoly << ','
        << detailSampleDistance << ',' << detailSampleMaxError;
    return out.str();
}

}  // namespace platform
