// The shipped creature templates, spawned by a behaviour level through the scene's table, as a
// level start does.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviour/BehaviourTestWorld.h"
#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/TemplateRef.h"
#include "support/GameObjects.h"

namespace behaviour_test {
namespace {

// Spawns creatures from their shipped templates by way of a behaviour level and checks what the
// level hands over. The fixture swaps the arena's manager for the one in the scene's template, and
// LayOut turns each table row into a spawn point entry on the level. LevelStart or the defence
// call then builds the creatures. The row order carries through to the level's enemies, so the
// tests compare the two by index.
struct TemplateRow {
    const char* name;
    BehaviourAllClassEnemyType variant;
    BehaviuorEnemyClassType classType;
};

const TemplateRow kTemplates[] = {
    {"Sicklus", BehaviourAllClassEnemyType::Sicklus, BehaviuorEnemyClassType::Class3},
    {"Horror1", BehaviourAllClassEnemyType::Horror1, BehaviuorEnemyClassType::Class2},
    {"Garoo", BehaviourAllClassEnemyType::Garoo, BehaviuorEnemyClassType::Class3},
    {"Garoo_Jump", BehaviourAllClassEnemyType::Garoo_Jump, BehaviuorEnemyClassType::Class3},
    {"Sicklus_SelfExplosive", BehaviourAllClassEnemyType::Sicklus_SelfExplosive,
     BehaviuorEnemyClassType::Class3},
};

class CreatureTemplateTest : public BehaviourTest {
protected:
    CreatureTemplateTest() {
        Bake();
        // The scene's table in place of the arena's empty one.
        manager->gameObject()->SetActive(false);
        platform::Instantiate(platform::TemplateRef("templates/behaviour/BehaviourLevelManager.json"));
        data = zintra_test::MakeDataManager(*world);
        // Default player data is derived from the game data, so the data manager has to exist
        // first.
        data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
    }

    // A spawn point per row, `spacing` apart along z at x = `x`.
    void LayOut(float x, float spacing) {
        // Starting two spacings below zero centres the five rows on z = 0: a spacing of 6 gives
        // -12, -6, 0, 6 and 12. A sixth row would shift the line off centre.
        float z = -spacing * 2;
        for (const TemplateRow& row : kTemplates) {
            platform::GameObject* point = world->CreateGameObject(std::string("Spawn_") + row.name);
            point->transform()->SetPosition({x, 0, z});
            behaviourLevel->data.allClassEnemies.push_back({row.variant, point->transform()});
            z += spacing;
        }
    }

    DataManager* data = nullptr;
};

TEST_F(CreatureTemplateTest, TheLevelStartBuildsEveryCreatureUnderItsSpawnPointReadyToRun) {
    LayOut(25, 6);
    level->LevelStart();
    ASSERT_EQ(BehaviourLevelManager::Instance->currentLevel.get(), behaviourLevel);
    // Asserted before the loop, which indexes the enemies by table row.
    ASSERT_EQ(behaviourLevel->enemies.size(), std::size(kTemplates));
    for (std::size_t i = 0; i < std::size(kTemplates); ++i) {
        BehaviourEnemy* enemy = behaviourLevel->enemies[i].get();
        SCOPED_TRACE(kTemplates[i].name);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->allClassEnemyType, kTemplates[i].variant);
        EXPECT_EQ(enemy->enemyClassType, kTemplates[i].classType);
        EXPECT_EQ(enemy->transform()->parent(), behaviourLevel->data.allClassEnemies[i].transform.get());
        EXPECT_TRUE(enemy->enemyHealth->isAlive);
        EXPECT_FLOAT_EQ(enemy->enemyHealth->currentHealth, enemy->health);
        // Without a tower the player is the one and only target.
        ASSERT_EQ(enemy->listAttackableTarget.size(), 1u);
        EXPECT_EQ(enemy->listAttackableTarget[0].get(), player->transform());
        EXPECT_NE(enemy->behaviorTree->runner(), nullptr) << "its tree loaded";
    }
    EXPECT_EQ(behaviourLevel->AliveEnemyCount(), static_cast<int>(std::size(kTemplates)));
    EXPECT_TRUE(level->_listEnemy.empty()) << "no simple enemies in a behaviour level";
}

TEST_F(CreatureTemplateTest, ADefenceSpawnIsAlertedAndPrefersTheTowerOnATie) {
    LayOut(25, 6);
    platform::GameObject* tower = world->CreateGameObject("Tower");
    behaviourLevel->GenerateEnemyForDefenceStructureLevel(2, tower->transform());
    // The 2 passed above is not a head count: one creature is expected.
    ASSERT_EQ(behaviourLevel->enemies.size(), 1u);
    BehaviourEnemy* enemy = behaviourLevel->enemies[0].get();
    EXPECT_TRUE(enemy->isCallReceivedFromClass3);
    ASSERT_EQ(enemy->listAttackableTarget.size(), 2u);
    // The order matters as well as the content: the tower has to stand before the player in the
    // list.
    EXPECT_EQ(enemy->listAttackableTarget[0].get(), tower->transform());
    EXPECT_EQ(enemy->listAttackableTarget[1].get(), player->transform());
}

TEST_F(CreatureTemplateTest, TheStructurePositionsAreNamedAfterTheirPlaceAndType) {
    for (int i = 0; i < 2; ++i)
        behaviourLevel->data.structures.push_back(
            {BehaviourStructureType::Structure, world->CreateGameObject("Point")->transform()});
    behaviourLevel->SetPositionGoRefName();
    // The number is the place counted from one, so index 1 reads as 2.
    EXPECT_EQ(behaviourLevel->data.structures[1].transform->gameObject()->name, "Structure - 2 - Structure");
}

// Runs the whole level with nobody hurt by hand. The spawn points are much closer here, at x = 9
// with z from -6 to 6.
TEST_F(CreatureTemplateTest, TheWokenPackHurtsThePlayer) {
    LayOut(9, 3);
    level->LevelStart();
    RunFor(1);
    const float full = playerHealth->CurrentHealth();
    RunFor(10);
    // The last table row is the self-explosive one, so back() is the bomber. Adding a row after it
    // would break this.
    EXPECT_FALSE(behaviourLevel->enemies.back()->enemyHealth->isAlive) << "the bomber went off";
    // A self-explosion costs 15, as its own task test checks, so a larger loss needs hits from the
    // others too.
    EXPECT_GT(full - playerHealth->CurrentHealth(), 15) << "and the strikes and blows landed too";
}

}  // namespace
}  // namespace behaviour_test
