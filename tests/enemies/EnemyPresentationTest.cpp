/*
 * Checks what can be seen when enemies are hurt and die: health bar, hit flash, contact shadow,
 * the kinds of death, and also the enemy's bullet and the EnemyHealth component. The enemy tests
 * build the visual parts by hand, hang them on the enemy's health or death slot and then call
 * TakeDamage, so the effect is driven by the same path as in play. Timed effects are sampled
 * partway and again after their end, with tolerances wide enough for the frame step. The death
 * tests share one fixture that attaches a different presentation per row and then expect the same
 * ending, an enemy that is gone after its removal delay.
 */
#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "enemies/AIEnemyBlastAnimation.h"
#include "enemies/AIEnemyShrinkAnimation.h"
#include "enemies/AIEnemySplit.h"
#include "enemies/AnimatorAsDeathAnimation.h"
#include "enemies/ContactShadow.h"
#include "enemies/DamageFX.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyHealth.h"
#include "enemies/HealthBar.h"
#include "enemies/RagdollEffect.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

using namespace enemy_test;
using platform::GameObject;

namespace {

TEST_F(EnemyTest, HealthBarFollowsHitsAndNeverGoesBelowEmpty) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -15}, {.detectRadius = 1});
    GameObject* bar = world->CreateGameObject("HealthBar", enemy->transform());
    auto* fill = world->CreateGameObject("Fill", bar->transform())->AddComponent<platform::SpriteRenderer>();
    fill->size = {2, 0.2f};
    // The bar stays inactive until its fill is assigned, so HealthBar does not become active
    // without one.
    bar->SetActive(false);
    auto* healthBar = bar->AddComponent<HealthBar>();
    healthBar->imageFill = fill;
    bar->SetActive(true);
    enemy->_aiEnemyHealth->_healthBar = healthBar;
    enemy->_aiEnemyHealth->TakeDamage(25);
    // The fill is 2 wide at full health, so 25 damage out of 100 leaves 0.75 x 2 = 1.5.
    EXPECT_FLOAT_EQ(fill->size.x, 1.5f);
    // The hit is larger than the 75 health left; the width has to stop at 0 and not turn negative.
    enemy->_aiEnemyHealth->TakeDamage(200);
    EXPECT_FLOAT_EQ(fill->size.x, 0);
    EXPECT_FALSE(bar->activeSelf());  // hidden at death
}

TEST_F(EnemyTest, HitFlashGlowsWhiteAndFadesToNoEmissionInAQuarterSecond) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -15}, {.detectRadius = 1});
    auto* body = world->CreateGameObject("Body", enemy->transform())->AddComponent<platform::MeshRenderer>();
    auto* fx = enemy->gameObject()->AddComponent<DamageFX>();
    fx->meshRenderers.emplace_back(body);
    enemy->_aiEnemyHealth->_damageFX = fx;
    // One frame lets the effect start up before the hit arrives.
    Frames(1);
    enemy->_aiEnemyHealth->TakeDamage(5);
    // Read without a frame in between: the flash is set by the hit itself, not by the next update.
    EXPECT_EQ(body->material().emission, (platform::Color{1, 1, 1, 1}));
    RunFor(0.125);
    // Halfway through the 0.25 s fade the glow is near 0.5; the tolerance covers where the frames
    // happen to fall.
    EXPECT_NEAR(body->material().emission.r, 0.5f, 0.08f);
    RunFor(0.2);
    // By now 0.325 s have passed, so the fade is over. The emission has to be exactly black with
    // alpha 1, not just close to it.
    EXPECT_EQ(body->material().emission, (platform::Color{0, 0, 0, 1}));
}

