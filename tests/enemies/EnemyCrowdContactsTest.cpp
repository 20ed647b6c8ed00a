// Enemies leave one another's triggers alone, and still reach the player with theirs.
#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "enemies/EnemyManager.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "platform/physics/Physics.h"

using namespace enemy_test;

namespace {

// Which layers ignore each other is set through static Physics calls, so the settings outlast any
// one world. They are reset both before and after each test: a rule left by an earlier test could
// make the checks pass by itself, and one left behind here could reach the next.
class EnemyCrowdContactsTest : public EnemyTest {
protected:
    EnemyCrowdContactsTest() {
        world->AddSystem<platform::AnimatorSystem>();
        platform::Physics::ResetLayerCollisions();
    }
    ~EnemyCrowdContactsTest() override { platform::Physics::ResetLayerCollisions(); }
};

TEST_F(EnemyCrowdContactsTest, AStartedEnemyKeepsItsLayersTriggersApartAndStillBites) {
    Bake();
    platform::TemplateRef ref("templates/enemies/EnemyManager.json");
    auto* manager = platform::Instantiate(ref)->GetComponent<EnemyManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->listEnemyPrefeb.empty());
    platform::GameObject* first = nullptr;
    for (int i = 0; i < 2; ++i) {  // two biters on one spot: each other's reach never reports
        platform::GameObject* go = platform::Instantiate(manager->listEnemyPrefeb[0], Vector3(0, 0, -6),
                                                         platform::Quaternion(1, 0, 0, 0));
        auto* enemy = go->GetComponent<AIEnemy>();
        ASSERT_NE(enemy, nullptr);
        enemy->_baseLevel = level;
        level->_listEnemy.emplace_back(enemy);
        first = first ? first : go;
    }
    RunFor(0.1);
    // The layer is read from the spawned enemy, so the checks follow the template if its layer
    // changes.
    const int layer = first->layer();
    EXPECT_TRUE(platform::Physics::GetIgnoreLayerTriggers(layer, layer));
    EXPECT_FALSE(platform::Physics::GetIgnoreLayerTriggers(layer, kPlayerLayer));
    // Only triggers are ignored within the layer. Solid contact stays on, so the enemies can still
    // push against each other.
    EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(layer, layer));
    RunFor(6);
    EXPECT_LT(PlayerHealthLeft(), 100);
}

}  // namespace
