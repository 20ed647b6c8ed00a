#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyDeathAnimation.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemySfx.h"
#include "enemies/HealthBar.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"

using namespace enemy_test;

namespace {

struct Kind {
    EnemyType type;
    EnemyAttackType attack;
};

// The levels name enemies by these indices.
constexpr Kind kRoster[] = {
    {EnemyType::Bug, EnemyAttackType::Melee},     {EnemyType::Garoo, EnemyAttackType::Melee},
    {EnemyType::Minion, EnemyAttackType::Range},  {EnemyType::Sicklus, EnemyAttackType::Melee},
    {EnemyType::Alien, EnemyAttackType::Range},   {EnemyType::Mutant_Cat, EnemyAttackType::Melee},
    {EnemyType::Gargoyle, EnemyAttackType::Range}};

class EnemyTemplateTest : public EnemyTest, public ::testing::WithParamInterface<int> {
protected:
    EnemyTemplateTest() { world->AddSystem<platform::AnimatorSystem>(); }
    EnemyManager* LoadManager() {
        platform::TemplateRef ref("templates/enemies/EnemyManager.json");
        return platform::Instantiate(ref)->GetComponent<EnemyManager>();
    }
};

TEST_P(EnemyTemplateTest, EachKindIsWiredChasesBitesOrShootsAndDiesForGood) {
    Bake();
    EnemyManager* manager = LoadManager();
    ASSERT_EQ(EnemyManager::_instance, manager);
    ASSERT_EQ(manager->listEnemyPrefeb.size(), std::size(kRoster));
    const int index = GetParam();
    platform::GameObject* go = platform::Instantiate(manager->listEnemyPrefeb[index], Vector3(0, 0, -9),
                                                     platform::Quaternion(1, 0, 0, 0));
    auto* enemy = go->GetComponent<AIEnemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(go->CompareTag("Enemy"));
    EXPECT_EQ(enemy->enemyType, kRoster[index].type);
    EXPECT_EQ(enemy->_EnemyAttackType, kRoster[index].attack);
    ASSERT_TRUE(enemy->_agent && enemy->_aiEnemyDetection && enemy->_aiEnemyMovement &&
                enemy->_aiEnemyAttack && enemy->_aiEnemyHealth && enemy->_aiEnemyAnimatorHandler &&
                enemy->sfx && enemy->_aiEnemyDeathAnimation);
    EXPECT_EQ(enemy->_aiEnemyAttack->_aiEnemy.get(), enemy);
    EXPECT_TRUE(enemy->_aiEnemyHealth->_healthBar);
    EXPECT_GT(enemy->killReward, 0);
    enemy->_baseLevel = level;
    level->_listEnemy.emplace_back(enemy);
    RunFor(6);
    EXPECT_EQ(enemy->enemyState, EnemyState::Chasing);
    EXPECT_LT(PlayerHealthLeft(), 100);
    enemy->_aiEnemyHealth->TakeDamage(100000);
    EXPECT_EQ(level->enemyKillReward, enemy->killReward);
    RunFor(AIEnemy::kRemoveDelay + 0.1);
    EXPECT_FALSE(go->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Roster, EnemyTemplateTest,
                         ::testing::Range(0, static_cast<int>(std::size(kRoster))));

}  // namespace
