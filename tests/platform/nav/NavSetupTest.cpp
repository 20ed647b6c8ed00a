/*
 * Checks the setup side of navigation: settings read from JSON, an agent made from a template and
 * then copied, the mesh cache, and the bake modes. Asset tests depend on a static asset root,
 * which the fixture points at the test assets and puts back afterwards. Cache tests compare mesh
 * pointers and bake counts to tell a reused mesh from an equal new one, while the bake mode tests
 * call the builder directly and judge the mesh by the length of a path across it.
 */
#include <gtest/gtest.h>

#include "NavTestZone.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/TypeRegistry.h"
#include "platform/nav/NavMeshBuilder.h"

using namespace platform;

namespace {

class NavSetupTest : public zintra_test::NavTest {
protected:
    NavSetupTest() { AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS); }
    // Runs even when an ASSERT ends a test early, so the changed root does not leak into later
    // tests.
    ~NavSetupTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }
};

TEST_F(NavSetupTest, ShippedSettingsLoadAndMatchTheDefaults) {
    // Undoes the fixture's choice of root, because the shipped file lives with the source assets.
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    const NavMeshSettings s = NavMeshSettings::Load("config/NavMesh.json");
    EXPECT_EQ(s.BakeFingerprint(), NavMeshSettings{}.BakeFingerprint());
    EXPECT_EQ(s.crowdMaxAgents, 512);
}

TEST_F(NavSetupTest, SettingsAssetOverridesFields) {
    const NavMeshSettings s = NavMeshSettings::Load("nav/config/Coarse.json");
    EXPECT_FLOAT_EQ(s.cellSize, 0.3f);
    EXPECT_EQ(s.partition, NavPartition::Monotone);
    EXPECT_EQ(s.tileSize, 0);
    EXPECT_EQ(s.crowdMaxAgents, 64);
    EXPECT_FLOAT_EQ(s.agentRadius, 0.5f) << "fields not in the file keep their defaults";
}

TEST_F(NavSetupTest, BadSettingsNameTheFieldAtFault) {
    struct Row {
        const char* file;
        const char* pointer;
    };
    const Row rows[] = {{"ZeroCell.json", "/cellSize"},      {"SteepSlope.json", "/maxSlope"},
                        {"WideFaces.json", "/vertsPerPoly"}, {"UnknownPartition.json", "/partition"},
                        {"TextCell.json", "/cellSize"},      {"NoDetail.json", "/detailSampleDistance"}};
    for (const Row& r : rows) {
        const std::string path = std::string("nav/config/") + r.file;
        try {
            NavMeshSettings::Load(path);
            // Reached when Load returns normally. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << r.file << " loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.jsonPath(), r.pointer) << e.what();
        }
    }
}

TEST_F(NavSetupTest, TemplateAgentKeepsItsFieldsAndJoinsTheCrowd) {
    // The mesh has to exist before the agent does: the test expects the agent to be on it without
    // a frame having run.
    ASSERT_TRUE(BakeZone());
    ASSERT_TRUE(TypeRegistry::Has("NavMeshAgent"));
    GameObject* go = Instantiate(*AssetDatabase::LoadTemplate("nav/templates/Walker.json"), Vector3(3, 0, 3),
                                 Quaternion(1, 0, 0, 0));
    auto* agent = go->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 5);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 180);
    EXPECT_FLOAT_EQ(agent->acceleration, 12);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 1.5f);
    EXPECT_FLOAT_EQ(agent->radius, 0.4f);
    EXPECT_FLOAT_EQ(agent->height, 1.8f);
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_FALSE(agent->autoBraking);
    EXPECT_EQ(agent->obstacleAvoidance, NavAvoidanceQuality::High);
    EXPECT_TRUE(agent->isOnNavMesh());
    // A copy of a live agent is a second crowd member, not a share of the first one's slot.
    GameObject* copy = Instantiate(*go);
    EXPECT_EQ(nav->crowdAgentCount(), 2);
    // The copy walks along x = -3, no closer than 6 m to the original, so crowd avoidance has no
    // reason to push the original. If that one moves, the two share state.
    copy->transform()->SetPosition({-3, 0, -3});
    ASSERT_TRUE(copy->GetComponent<NavMeshAgent>()->SetDestination({-3, 0, 3}));
    RunFor(3);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {3, 0, 3}), 0.05f) << "the original stayed put";
}

