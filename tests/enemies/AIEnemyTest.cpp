/*
 * Puts one or more enemies near a player at the origin and checks how they notice, chase, bite,
 * shoot, retreat, wake each other and die. Each test calls Bake before it makes an enemy, then
 * steps the world with Frames or RunFor and reads the outcome from the enemy's parts, the player's
 * health, the session and the level. Some results are checked straight after TakeDamage with no
 * frame between, so those reactions must happen inside the call. Tests with several variants take
 * their numbers from a table of rows.
 */
#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "platform/physics/Collider.h"

using namespace enemy_test;

namespace {

struct SightCase {
    const char* name;
    float playerDistance;
    bool wallBetween;
    bool canDetectObstacle;
    bool detected;
};

// Joins the enemy world with a table row; gtest builds a fresh fixture for each row, so no enemy
// or wall carries over.
class DetectionTest : public EnemyTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(DetectionTest, SeesThePlayerOnlyInRangeAndInSight) {
    const SightCase& c = GetParam();
    // The box sits at z -3, halfway between the player at 0 and an enemy at -6, so it cuts the
    // line of sight.
    if (c.wallBetween)
        Bake({{{0, 1.5f, -3}, {8, 3, 0.5f}}});
    else
        Bake();
    // With a radius of 8, the row at 6 is in range and the row at 12 is not.
    AIEnemy* enemy = MakeEnemy({0, 0, -c.playerDistance}, {.detectRadius = 8});
    enemy->_aiEnemyDetection->canDetectObstacle = c.canDetectObstacle;
    Frames(3);
    // The flag, the state and the movement target have to agree; a target without a detection
    // would make an idle enemy walk.
    EXPECT_EQ(enemy->_aiEnemyDetection->isPlayerDetect, c.detected);
    EXPECT_EQ(enemy->enemyState, c.detected ? EnemyState::Chasing : EnemyState::Idle);
    EXPECT_EQ(enemy->_aiEnemyMovement->GetCurrentTarget() != nullptr, c.detected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DetectionTest,
                         ::testing::Values(SightCase{"InRangeInTheOpen", 6, false, true, true},
                                           SightCase{"BeyondTheRadius", 12, false, true, false},
                                           SightCase{"WallBetween", 6, true, true, false},
                                           SightCase{"WallIgnoredWhenObstaclesAreNotChecked", 6, true, false,
                                                     true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EnemyTest, EnemiesStayIdleWhileTheGameIsNotBeingPlayed) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -5});
    // At distance 5 the enemy would normally notice the player. Setting GAMEPLAY later, with
    // nothing else changed, must start the chase within two frames, which shows that the game
    // state alone held it back.
    session->gameState = GameState::NONE;
    const Vector3 start = Pos(enemy);
    RunFor(2);
    EXPECT_FALSE(enemy->_aiEnemyDetection->isPlayerDetect);
    EXPECT_EQ(enemy->enemyState, EnemyState::Idle);
    EXPECT_LT(glm::distance(Pos(enemy), start), 0.01f);
    EXPECT_FLOAT_EQ(PlayerHealthLeft(), 100);
    session->gameState = GameState::GAMEPLAY;
    Frames(2);
    EXPECT_EQ(enemy->enemyState, EnemyState::Chasing);
}

TEST_F(EnemyTest, AnEnemyInReachStopsBitingWhenTheSessionLeavesGameplay) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -3}, {.attackInterval = 0.5f});
    RunFor(1.5);
    ASSERT_LT(PlayerHealthLeft(), 100);
    session->gameState = GameState::NONE;
    // Taken before another frame runs, so any bite after the state change shows up. At one bite
    // per 0.5 seconds, the 3 seconds that follow would leave room for about six.
    const float health = PlayerHealthLeft();
    RunFor(3);
    EXPECT_FLOAT_EQ(PlayerHealthLeft(), health);
    EXPECT_TRUE(enemy->IsAlive());
}

struct IntervalCase {
    float interval;
    float damage;
};