// Held at its peak the flash shows at a low frame rate too; a part that glows by itself (eyes)
// fades back to its own glow.
TEST_F(EnemyTest, HitFlashHoldsItsPeakAndLeavesGlowingPartsGlowing) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -15}, {.detectRadius = 1});
    auto* body = world->CreateGameObject("Body", enemy->transform())->AddComponent<platform::MeshRenderer>();
    const platform::Color eyes{1, 0.9f, 0.2f, 1};
    // One plain material and one that glows, on the same renderer, so the effect has to remember
    // an emission for each material and not one for the whole body.
    body->materials = {platform::Material{}, platform::Material{}};
    body->materials[1].emission = eyes;
    auto* fx = enemy->gameObject()->AddComponent<DamageFX>();
    fx->meshRenderers.emplace_back(body);
    // The hold is a share of the flash time: 0.4 of 0.25 s keeps the peak for 0.1 s and leaves
    // 0.15 s for the fade.
    fx->peakHold = 0.4f;
    enemy->_aiEnemyHealth->_damageFX = fx;
    Frames(1);
    enemy->_aiEnemyHealth->TakeDamage(5);
    const platform::Color peak{1, 1, 1, 1};
    EXPECT_EQ(body->materials[0].emission, peak);
    EXPECT_EQ(body->materials[1].emission, peak);
    RunFor(0.08);  // still inside the held share (0.4 x 0.25 s)
    EXPECT_EQ(body->materials[0].emission, peak);
    RunFor(0.1);  // fading: 0.18 s is a little over half way from the hold's end
    // At 0.18 s the fade has run 0.08 of its 0.15 s, which leaves about 0.47 of the glow.
    EXPECT_NEAR(body->materials[0].emission.r, 0.45f, 0.12f);
    RunFor(0.2);
    EXPECT_EQ(body->materials[0].emission, (platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(body->materials[1].emission, eyes);
}

// The blob stays on the ground under the body as it lunges and shrinks, and goes when it is hidden.
TEST_F(EnemyTest, ContactShadowFollowsTheBodyAcrossTheGroundAndGoesWithIt) {
    // No enemy component or baked ground is needed here; the shadow depends only on the transforms
    // and on whether the body is active.
    GameObject* enemy = world->CreateGameObject("Enemy");
    enemy->transform()->SetPosition({2, 0, 3});
    GameObject* body = world->CreateGameObject("Body", enemy->transform());
    GameObject* blob = world->CreateGameObject("ContactShadow", enemy->transform());
    blob->transform()->SetLocalPosition({0, 0.03f, 0});
    blob->transform()->SetLocalScale({1.5f, 1, 1.5f});
    auto* disc = world->CreateGameObject("Core", blob->transform())->AddComponent<platform::MeshRenderer>();
    blob->AddComponent<ContactShadow>()->body = body;
    Frames(1);
    // Only the ground part of the move counts: z goes from 3 to 3.5, while the 0.4 lift must not
    // raise the blob from its 0.03.
    body->transform()->SetLocalPosition({0, 0.4f, 0.5f});  // a lunge forward and up
    body->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});  // a shrink
    Frames(1);
    const Vector3 at = blob->transform()->position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.z, 3.5f, 1e-4f);
    EXPECT_NEAR(at.y, 0.03f, 1e-4f);
    // The blob's own scale of 1.5 is multiplied by the body's 0.5.
    EXPECT_NEAR(blob->transform()->localScale().x, 0.75f, 1e-4f);
    EXPECT_TRUE(disc->enabled());
    body->SetActive(false);
    Frames(1);
    // The disc hangs under the blob, beside the body and not below it, so hiding the body does not
    // hide it. The component has to turn the renderer off, and on again when the body returns.
    EXPECT_FALSE(disc->enabled());
    body->SetActive(true);
    Frames(1);
    EXPECT_TRUE(disc->enabled());
}

enum class Death { None, Blast, Split, Ragdoll, Animator, Shrink };

// Builds an enemy's death presentation by hand for the kind given by the row. The pointers stay
// null for kinds that do not use them, which the test relies on when it checks the child.
class DeathPresentationTest : public EnemyTest, public ::testing::WithParamInterface<Death> {
protected:
    GameObject* model = nullptr;
    GameObject* child = nullptr;
    platform::Rigidbody* ragdollBody = nullptr;

