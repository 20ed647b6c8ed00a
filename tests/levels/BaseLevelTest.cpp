// The level's kill tally, its layout tools and the lose-twice keys.
#include <gtest/gtest.h>

#include <set>

#include "core/DataManager.h"
#include "levels/LevelElimination.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameplayGameManager.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

using platform::GameObject;
using platform::PlayerPrefs;

namespace {

// Tests the shared level behaviour through LevelElimination, a concrete level placed in an
// otherwise bare world.
class BaseLevelTest : public zintra_test::WorldTest {
protected:
    BaseLevelTest() {
        // A fixed seed makes the random assignments below draw the same values on each run.
        platform::Random::Seed(7);
        level = world->CreateGameObject("Level")->AddComponent<LevelElimination>();
    }
    // Appends to the level's points, so index 0 holds the object named Point_1.
    void AddPoints(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* p = world->CreateGameObject("Point_" + std::to_string(i + 1));
            p->transform()->SetParent(level->transform());
            level->points.emplace_back(p);
        }
    }
    LevelElimination* level = nullptr;
};

// A death worth 0 still counts: the rewards add up to 10 + 0 + 25 = 35, over three deaths.
TEST_F(BaseLevelTest, EachDeathAddsItsRewardAndCountsOnce) {
    level->OnEnemyDead(10);
    level->OnEnemyDead(0);
    level->OnEnemyDead(25);
    EXPECT_EQ(level->enemyKillReward, 35);
    EXPECT_EQ(level->deadEnemyCounter, 3);
}

// Reviving clears the end flag alone; the reward set before it must survive.
TEST_F(BaseLevelTest, RevivingReopensTheLevelAndTheRewardIsKept) {
    level->isLevelEnd = true;
    level->SetLevelCompleteReward(120);
    level->OnPlayerRevive();
    EXPECT_FALSE(level->isLevelEnd);
    EXPECT_EQ(level->levelCompleteReward, 120);
}

TEST_F(BaseLevelTest, AssignEnemyPointsPairsPointsWithDetailsInOrder) {
    AddPoints(3);
    level->_EnemyDetails.resize(2);
    level->AssignEnemyPoints();  // one point too many: left unused instead of writing past the list
    EXPECT_EQ(level->_EnemyDetails[0]._enemySpawnPoint, level->points[0]);
    EXPECT_EQ(level->_EnemyDetails[1]._enemySpawnPoint, level->points[1]);
}

// With six points and five details, asking for 4, 5 and 9 must fill 4, 5 and 5 details. The
// request is capped by the number of details, and a detail beyond it stays empty.
TEST_F(BaseLevelTest, RandomPointsAreDistinctAndOnlyForTheFirstDetails) {
    AddPoints(6);
    level->_EnemyDetails.resize(5);
    for (int asked : {4, 5, 9}) {
        // Cleared before each round, or points left from the previous one would hide a detail that
        // was not assigned.
        for (auto& d : level->_EnemyDetails) d._enemySpawnPoint = nullptr;
        level->numbersOfPointsToBeAssign = asked;
        level->RandomAssignEnemyPoints();
        std::set<const platform::Object*> used;
        const int given = std::min(asked, 5);
        for (int i = 0; i < 5; ++i) {
            const auto& point = level->_EnemyDetails[static_cast<std::size_t>(i)]._enemySpawnPoint;
            if (i < given) {
                ASSERT_TRUE(point) << asked << " " << i;
                // insert reports false for a pointer already in the set, which exposes a point
                // handed out twice in one round.
                EXPECT_TRUE(used.insert(point.get()).second) << "point given twice";
            } else {
                EXPECT_FALSE(point) << asked << " " << i;
            }
        }
    }
}

