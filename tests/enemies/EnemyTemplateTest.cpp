#include <gtest/gtest.h>

#include <cmath>

#include "EnemyTestWorld.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyDeathAnimation.h"
#include "enemies/ContactShadow.h"
#include "enemies/DamageFX.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemySfx.h"
#include "enemies/HealthBar.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "platform/render/MeshRenderer.h"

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

// Every kind carries what keeps it readable on any zone's ground: the edge cue on each of its
// body's surfaces (glowing parts such as eyes excepted), a dark shadow blob bound to the body on
// the ground beneath it, and a hit flash that holds its peak.
TEST_P(EnemyTemplateTest, EachKindStandsOutFromAnyGround) {
    EnemyManager* manager = LoadManager();
    platform::GameObject* go = platform::Instantiate(manager->listEnemyPrefeb[GetParam()], Vector3(0, 0, -9),
                                                     platform::Quaternion(1, 0, 0, 0));
    platform::Transform* body = go->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    auto* renderer = body->gameObject()->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    int cued = 0;
    for (const platform::Material& m : renderer->materials) {
        const bool glows = m.emission.r + m.emission.g + m.emission.b > 0;
        if (glows) continue;
        ++cued;
        EXPECT_GE(m.outlineWidth, 0.3f);
        EXPECT_LT(m.outlineColor.r + m.outlineColor.g + m.outlineColor.b, 0.3f) << "the outline is dark";
        EXPECT_GT(m.rimColor.a * (m.rimColor.r + m.rimColor.g + m.rimColor.b), 0.6f) << "the rim is bright";
    }
    EXPECT_GE(cued, 1);

    auto* shadow = go->GetComponentInChildren<ContactShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->body.get(), body->gameObject());
    EXPECT_NE(shadow->transform()->parent(), body) << "beside the animated body, not on it";
    EXPECT_LT(std::abs(shadow->transform()->position().y - go->transform()->position().y), 0.1f);
    const auto blobs = shadow->GetComponentsInChildren<platform::MeshRenderer>(true);
    ASSERT_FALSE(blobs.empty());
    for (const platform::MeshRenderer* blob : blobs) {
        const platform::Material& m = blob->materials.front();
        EXPECT_EQ(m.renderMode, platform::RenderMode::Transparent);
        EXPECT_LT(m.color.r + m.color.g + m.color.b, 0.3f);
        EXPECT_GE(m.color.a, 0.2f);
        EXPECT_FALSE(blob->castShadows);
    }

    auto* flash = go->GetComponent<DamageFX>();
    ASSERT_NE(flash, nullptr);
    EXPECT_GT(flash->peakHold, 0);
}

INSTANTIATE_TEST_SUITE_P(Roster, EnemyTemplateTest,
                         ::testing::Range(0, static_cast<int>(std::size(kRoster))));

}  // namespace