class MeleeIntervalTest : public EnemyTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(MeleeIntervalTest, StopsAtTheStoppingDistanceAndBitesOncePerInterval) {
    Bake();
    const IntervalCase& c = GetParam();
    AIEnemy* enemy =
        MakeEnemy({0, 0, -7}, {.stoppingDistance = 1.2f, .attackInterval = c.interval, .damage = c.damage});
    // Walk in; the first bite comes on the frame it arrives.
    int frames = 0;
    while (!enemy->_aiEnemyAttack->canEnemyAttack && frames++ < 600) Frames(1);
    // The walk-in loop also ends after about 600 frames, so this tells an arrival from a timeout
    // before the timing checks rely on it.
    ASSERT_TRUE(enemy->_aiEnemyAttack->canEnemyAttack);
    // Measured on the ground plane only, so a height difference does not count; 0.4 is taken off
    // for the player's own radius.
    const float gap =
        glm::length(platform::Vector2(Pos(enemy).x, Pos(enemy).z)) - 0.4f;  // to the player's surface
    EXPECT_LE(gap, 1.2f + 0.15f);
    EXPECT_GT(gap, 0.5f);
    // A few frames let the first bite land while staying well short of the next interval, so
    // exactly one bite is expected.
    Frames(3);
    EXPECT_FLOAT_EQ(PlayerHealthLeft(), 100 - c.damage);
    // Then one more bite per interval, never two per attack.
    RunFor(c.interval * 3 + 0.05);
    // The arrival bite plus three more: at interval 1 and damage 10, 3.05 seconds later health is
    // 100 - 40 = 60. The extra 0.05 seconds lets the third bite fall inside the run.
    EXPECT_FLOAT_EQ(PlayerHealthLeft(), 100 - 4 * c.damage);
}

INSTANTIATE_TEST_SUITE_P(Rows, MeleeIntervalTest,
                         ::testing::Values(IntervalCase{0.5f, 5}, IntervalCase{1.0f, 10},
                                           IntervalCase{1.5f, 7}));

TEST_F(EnemyTest, RangedEnemyShotsFlyToThePlayerAndHurtIt) {
    Bake();
    AIEnemy* enemy = MakeEnemy(
        {0, 0, -8},
        {.attack = EnemyAttackType::Range, .stoppingDistance = 6, .attackInterval = 2, .damage = 12});
    // The enemy first walks from 8 to its stopping distance of 6, and its shots need time to fly.
    // One or two hits are therefore accepted, leaving 88 or 76 health.
    RunFor(2.0);
    EXPECT_TRUE(enemy->_aiEnemyAttack->canEnemyAttack);
    EXPECT_LE(PlayerHealthLeft(), 100 - 12);
    EXPECT_GE(PlayerHealthLeft(), 100 - 24);
}

struct RetreatCase {
    const char* name;
    int probability;
    float damage;  // one hit on 100 health
    GameplayType levelKind;
    bool retreats;
};

class RetreatTest : public EnemyTest, public ::testing::WithParamInterface<RetreatCase> {};

// Probabilities of 100 and 0 leave nothing to chance, so each row has one fixed outcome.
TEST_P(RetreatTest, RetreatsOnceWhenBadlyHurt) {
    const RetreatCase& c = GetParam();
    Bake();
    level->gameplayType = c.levelKind;
    platform::GameObject* spawn = world->CreateGameObject("Spawn");
    spawn->transform()->SetPosition({10, 0, 10});
    // Registers the spawn with the level as the place to fall back to; the retreat target is
    // compared with it below.
    level->_EnemyDetails.push_back(LevelEnemyDetail{0, spawn});
    AIEnemy* enemy = MakeEnemy({0, 0, -5}, {.fallbackProbability = c.probability});
    Frames(2);
    enemy->_aiEnemyHealth->TakeDamage(c.damage);
    EXPECT_EQ(enemy->canEnemyFallback, c.retreats);
    // Rows without a retreat end here, as the checks below follow the walk to the spawn.
    if (!c.retreats) return;
    EXPECT_EQ(enemy->_aiEnemyMovement->GetCurrentTarget(), spawn->transform());
    EXPECT_FALSE(enemy->_aiEnemyAttack->canEnemyAttack);
    // From (0, 0, -5) to (10, 0, 10) is about 18 units, so the enemy has to average at least 2
    // units per second to be within 2 of the spawn in time.
    RunFor(8);
    EXPECT_TRUE(enemy->isEnemyFallbacked);
    EXPECT_LT(glm::distance(Pos(enemy), Vector3(10, 0, 10)), 2.0f);
}