// The lower index is included and the upper one is not: 2 and 5 allow 2, 3 and 4. Thirty draws
// make it very unlikely that one of the three is missing, and the fixed seed keeps the outcome
// stable.
TEST_F(BaseLevelTest, RandomEnemiesStayInTheHalfOpenRange) {
    level->_EnemyDetails.resize(40);
    // -1 lies outside the range, so an entry that was never assigned stays recognisable. Entry 30
    // is the first one past the 30 requested.
    for (auto& d : level->_EnemyDetails) d._enemyIndex = -1;
    level->numbersOfPointsToBeAssign = 30;
    level->minEnemyIndex = 2;
    level->maxEnemyIndex = 5;
    level->RandomAssingEnemy();
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) seen.insert(level->_EnemyDetails[static_cast<std::size_t>(i)]._enemyIndex);
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(level->_EnemyDetails[30]._enemyIndex, -1);
}

// The one detail uses the middle point, so points on both sides of it must be switched off while
// it stays on.
TEST_F(BaseLevelTest, UnusedSpawnPointsAreSwitchedOff) {
    AddPoints(3);
    level->_EnemyDetails.resize(1);
    level->_EnemyDetails[0]._enemySpawnPoint = level->points[1];
    level->DisableOtherGameobjectOfEnemySpawn();
    EXPECT_FALSE(level->points[0]->activeSelf());
    EXPECT_TRUE(level->points[1]->activeSelf());
    EXPECT_FALSE(level->points[2]->activeSelf());
}

// Adds a real preference store in a temporary directory and a DataManager whose player record the
// test can set.
class LoseTwiceTest : public BaseLevelTest {
protected:
    void SetUp() override {
        PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        GameObject* dm = world->CreateGameObject("DataManager");
        // The object is switched off before the component is added, and the fixture sets the
        // shared instance itself.
        dm->SetActive(false);
        data = dm->AddComponent<DataManager>();
        DataManager::_instance = data;
    }
    // Runs before the members and the world are destroyed, so the static pointer does not outlive
    // its object and the store is closed before its directory goes.
    void TearDown() override {
        DataManager::_instance = nullptr;
        PlayerPrefs::Close();
    }
    zintra_test::TempDir dir;
    DataManager* data = nullptr;
};

TEST_F(LoseTwiceTest, StoredLevelAndTwiceFlagAfterEachGameOver) {
    struct Case {
        int stored;
        int recordLevel;  // zero-based; the rule uses level + 1
        bool offer;
        int storedAfter;
    };
    // Record level 3 means level number 4. A stored 0 or 7 differs, so 4 is stored and no help is
    // offered; a stored 4 matches, so help is offered and the key returns to 0.
    const Case cases[] = {{0, 3, false, 4}, {7, 3, false, 4}, {4, 3, true, 0}};
    for (const Case& c : cases) {
        GameplayGameManager::SetLastLoseLevel(c.stored);
        GameplayGameManager::SetIsPlayerLoseSameLevelTwice(false);
        data->playerData.level = c.recordLevel;
        EXPECT_EQ(level->CheckForTwiceLevelLose(), c.offer) << c.stored;
        EXPECT_EQ(GameplayGameManager::LastLoseLevel(), c.storedAfter) << c.stored;
        // The offer is given by the return value alone; the stored flag stays false even in the
        // matching case.
        EXPECT_FALSE(GameplayGameManager::IsPlayerLoseSameLevelTwice()) << c.stored;
    }
}

// Record level 5 counts as 6. The first loss stores 6, the second matches and clears the key, and
// the third finds it cleared and stores 6 again, so help comes on every second loss in a row.
TEST_F(LoseTwiceTest, TwoGameOversOnOneLevelOfferHelpThenStartAfresh) {
    data->playerData.level = 5;
    EXPECT_FALSE(level->CheckForTwiceLevelLose());
    EXPECT_TRUE(level->CheckForTwiceLevelLose());
    EXPECT_FALSE(level->CheckForTwiceLevelLose());
    EXPECT_EQ(GameplayGameManager::LastLoseLevel(), 6);
}

}  // namespace