// The three bakes in the first world use the same geometry, so the third one shows that a
// different key is enough to get a separate mesh.
TEST_F(NavSetupTest, CacheServesTheSameMeshForTheSameKey) {
    const NavSourceList zone = {NavSource::Slab({0, 0, 0}, {20, 1, 20})};
    ASSERT_TRUE(nav->Bake(zone, "Zone1/A"));
    const auto first = nav->mesh();
    ASSERT_TRUE(nav->Bake(zone, "Zone1/A"));
    EXPECT_EQ(nav->mesh(), first);
    EXPECT_EQ(cache.bakeCount(), 1) << "the second bake was free";
    ASSERT_TRUE(nav->Bake(zone, "Zone1/A+B"));
    EXPECT_NE(nav->mesh(), first) << "other active sub-parts are another mesh";
    EXPECT_EQ(cache.bakeCount(), 2);

    // A second world (a restarted zone) reuses the mesh through the same cache.
    World other;
    // Both systems are given the address of the fixture's cache and the same default settings, so
    // the count stays at 2.
    auto* otherNav = other.AddSystem<NavMeshSystem>(NavMeshSettings{}, &cache);
    ASSERT_TRUE(otherNav->Bake(zone, "Zone1/A"));
    EXPECT_EQ(otherNav->mesh(), first);
    EXPECT_EQ(cache.bakeCount(), 2);
}

TEST_F(NavSetupTest, CacheEvictsTheLeastRecentlyUsedMesh) {
    // With room for two, the use order runs a, then a b, then b a after the lookup, so adding c
    // pushes out b. Without that lookup a would be the oldest and go instead.
    NavMeshCache small(2);
    const NavSourceList zone = {NavSource::Slab({0, 0, 0}, {10, 1, 10})};
    // Builds a new mesh on each call, so an equal pointer later proves that the cached entry
    // itself survived.
    auto bake = [&] { return NavMeshBuilder(NavMeshSettings{}).Build(zone); };
    auto a = small.GetOrBake("a", bake);
    small.GetOrBake("b", bake);
    small.Find("a");
    small.GetOrBake("c", bake);
    EXPECT_EQ(small.Find("a"), a);
    EXPECT_EQ(small.Find("b"), nullptr);
    EXPECT_EQ(small.size(), 2u);
}

struct BakeCase {
    const char* name;
    // Counted in cells along a tile's edge; 0 bakes the whole floor as one tile. At 0.25 m per
    // cell, 32 makes 8 m tiles, and 40 / 8 = 5 per side.
    int tileSize;
    NavPartition partition;
};

class NavBakeTest : public zintra_test::NavTest, public ::testing::WithParamInterface<BakeCase> {};

// Every way of baking gives a mesh that routes around the same wall.
TEST_P(NavBakeTest, EveryBakeModeRoutesAroundAWall) {
    NavMeshSettings s;
    s.tileSize = GetParam().tileSize;
    s.partition = GetParam().partition;
    auto mesh = NavMeshBuilder(s).Build(
        {NavSource::Slab({0, 0, 0}, {40, 1, 40}), NavSource::AxisBox({0, 1, 0}, {0.5f, 1, 10})});
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->stats().tiles, s.tileSize == 0 ? 1 : 5 * 5) << "40 m in tiles of 32 cells of 0.25 m";
    // The system was created with default settings, so a mesh built with others is handed over
    // here instead of going through nav->Bake.
    nav->SetMesh(mesh);
    std::vector<Vector3> corners;
    ASSERT_TRUE(nav->CalculatePath({-5, 0, 0}, {5, 0, 0}, corners));
    // A straight line would be 10 m. The wall ends at z = 10 and the agent radius moves the turn
    // to about 10.5, giving two legs of 11.63 m. With the tolerances the accepted range is about
    // 22.8 to 25.1 m.
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    EXPECT_GT(length, 2 * std::sqrt(5.0f * 5.0f + 10.5f * 10.5f) - 0.5f) << "around the end of the wall";
    EXPECT_LT(length, 2 * std::sqrt(5.5f * 5.5f + 11.0f * 11.0f) + 0.5f) << "and not much further";
}

INSTANTIATE_TEST_SUITE_P(Modes, NavBakeTest,
                         ::testing::Values(BakeCase{"OneTileWatershed", 0, NavPartition::Watershed},
                                           BakeCase{"TiledWatershed", 32, NavPartition::Watershed},
                                           BakeCase{"TiledMonotone", 32, NavPartition::Monotone},
                                           BakeCase{"TiledLayers", 32, NavPartition::Layers}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