// The limit is inclusive: 70 damage leaves 30 of 100 health and retreats, while 69 leaves 31 and
// does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, RetreatTest,
    ::testing::Values(RetreatCase{"AtThirtyPercent", 100, 70, GameplayType::Elimination, true},
                      RetreatCase{"AboveThirtyPercent", 100, 69, GameplayType::Elimination, false},
                      RetreatCase{"NeverWithProbabilityZero", 0, 75, GameplayType::Elimination, false},
                      RetreatCase{"NeverInDefenceLevels", 100, 80, GameplayType::DefenceStructure, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EnemyTest, AHitWakesAnIdleEnemyToChaseThePlayer) {
    Bake();
    // At 15 units with a radius of 3 the enemy cannot see the player, so only the hit can start
    // the chase.
    AIEnemy* enemy = MakeEnemy({0, 0, -15}, {.detectRadius = 3});
    Frames(2);
    ASSERT_EQ(enemy->enemyState, EnemyState::Idle);
    enemy->_aiEnemyHealth->TakeDamage(5);
    EXPECT_EQ(enemy->enemyState, EnemyState::Chasing);
    EXPECT_EQ(enemy->_aiEnemyMovement->GetCurrentTarget(), session->_player->transform());
}

// Waking the neighbours is the level's job (BaseLevel::CheckForNearEnemyTrigger); enable this once
// the level does it.
TEST_F(EnemyTest, AHitWakesEveryLevelEnemyWithinTheTriggerRadius) {
    // The neighbours stand 9 and 11 units from the one that is hit, so the expected trigger radius
    // lies between the two. A detect radius of 1 keeps their own sight out of it.
    Bake();
    AIEnemy* hit = MakeEnemy({0, 0, -15}, {.detectRadius = 1});
    AIEnemy* near = MakeEnemy({9, 0, -15}, {.detectRadius = 1});
    AIEnemy* far = MakeEnemy({-11, 0, -15}, {.detectRadius = 1});
    Frames(2);
    hit->_aiEnemyHealth->TakeDamage(5);
    EXPECT_EQ(hit->enemyState, EnemyState::Chasing);
    EXPECT_EQ(near->enemyState, EnemyState::Chasing);
    EXPECT_EQ(far->enemyState, EnemyState::Idle);
}

// The first hit already kills, as 60 exceeds 50 health. A second in the same frame and a third one
// frame later must add neither reward nor count.
TEST_F(EnemyTest, KillRewardIsReportedOnceAndTheBodyIsGoneAfterItsDelay) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -15}, {.detectRadius = 1, .health = 50, .killReward = 30});
    Frames(2);
    enemy->_aiEnemyHealth->TakeDamage(60);
    enemy->_aiEnemyHealth->TakeDamage(60);
    Frames(1);
    enemy->_aiEnemyHealth->TakeDamage(10);
    EXPECT_EQ(enemy->enemyState, EnemyState::Dead);
    EXPECT_EQ(level->enemyKillReward, 30);
    EXPECT_EQ(level->deadEnemyCounter, 1);
    EXPECT_FALSE(enemy->_collider->enabled());
    EXPECT_FALSE(enemy->_agent->enabled());
    // Checks both sides of the delay: still active shortly before it ends, and gone once the two
    // runs together have passed it by about 0.1 seconds.
    RunFor(AIEnemy::kRemoveDelay - 0.2);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    RunFor(0.3);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

TEST_F(EnemyTest, AnEnemyKilledBeforeItsFirstFrameStaysDead) {
    Bake();
    AIEnemy* enemy = MakeEnemy({0, 0, -6}, {.detectRadius = 8, .health = 50, .killReward = 30});
    // The player is within the detect radius, so if the first frames reset the enemy's state, it
    // would come back as a chasing one.
    enemy->_aiEnemyHealth->TakeDamage(60);  // a grenade on the spawn point, before it ever ran
    Frames(3);
    EXPECT_EQ(enemy->enemyState, EnemyState::Dead);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(level->deadEnemyCounter, 1);
}

}  // namespace