    // Call this after the enemy is made and before the lethal hit, since the death uses whatever
    // sits in _aiEnemyDeathAnimation at that moment.
    void Attach(AIEnemy* enemy) {
        model = world->CreateGameObject("Model", enemy->transform());
        model->AddComponent<platform::MeshRenderer>();
        GameObject* go = enemy->gameObject();
        switch (GetParam()) {
            // Leaves the slot unset, which covers an enemy that dies without any presentation.
            case Death::None:
                return;
            case Death::Blast: {
                auto* d = go->AddComponent<AIEnemyBlastAnimation>();
                d->objectFBX = model;
                enemy->_aiEnemyDeathAnimation = d;
                return;
            }
            case Death::Split: {
                auto* d = go->AddComponent<AIEnemySplit>();
                d->objectFBX = model;
                // The child starts hidden below its parent, so the split has to both activate it
                // and detach it.
                child = world->CreateGameObject("Child", enemy->transform());
                child->transform()->SetLocalPosition({1, 0, 0});
                child->SetActive(false);
                d->splittedEnemy.emplace_back(child);
                enemy->_aiEnemyDeathAnimation = d;
                return;
            }
            case Death::Ragdoll: {
                auto* d = go->AddComponent<RagdollEffect>();
                auto* part = model->AddComponent<platform::BoxCollider>();
                part->center = {0, 0.5f, 0};
                // While the enemy lives, the part has no active collider and its body is
                // kinematic, so physics does not move it; the death has to release it.
                part->SetEnabled(false);
                ragdollBody = model->AddComponent<platform::Rigidbody>();
                ragdollBody->isKinematic = true;
                // Called only once the collider and the body are on the model, so that both are
                // there to be collected.
                d->GetAllRagdollObject();
                d->_otherColliders.emplace_back(enemy->_collider.get());
                enemy->_aiEnemyDeathAnimation = d;
                return;
            }
            case Death::Animator: {
                auto* d = go->AddComponent<AnimatorAsDeathAnimation>();
                d->bcMain = enemy->_collider.get();
                d->agent = enemy->_agent.get();
                enemy->_aiEnemyDeathAnimation = d;
                return;
            }
            case Death::Shrink: {
                auto* d = go->AddComponent<AIEnemyShrinkAnimation>();
                d->objectFBX = model;
                enemy->_aiEnemyDeathAnimation = d;
                return;
            }
        }
    }
};

TEST_P(DeathPresentationTest, EveryDeathEndsWithTheEnemyGone) {
    Bake();
    // Health and damage are both 10, so the hit brings health to exactly zero, with nothing to
    // spare.
    AIEnemy* enemy = MakeEnemy({0, 0, -6}, {.health = 10});
    Frames(2);
    Attach(enemy);
    enemy->_aiEnemyHealth->TakeDamage(10);
    RunFor(1.0);
    switch (GetParam()) {
        case Death::Blast:
        case Death::Shrink:
            // The model has to be hidden within the first second, well ahead of the removal of the
            // enemy itself.
            EXPECT_FALSE(model->activeSelf());
            break;
        case Death::Split:
            EXPECT_TRUE(child->activeInHierarchy());
            // Without a parent the child is not switched off together with the dead enemy.
            EXPECT_EQ(child->transform()->parent(), nullptr);
            // A local offset of (1, 0, 0) below an enemy at (0, 0, -6) gives (1, 0, -6). The 0.8
            // allows for movement before the death and after the split.
            EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(1, 0, -6)), 0, 0.8f);
            break;
        case Death::Ragdoll:
            EXPECT_FALSE(ragdollBody->isKinematic);
            EXPECT_LT(Pos(enemy).z, -6 + 0.01f);  // pushed away from the player, never toward it
            break;
        default:
            break;
    }
    // Together with the second already run, this ends 0.1 s past the removal delay.
    RunFor(AIEnemy::kRemoveDelay - 1.0 + 0.1);
    EXPECT_FALSE(enemy->gameObject()->activeInHierarchy());
    // Set only in the Split row; the other kinds leave it null.
    if (child) {
        EXPECT_TRUE(child->activeInHierarchy());  // the split-off enemy lives on
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeathPresentationTest,
                         ::testing::Values(Death::None, Death::Blast, Death::Split, Death::Ragdoll,
                                           Death::Animator, Death::Shrink));

