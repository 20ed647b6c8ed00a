// The Mutant_Cat's split: the bugs it leaves belong to its level, count, pay and must die too.
#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "core/DataManager.h"
#include "enemies/EnemyManager.h"
#include "levels/LevelElimination.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/TempDir.h"

using namespace enemy_test;

namespace {

// Gives the enemy world an Elimination level that is already running, plus the saved record that a
// win writes to. Tests decide themselves whether a cat belongs to that level.
class AIEnemySplitTest : public EnemyTest {
protected:
    AIEnemySplitTest() {
        // The store is opened in the temporary folder before the data manager is made, so the
        // record never touches a real save.
        platform::PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        world->AddSystem<platform::AnimatorSystem>();
        zintra_test::MakeDataManager(*world);  // the win advances the record
        elimination = world->CreateGameObject("Elimination")->AddComponent<LevelElimination>();
        elimination->gameplayType = GameplayType::Elimination;
        // Set by hand, since these tests do not go through the level's own start.
        elimination->isLevelStart = true;
    }
    // The destructor body runs before the members are destroyed, so the store is closed while its
    // folder still exists.
    ~AIEnemySplitTest() override { platform::PlayerPrefs::Close(); }

    // The cat as the level spawns it: the level's one counted enemy, far from the player.
    AIEnemy* SpawnCat() {
        // The link is made both ways: the cat knows its level, and the level's list holds the cat.
        // Without the first the bugs would have no level to join, and without the second the cat
        // would not be counted.
        platform::TemplateRef ref("templates/enemies/Mutant_Cat.json");
        platform::GameObject* go =
            platform::Instantiate(ref, Vector3(0, 0, -15), platform::Quaternion(1, 0, 0, 0));
        auto* cat = go->GetComponent<AIEnemy>();
        cat->_baseLevel = elimination;
        elimination->_listEnemy.emplace_back(cat);
        return cat;
    }
    static void Kill(AIEnemy* enemy) { enemy->_aiEnemyHealth->TakeDamage(100000); }

    zintra_test::TempDir dir;
    LevelElimination* elimination = nullptr;
};

TEST_F(AIEnemySplitTest, TheLevelIsWonOnlyWhenTheCatsBugsAreDeadAndTheyPay) {
    Bake();
    AIEnemy* cat = SpawnCat();
    Frames(2);
    Kill(cat);
    Frames(2);
    std::vector<AIEnemy*> bugs;
    // Entries may be empty references, so each is tested before use, and the cat itself is left
    // out.
    for (const auto& enemy : elimination->_listEnemy)
        if (enemy && enemy.get() != cat) bugs.push_back(enemy.get());
    ASSERT_EQ(bugs.size(), 3u) << "the split's bugs join the level";
    for (AIEnemy* bug : bugs) {
        EXPECT_EQ(bug->_baseLevel.get(), elimination);
        EXPECT_TRUE(bug->gameObject()->activeInHierarchy());
        EXPECT_EQ(bug->enemyType, EnemyType::Bug);
    }
    EXPECT_EQ(elimination->GetRemainEnemyCount(), 3);
    EXPECT_FALSE(elimination->isLevelEnd) << "the cat was the last counted enemy, its bugs still live";

    // The total starts with the cat's own reward, because its death has already been paid when the
    // bugs begin to die.
    int expectedReward = cat->killReward;
    for (std::size_t i = 0; i < bugs.size(); ++i) {
        Kill(bugs[i]);
        expectedReward += bugs[i]->killReward;
        Frames(1);
        // With three bugs the remaining count goes 2, 1, 0, and the level may end only at the last
        // step, when i is 2.
        EXPECT_EQ(elimination->GetRemainEnemyCount(), static_cast<int>(bugs.size() - i - 1));
        EXPECT_EQ(elimination->isLevelEnd, i + 1 == bugs.size()) << "after bug " << i + 1;
    }
    EXPECT_EQ(elimination->enemyKillReward, expectedReward);
    // Guards the sum above: if the bugs were worth nothing, the equality would hold without
    // showing that they pay.
    EXPECT_GT(expectedReward, cat->killReward);
}

// The running level exists in the same world, but this cat is never tied to it. The empty list and
// zero reward show that neither the cat nor its bugs attach themselves to a level they were not
// given.
TEST_F(AIEnemySplitTest, ACatOutsideAnyLevelSplitsIntoBugsOfNoLevel) {
    Bake();
    platform::TemplateRef ref("templates/enemies/Mutant_Cat.json");
    auto* cat = platform::Instantiate(ref, Vector3(0, 0, -15), platform::Quaternion(1, 0, 0, 0))
                    ->GetComponent<AIEnemy>();
    Frames(2);
    Kill(cat);
    Frames(2);
    EXPECT_TRUE(elimination->_listEnemy.empty());
    EXPECT_EQ(elimination->enemyKillReward, 0);
}

}  // namespace
