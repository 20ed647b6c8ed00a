/*
 * Spawns enemy templates from the manager's list into a test arena and checks them once per list
 * index. The inherited fixture supplies player, level and navigation, LoadManager supplies the
 * list, and the test parameter picks the entry. One test lets the enemy hunt the player and then
 * kills it, one inspects materials, shadow and hit flash without running a frame, and one follows
 * the minimap marker through spawn, death and destruction. Where a death is tested, the test first
 * links the enemy and the level by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EnemyTestWorld.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyDeathAnimation.h"
#include "enemies/AIEnemySplit.h"
#include "enemies/ContactShadow.h"
#include "enemies/DamageFX.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemySfx.h"
#include "enemies/HealthBar.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/RenderSystem.h"

using namespace enemy_test;

namespace {

// Expected values for one list position, compared with the fields of the enemy spawned from it.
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

// The parameter indexes both kRoster and listEnemyPrefeb, so the two must keep the same order and
// length. A kind added to one has to be added to the other at the same place.
class EnemyTemplateTest : public EnemyTest, public ::testing::WithParamInterface<int> {
protected:
    // The base fixture adds physics and navigation; the animator system is added here because the
    // full templates carry an animator handler, which the hand-built enemies lack.
    EnemyTemplateTest() { world->AddSystem<platform::AnimatorSystem>(); }
    EnemyManager* LoadManager() {
        platform::TemplateRef ref("templates/enemies/EnemyManager.json");
        return platform::Instantiate(ref)->GetComponent<EnemyManager>();
    }
};

TEST_P(EnemyTemplateTest, EachKindIsWiredChasesBitesOrShootsAndDiesForGood) {
    // The floor is baked before the spawn so that the agent has a mesh to walk on during RunFor.
    Bake();
    EnemyManager* manager = LoadManager();
    ASSERT_EQ(EnemyManager::_instance, manager);
    // Fatal on a mismatch, because the parameter runs up to the roster's size and is used to index
    // this list just below.
    ASSERT_EQ(manager->listEnemyPrefeb.size(), std::size(kRoster));
    const int index = GetParam();
    // The player stands at the origin, so the enemy starts nine units away and has to close in, or
    // shoot, to do harm.
    platform::GameObject* go = platform::Instantiate(manager->listEnemyPrefeb[index], Vector3(0, 0, -9),
                                                     platform::Quaternion(1, 0, 0, 0));
    auto* enemy = go->GetComponent<AIEnemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(go->CompareTag("Enemy"));
    EXPECT_EQ(enemy->enemyType, kRoster[index].type);
    EXPECT_EQ(enemy->_EnemyAttackType, kRoster[index].attack);
    // Fatal, because several of these references are followed below.
    ASSERT_TRUE(enemy->_agent && enemy->_aiEnemyDetection && enemy->_aiEnemyMovement &&
                enemy->_aiEnemyAttack && enemy->_aiEnemyHealth && enemy->_aiEnemyAnimatorHandler &&
                enemy->sfx && enemy->_aiEnemyDeathAnimation);
    EXPECT_EQ(enemy->_aiEnemyAttack->_aiEnemy.get(), enemy);
    EXPECT_TRUE(enemy->_aiEnemyHealth->_healthBar);
    EXPECT_GT(enemy->killReward, 0);
    // The template cannot know the test's level, so both directions are linked here: the enemy
    // points to the level, and the level lists the enemy. The kill reward checked further down is
    // read from this level.
    enemy->_baseLevel = level;
    level->_listEnemy.emplace_back(enemy);
    RunFor(6);
    EXPECT_EQ(enemy->enemyState, EnemyState::Chasing);
    // The player starts with 100 health, so a lower value proves that a hit landed, whether by
    // bite or by shot.
    EXPECT_LT(PlayerHealthLeft(), 100);
    // The damage is far above what a kind is expected to have, so one call kills. No frame runs
    // before the reward check, so the reward must be credited within the call itself.
    enemy->_aiEnemyHealth->TakeDamage(100000);
    EXPECT_EQ(level->enemyKillReward, enemy->killReward);
    // The extra 0.1 carries the run past the removal delay. The object is then inactive but still
    // exists, which is why go can still be read.
    RunFor(AIEnemy::kRemoveDelay + 0.1);
    EXPECT_FALSE(go->activeInHierarchy());
}

// Every kind carries what keeps it readable on any zone's ground: the edge cue on each of its
// body's surfaces (glowing parts such as eyes excepted), a dark shadow blob bound to the body on
// the ground beneath it, and a hit flash that holds its peak.
TEST_P(EnemyTemplateTest, EachKindStandsOutFromAnyGround) {
    // No floor is baked here, since the test only reads components and runs no frames.
    EnemyManager* manager = LoadManager();
    platform::GameObject* go = platform::Instantiate(manager->listEnemyPrefeb[GetParam()], Vector3(0, 0, -9),
                                                     platform::Quaternion(1, 0, 0, 0));
    platform::Transform* body = go->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    auto* renderer = body->gameObject()->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    int cued = 0;
    for (const platform::Material& m : renderer->materials) {
        // One emission channel above zero is enough to exempt a surface from the outline and rim
        // checks.
        const bool glows = m.emission.r + m.emission.g + m.emission.b > 0;
        if (glows) continue;
        ++cued;
        EXPECT_GE(m.outlineWidth, 0.3f);
        EXPECT_LT(m.outlineColor.r + m.outlineColor.g + m.outlineColor.b, 0.3f) << "the outline is dark";
        // Alpha scales the rim's strength: a white rim (1, 1, 1) with alpha 0.25 gives 0.75 and
        // passes, while alpha 0.1 gives 0.3 and fails.
        EXPECT_GT(m.rimColor.a * (m.rimColor.r + m.rimColor.g + m.rimColor.b), 0.6f) << "the rim is bright";
    }
    // Without this, a body made of glowing materials alone would pass with nothing checked.
    EXPECT_GE(cued, 1);

    auto* shadow = go->GetComponentInChildren<ContactShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->body.get(), body->gameObject());
    EXPECT_NE(shadow->transform()->parent(), body) << "beside the animated body, not on it";
    // Height is compared with the enemy's root, which was spawned at ground level, and not with
    // the body, which may sit higher.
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

// The end of Range is exclusive: seven roster entries give the parameters 0 to 6.
INSTANTIATE_TEST_SUITE_P(Roster, EnemyTemplateTest,
                         ::testing::Range(0, static_cast<int>(std::size(kRoster))));

// Reuses the index parameter and LoadManager. As a suite of its own it needs its own instantiation
// below, and it does not rerun the tests of its base.
class EnemyMinimapTest : public EnemyTemplateTest {
protected:
    EnemyMinimapTest() {
        world->AddSystem<platform::RenderSystem>(false);
        map = world->CreateGameObject("Map")->AddComponent<platform::Minimap>();
        // The captured area is centred on the origin and matches the 40 x 40 floor, which fixes
        // the map coordinates expected below.
        map->Capture({0, 0, 0}, {40, 40});
    }
    platform::Minimap* map = nullptr;
};

TEST_P(EnemyMinimapTest, EachKindIsAnEnemyMarkerFromSpawnUntilDeath) {
    Bake();
    EnemyManager* manager = LoadManager();
    const auto& prefab = manager->listEnemyPrefeb[GetParam()];
    // An empty map before the spawn proves that the marker found later came with this enemy.
    EXPECT_TRUE(map->markers("Enemy").empty());
    platform::GameObject* go =
        platform::Instantiate(prefab, Vector3(6, 0, -9), platform::Quaternion(1, 0, 0, 0));
    auto* enemy = go->GetComponent<AIEnemy>();
    ASSERT_NE(enemy, nullptr);
    enemy->_baseLevel = level;
    level->_listEnemy.emplace_back(enemy);
    // Read straight after the spawn with no frame in between, so the marker has to register during
    // instantiation.
    const std::vector<platform::MinimapMarker*> shown = map->markers("Enemy");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->gameObject(), go);
    EXPECT_GT(shown[0]->color.r, 0.8f) << "enemies are marked in red";
    EXPECT_LT(shown[0]->color.g, 0.4f) << "enemies are marked in red";
    const platform::Vector2 at = map->WorldToMinimap(shown[0]->transform()->position());
    // On a 40-unit map centred on the origin, x = 6 gives 0.5 + 6/40 = 0.65 and z = -9 gives 0.5 -
    // 9/40 = 0.275.
    EXPECT_NEAR(at.x, 0.65f, 1e-5f);
    EXPECT_NEAR(at.y, 0.275f, 1e-5f);
    // A Ref turns false once its object is destroyed, so it can still be tested at the end, where
    // a raw pointer would dangle.
    const platform::Ref<platform::MinimapMarker> own = shown[0];
    // A kind that splits leaves the enemies it carried, each on the map from then on.
    const auto* split = go->GetComponent<AIEnemySplit>();
    // Counted before the kill; a kind without the split component carries none, so its death must
    // leave no enemy markers.
    const std::size_t carried = split ? split->splittedEnemy.size() : 0;
    auto listed = [&] { return std::ranges::count(map->markers(), own.get()); };
    enemy->_aiEnemyHealth->TakeDamage(100000);
    EXPECT_EQ(listed(), 0) << "the dead are off the map in the frame they die";
    EXPECT_EQ(map->markers("Enemy").size(), carried);
    RunFor(AIEnemy::kRemoveDelay + 0.1);
    EXPECT_EQ(listed(), 0);
    // Destruction is given one frame to complete before the reference is expected to be empty.
    platform::Destroy(go);
    Frames(1);
    EXPECT_FALSE(own) << "the marker went with its enemy";
    EXPECT_EQ(map->markers("Enemy").size(), carried);
    for (const platform::MinimapMarker* m : map->markers()) EXPECT_TRUE(m->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Roster, EnemyMinimapTest, ::testing::Range(0, static_cast<int>(std::size(kRoster))));

}  // namespace
