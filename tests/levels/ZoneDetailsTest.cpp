// Switching a zone's sub-parts on and finding cover from where the player stands.
#include <gtest/gtest.h>

#include "levels/CoverObject.h"
#include "levels/ZoneDetails.h"
#include "platform/core/Transform.h"
#include "support/WorldTest.h"

using platform::GameObject;
using platform::Vector3;

namespace {

class ZoneDetailsTest : public zintra_test::WorldTest {
protected:
    // A zone with one always-present cover and two inactive sub-parts of two covers each.
    ZoneDetailsTest() {
        root = world->CreateGameObject("Zone");
        // Off while it is being built, so whatever the zone does on becoming active at the end of
        // the constructor finds the rock and both sub-parts in place.
        root->SetActive(false);
        zone = root->AddComponent<ZoneDetails>();
        baseCover = AddCover(root, "Rock", {0, 0, 0});
        for (int p = 0; p < 2; ++p) {
            GameObject* part = world->CreateGameObject("Part_" + std::to_string(p + 1));
            part->transform()->SetParent(root->transform());
            part->SetActive(false);
            // The order here sets the index ActiveZonePart takes, counted from zero: index 0 is
            // Part_1, index 1 is Part_2.
            zone->zoneSubParts.emplace_back(part);
            // Crates land at x = 10 for the first part and x = 20 for the second, each pair at z =
            // 0 and z = 5.
            for (int c = 0; c < 2; ++c)
                partCovers[p][c] = AddCover(part, "Crate", {10.0f * (p + 1), 0, 5.0f * c});
        }
        root->SetActive(true);
    }
    CoverObject* AddCover(GameObject* parent, const std::string& name, Vector3 at) {
        GameObject* go = world->CreateGameObject(name);
        go->transform()->SetParent(parent->transform());
        go->transform()->SetPosition(at);
        return go->AddComponent<CoverObject>();
    }
    std::vector<CoverObject*> Covers() const {
        std::vector<CoverObject*> out;
        // Unwrapped to raw pointers, so the tests compare identity and order together.
        for (const auto& c : zone->coverObjects) out.push_back(c.get());
        return out;
    }

    GameObject* root = nullptr;
    ZoneDetails* zone = nullptr;
    CoverObject* baseCover = nullptr;
    CoverObject* partCovers[2][2] = {};
};

TEST_F(ZoneDetailsTest, OnlyTheAlwaysPresentCoverCountsBeforeAPartIsOn) {
    EXPECT_EQ(Covers(), std::vector<CoverObject*>{baseCover});
}

TEST_F(ZoneDetailsTest, ActiveZonePartSwitchesThePartOnAndAddsItsCover) {
    zone->ActiveZonePart(1);
    EXPECT_TRUE(zone->zoneSubParts[1]->activeInHierarchy());
    EXPECT_FALSE(zone->zoneSubParts[0]->activeSelf());
    EXPECT_EQ(Covers(), (std::vector<CoverObject*>{baseCover, partCovers[1][0], partCovers[1][1]}));
}

TEST_F(ZoneDetailsTest, SeveralPartsKeepEachOthersCoverAndRepeatsAddNothing) {
    zone->ActiveZonePart(0);
    zone->ActiveZonePart(1);
    // Part 0 is already on: the list stays at five entries, in the same order.
    zone->ActiveZonePart(0);
    EXPECT_EQ(Covers(), (std::vector<CoverObject*>{baseCover, partCovers[0][0], partCovers[0][1],
                                                   partCovers[1][0], partCovers[1][1]}));
}

TEST_F(ZoneDetailsTest, AMissingPartIsReportedAndChangesNothing) {
    // Valid indices are 0 and 1, so this tries one past the end, then one below zero.
    zone->ActiveZonePart(2);
    zone->ActiveZonePart(-1);
    EXPECT_EQ(Covers(), std::vector<CoverObject*>{baseCover});
}

TEST_F(ZoneDetailsTest, NearestCoverToThePlayerFirstOneWinningATie) {
    zone->ActiveZonePart(0);
    // About 1.4 from the first crate, 4.1 from the second and 9.1 from the rock.
    EXPECT_EQ(zone->GetNearestCoverObject({9, 0, 1}), partCovers[0][0]);
    EXPECT_EQ(zone->GetNearestCoverObject({-3, 0, 0}), baseCover);
    EXPECT_EQ(zone->GetNearestCoverObject({10, 0, 2.5f}), partCovers[0][0]);  // as far from both crates
    zone->coverObjects.clear();
    EXPECT_EQ(zone->GetNearestCoverObject({0, 0, 0}), nullptr);
    EXPECT_EQ(zone->GetNearestCoverObjectFromPlayer(), nullptr);  // no session, no player
}

TEST_F(ZoneDetailsTest, CoverPointIsTheOneFarthestFromThePlayer) {
    CoverObject* cover = baseCover;
    std::vector<platform::Transform*> points;
    const Vector3 at[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& p : at) {
        GameObject* go = world->CreateGameObject("CoverPoint");
        go->transform()->SetParent(cover->transform());
        // The rock sits at the origin, so these local offsets are world positions too.
        go->transform()->SetLocalPosition(p);
        cover->coverPoints.emplace_back(go->transform());
        points.push_back(go->transform());
    }
    EXPECT_EQ(cover->GetCoverPoint({5, 0, 0}), points[1]);  // the side away from the player
    // The point at z = 1 is 7 away, the two on the x axis about 6.1, and the one at z = -1 only 5.
    EXPECT_EQ(cover->GetCoverPoint({0, 0, -6}), points[2]);
    EXPECT_EQ(cover->GetCoverPoint({0, 0, 0}), points[0]);  // all equal: the first
    // With no argument the player's position has to be looked up, and this world has no player, so
    // no point is chosen.
    EXPECT_EQ(cover->GetCoverPoint(), nullptr);
}

}  // namespace