TEST_F(EnemyTest, EnemyBulletThatTouchesNothingIsGoneAfterThreeSeconds) {
    platform::TemplateRef bulletTemplate("templates/enemies/EnemyBullet.json");
    GameObject* bullet =
        platform::Instantiate(bulletTemplate, Vector3(0, 1, 10), platform::Quaternion(1, 0, 0, 0));
    // The reference turns false once the bullet is destroyed, so the raw pointer is only used
    // while the reference still holds.
    platform::Ref<GameObject> ref(bullet);
    RunFor(EnemyBullet::kLifeTime - 0.1);
    EXPECT_TRUE(ref);
    // The bullet starts at z = 10 and flies along +z; having passed 10.5 shows that it was moving
    // and not just waiting for its time to run out.
    EXPECT_GT(bullet->transform()->position().z, 10.5f);
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

// The prob field is the chance in percent that a bullet hurts. The expected bullet hits are one
// above the stored chance, 31 for 30 and 1 for 0, as the roll counts a value equal to the chance
// as a hit.
struct ProbCase {
    bool on;
    int prob;
    DamageSource source;
    int expectedHits;  // of 100
    int storedProb;
};

class EnemyHealthProbabilityTest : public zintra_test::WorldTest,
                                   public ::testing::WithParamInterface<ProbCase> {};

TEST_P(EnemyHealthProbabilityTest, BulletsMissByTheChanceOthersAlwaysHurt) {
    const ProbCase& c = GetParam();
    // A fixed seed makes the rolls, and so the number of hits, the same on every run.
    platform::Random::Seed(7);
    auto* health = world->CreateGameObject("Health")->AddComponent<EnemyHealth>();
    // With 1000 health and 1 damage per shot, the health lost equals the number of hits, and 100
    // shots cannot kill.
    health->InitHealth(1000);
    health->isDamageProbOn = c.on;
    health->damageProb = c.prob;
    for (int i = 0; i < 100; ++i) health->TakeDamage(c.source, 1);
    // Rows without chance have to match exactly. The others may be off by 12, so an expected 31
    // accepts 19 to 43.
    EXPECT_NEAR(1000 - health->currentHealth, c.expectedHits,
                c.expectedHits == 100 || c.expectedHits == 0 ? 0 : 12);
    // A chance outside 0 to 100 is written back clamped: 150 becomes 100 and -5 becomes 0, while
    // 30 stays as it was.
    EXPECT_EQ(health->damageProb, c.storedProb);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnemyHealthProbabilityTest,
                         ::testing::Values(ProbCase{false, 30, DamageSource::Bullet, 100, 30},
                                           ProbCase{true, 30, DamageSource::Bullet, 31, 30},
                                           ProbCase{true, 30, DamageSource::Grenade, 100, 30},
                                           ProbCase{true, 30, DamageSource::Knife, 100, 30},
                                           ProbCase{true, 150, DamageSource::Bullet, 100, 100},
                                           ProbCase{true, -5, DamageSource::Bullet, 1, 0}));

TEST_F(EnemyTest, EnemyHealthClampsAtZeroAndDiesOnce) {
    auto* health = world->CreateGameObject("Health")->AddComponent<EnemyHealth>();
    health->InitHealth(50);
    // The hit takes 80 from 50 health, so without the clamp the result would be -30.
    health->TakeDamage(DamageSource::Bullet, 80);
    EXPECT_FLOAT_EQ(health->currentHealth, 0);
    EXPECT_FALSE(health->isAlive);
    EXPECT_FLOAT_EQ(health->GetNormalizeHealth(), 0);
    // SetHealth takes a share of the full health, not points: 0.7 x 50 = 35.
    health->SetHealth(0.7f);
    EXPECT_FLOAT_EQ(health->currentHealth, 35);
}

}  // namespace
