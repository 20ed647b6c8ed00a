// Enemies kept out of play under a parent switched off when the scene loads (a later wave, a
// drill's targets revealed at their step) take the player's shots once that parent comes on, and
// none while it is off.
#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/TemplateRef.h"
#include "weapons/Bullet.h"

using namespace enemy_test;

namespace {

class EnemyLateActivationTest : public EnemyTest {
protected:
    EnemyLateActivationTest() {
        world->AddSystem<platform::AnimatorSystem>();
        Bake();
        wave = world->CreateGameObject("Wave");
        wave->SetActive(false);
        platform::GameObject* go =
            platform::Instantiate(platform::TemplateRef("templates/enemies/Garoo.json"), Vector3(0, 0, 9),
                                  platform::Quaternion(1, 0, 0, 0), wave->transform());
        enemy = go ? go->GetComponent<AIEnemy>() : nullptr;
    }
    // Health the enemy lost to one player bullet flown at it from beside the player.
    float Shot() {
        const float before = enemy->_aiEnemyHealth->currentHealth;
        platform::GameObject* go =
            platform::Instantiate(platform::TemplateRef("templates/weapons/bullets/Tracer.json"),
                                  Vector3(0, 1, 1.5f), platform::Quaternion(1, 0, 0, 0));
        auto* bullet = go->GetComponent<Zintra::Weapon::Bullet>();
        bullet->moveSpeed = 40;
        bullet->damage = 10;
        RunFor(0.5);
        platform::DestroyImmediate(go);
        return before - enemy->_aiEnemyHealth->currentHealth;
    }

    platform::GameObject* wave = nullptr;
    AIEnemy* enemy = nullptr;
};

TEST_F(EnemyLateActivationTest, ShotsPassWhileTheWaveIsOffAndHitOnceItComesOn) {
    ASSERT_NE(enemy, nullptr);
    RunFor(0.5);
    EXPECT_EQ(Shot(), 0);
    wave->SetActive(true);
    EXPECT_FLOAT_EQ(Shot(), 10);
    EXPECT_FLOAT_EQ(Shot(), 10);
}

TEST_F(EnemyLateActivationTest, AWaveSwitchedOffAndOnAgainIsHitAgain) {
    ASSERT_NE(enemy, nullptr);
    wave->SetActive(true);
    RunFor(0.2);
    wave->SetActive(false);
    EXPECT_EQ(Shot(), 0);
    wave->SetActive(true);
    EXPECT_FLOAT_EQ(Shot(), 10);
}

}  // namespace
