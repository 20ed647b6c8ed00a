// Defence levels: waves and their limit, the enemy pick, fallen walls, the timer text, the
// structure's health, shield and stages, and what a turret may lock.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameTypes.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "enemies/AIEnemyHealth.h"
#include "enemies/EnemyDamageTargets.h"
#include "enemies/EnemyLevelLink.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyTestWorld.h"
#include "enemies/NPCCharacterAI.h"
#include "enemies/NpcManager.h"
#include "levels/DefenceStructure.h"
#include "levels/DefenceTurret.h"
#include "levels/DefenceWall.h"
#include "levels/LevelDefenceStructureChange.h"
#include "platform/core/Random.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/TempDir.h"

using enemy_test::Vector3;
using platform::GameObject;

namespace {

// Kept apart from the wall layer because the turret fixture puts enemies and walls in its mask but
// not structures, and that turret stands inside the structure's own box.
constexpr int kStructureLayer = 10;
constexpr int kWallLayer = 11;

// Every test starts with one structure at the origin and a defence level that spawns from a point
// 15 units away along +z. The constructor leaves the level unstarted, so a test can set the limit,
// interval and wave size before it calls LevelStart.
class DefenceTest : public enemy_test::EnemyTest {
protected:
    DefenceTest() {
        RegisterGameTypes();
        platform::PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        // A fixed seed makes the random wave sizes and picks repeat from run to run.
        platform::Random::Seed(11);
        Bake();
        auto* enemies = world->CreateGameObject("EnemyManager")->AddComponent<EnemyManager>();
        enemies->listEnemyPrefeb.emplace_back("templates/enemies/Garoo.json");
        // Set by hand and cleared by hand in the destructor, because the component belongs to this
        // test's world and the static pointer would outlive it.
        EnemyManager::_instance = enemies;
        structure = MakeStructure({0, 0, 0});
        defence = world->CreateGameObject("DefenceLevel")->AddComponent<LevelDefenceStructureChange>();
        defence->gameplayType = GameplayType::DefenceStructure;
        defence->_defenceTower = structure;
        // The single bound 101 lies above any draw from 1 to 100, so the pick is index 0, the one
        // template listed above.
        defence->enemyGenerateRange = {101};
        defence->defenceStructureBuildTime = 600;
        GameObject* point = world->CreateGameObject("SpawnPoint", defence->transform());
        point->transform()->SetPosition({0, 0, 15});
        defence->_EnemyDetails.push_back({0, point});
        session->SetCurrectLevel(defence);
        session->gameplayType = GameplayType::DefenceStructure;
    }
    ~DefenceTest() override {
        // The order matters: the pointer goes before the enemies it points to, and the world goes
        // while the events and the preferences store are still there for components being torn
        // down.
        EnemyManager::_instance = nullptr;
        world.reset();
        EventManager::ClearAll();
        platform::PlayerPrefs::Close();
    }

    // Builds a structure at full health, 200, with its shield present but switched off, as the
    // revival test expects to find it.
    DefenceStructure* MakeStructure(const Vector3& at) {
        GameObject* go = world->CreateGameObject("DefenceStructure");
        go->SetTag("DefenceStructure");
        go->SetLayer(kStructureLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {3, 4, 3};
        // Half the height of 4, so the box rises from the object's position instead of being sunk
        // halfway below it.
        box->center = {0, 2, 0};
        auto* s = go->AddComponent<DefenceStructure>();
        s->maxHealth = 200;
        s->shieldObject = world->CreateGameObject("Shield", go->transform());
        s->shieldObject->SetActive(false);
        s->health = s->maxHealth;
        return s;
    }

    // The default wall is 4 wide, 2 high and 0.6 thick, with 50 health. It stands across the z
    // axis, which is where the spawn point and most turret targets lie.
    DefenceWall* MakeWall(const Vector3& at, const Vector3& size = {4, 2, 0.6f}) {
        GameObject* go = world->CreateGameObject("Wall");
        go->SetTag("DefenceWall");
        go->SetLayer(kWallLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = size;
        // Half of whatever height was asked for, so walls of other sizes also stand on their
        // position.
        box->center = {0, size.y / 2, 0};
        auto* wall = go->AddComponent<DefenceWall>();
        wall->maxHealth = wall->currenthealth = 50;
        return wall;
    }

    // Counts from the level's own list, passing over empty entries and the dead. Tests compare it
    // with spawnEnemyCounter to see that the level's bookkeeping matches what is really alive.
    int Alive() const {
        int n = 0;
        for (const auto& e : defence->_listEnemy)
            if (e && e->IsAlive()) ++n;
        return n;
    }
    // Kills the first living enemy in list order, with damage far beyond its health. With nobody
    // alive it does nothing.
    void KillOne() {
        for (const auto& e : defence->_listEnemy)
            if (e && e->IsAlive()) {
                e->_aiEnemyHealth->TakeDamage(10000);
                return;
            }
    }

    zintra_test::TempDir dir;
    DefenceStructure* structure = nullptr;
    LevelDefenceStructureChange* defence = nullptr;
};

TEST_F(DefenceTest, WithALimitOfOneNeverTwoAliveAndTheNextComesAtTheFirstStepAfterADeath) {
    defence->enemySpawnMaxLimit = 1;
    defence->enemySpawnInterval = 2;
    // A wave may draw 1 or 2 enemies here, so it is the limit, not the wave size, that has to hold
    // the count at one.
    defence->minMaxEnemySpawnCountAtSameTime = {1, 3};
    defence->LevelStart();
    EXPECT_EQ(Alive(), 1);
    // 300 frames let the 2 second interval run out while the level is full, which must neither add
    // an enemy nor store up several for later.
    for (int i = 0; i < 5 * 60; ++i) {
        Frames(1);
        ASSERT_LE(Alive(), 1) << "frame " << i;
    }
    KillOne();
    EXPECT_EQ(Alive(), 0);
    world->Step(platform::Time::fixedDeltaTime);  // the interval passed long ago: one step is enough
    EXPECT_EQ(Alive(), 1);
    // The death took one off the counter and the new enemy put one back. A counter that missed the
    // death would read 2.
    EXPECT_EQ(defence->spawnEnemyCounter, 1);
}

// Two spawned enemies and one young make 3 against a limit of 2. The first death brings the
// counter to 2, which is still full, and room appears only below that. If the young were not
// counted on joining, its death would free a place it never took.
TEST_F(DefenceTest, YoungLeftByASplitCountAgainstTheLimitSoTheirDeathsMakeNoExtraRoom) {
    defence->enemySpawnMaxLimit = 2;
    defence->enemySpawnInterval = 1;
    defence->minMaxEnemySpawnCountAtSameTime = {2, 2};
    defence->LevelStart();
    ASSERT_EQ(Alive(), 2);
    // Made outside the level, so that JoinLevel alone is what adds it to the level's count.
    AIEnemy* young = MakeEnemy({4, 0, 12}, {.inLevel = false});
    EnemyLevelLink::JoinLevel(defence, *young);
    // Joining is not refused at the limit: the counter may stand above enemySpawnMaxLimit, and the
    // waves then have to wait.
    EXPECT_EQ(defence->spawnEnemyCounter, 3);
    Frames(1);  // everyone up and about before the first death
    for (int i = 0; i < 3; ++i) {
        KillOne();
        RunFor(0.05);
    }
    // Twice the spawn interval, so a refill has time to happen and to overshoot if the count were
    // wrong.
    RunFor(2);
    EXPECT_LE(Alive(), 2) << "the waves refill to the limit, never past it";
    EXPECT_EQ(defence->spawnEnemyCounter, Alive());
}

// Bounds are cut to whole numbers and the upper one is left out: {1, 3} gives 1 or 2, and {2.9,
// 3.2} becomes 2 to 3 and gives 2. {2, 2} leaves no number between its bounds, so the bound itself
// is used.
TEST_F(DefenceTest, WaveSizeComesFromTheHalfOpenRangeAndEqualBoundsGiveThatBound) {
    const std::pair<platform::Vector2, std::set<int>> cases[] = {
        {{1, 3}, {1, 2}}, {{2, 2}, {2}}, {{2.9f, 3.2f}, {2}}};
    for (const auto& [range, allowed] : cases) {
        std::set<int> seen;
        // The sets must match exactly, so there have to be enough trials for both sizes of the
        // first range to turn up.
        for (int trial = 0; trial < 60; ++trial) {
            defence->minMaxEnemySpawnCountAtSameTime = range;
            // Far above any wave in the table, so the limit never trims the size being measured.
            defence->enemySpawnMaxLimit = 100;
            // Reset before each call, so the counter afterwards is the size of that one wave,
            // although enemies of earlier trials are still in the world.
            defence->spawnEnemyCounter = 0;
            defence->GenerateEnemy();
            seen.insert(defence->spawnEnemyCounter);
        }
        EXPECT_EQ(seen, allowed) << range.x << ", " << range.y;
    }
}

TEST_F(DefenceTest, AttackersOfAFallenWallTurnToTheStructureWithinOneStep) {
    DefenceWall* wall = MakeWall({0, 0, 8});
    defence->enemySpawnMaxLimit = 1;
    defence->LevelStart();
    AIEnemy* enemy = defence->_listEnemy.front();
    // Forced onto the wall, so the later switch to the structure can only come from the wall's
    // fall and not from the enemy's first choice of target.
    enemy->_aiEnemyMovement->SetForceFullyTarget(wall->transform());
    // Twice the wall's 50 health, so one blow fells it.
    wall->TakeDamage(100);
    ASSERT_FALSE(wall->gameObject()->activeSelf());
    world->Step(platform::Time::fixedDeltaTime);
    EXPECT_EQ(enemy->_aiEnemyMovement->GetCurrentTarget(), structure->transform());
}

TEST_F(DefenceTest, AWallShowsItsDamagedLookFromTheFirstHitAndFallsAtNoHealth) {
    DefenceWall* wall = MakeWall({5, 0, 5});
    wall->objectNewWall = world->CreateGameObject("New", wall->transform());
    wall->objectDamagedWall = world->CreateGameObject("Damaged", wall->transform());
    // Called by hand because the two looks are assigned after MakeWall has added the component,
    // and Awake is what sets which of them shows at the start.
    wall->Awake();
    EXPECT_TRUE(wall->objectNewWall->activeSelf());
    EXPECT_FALSE(wall->objectDamagedWall->activeSelf());
    wall->TakeDamage(10);
    EXPECT_FALSE(wall->objectNewWall->activeSelf());
    EXPECT_TRUE(wall->objectDamagedWall->activeSelf());
    EXPECT_TRUE(wall->gameObject()->activeSelf());
    // 10 and then 40 use up the 50 health exactly, so the wall must fall at zero and not first
    // below it.
    wall->TakeDamage(40);
    EXPECT_FALSE(wall->gameObject()->activeSelf());
}

TEST_F(DefenceTest, AnAttackerBreaksTheStructureAndTheLevelFailsOnce) {
    defence->enemySpawnMaxLimit = 1;
    defence->LevelStart();
    const float before = structure->health;
    // Long enough for the enemy to cover the 15 units from its spawn point and land at least one
    // blow.
    RunFor(20);
    EXPECT_LT(structure->health, before) << "the enemy walked to the structure and struck it";
    // Far more than the health that is left. Health must stop at 0 and not go negative.
    structure->TakeDamage(10000);
    EXPECT_EQ(structure->health, 0);
    // The level end is checked after a frame, which gives the level a chance to react to the
    // broken structure.
    Frames(1);
    EXPECT_TRUE(defence->isLevelEnd);
    EXPECT_FALSE(session->IsPlaying());
    EXPECT_TRUE(defence->canRevive) << "the first loss offers the revive";
}

// Rounding comes before grouping and before the test for zero: 1199.6 becomes 1200 and gains its
// comma, 0.5 rounds up to "1", while 0.49 and -0.3 round to zero and give no text. A value that
// rounds below zero keeps its sign.
TEST(DefenceTimeLeft, WholeSecondsGroupedInThousandsAndEmptyWhenTheyRoundToZero) {
    const std::pair<float, const char*> cases[] = {
        {1200, "1,200"}, {1199.6f, "1,200"}, {999.4f, "999"}, {1234567, "1,234,567"},
        {59.5f, "60"},   {0.5f, "1"},        {0.49f, ""},     {0, ""},
        {-0.3f, ""},     {-2, "-2"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(LevelDefenceStructureChange::FormatTimeLeft(seconds), text) << seconds;
}

// A bound must be strictly above the draw: with {50, 80, 101}, 49 falls under 50 and gives index
// 0, but 50 does not and moves on to 80, index 1. A zero bound takes its template out of the pick.
// With {30, 60} and a draw of 60 nothing is above, so index 0 is the fallback, as it is for an
// empty list.
TEST(DefencePick, TheFirstNonZeroBoundAboveTheDrawElseTheFirstTemplate) {
    struct Case {
        std::vector<int> bounds;
        int draw;
        int index;
    };
    const Case cases[] = {
        {{50, 80, 101}, 1, 0},  {{50, 80, 101}, 49, 0},
        {{50, 80, 101}, 50, 1}, {{50, 80, 101}, 79, 1},
        {{50, 80, 101}, 80, 2}, {{50, 80, 101}, 100, 2},
        {{0, 60, 101}, 1, 1},   {{0, 0, 101}, 100, 2},
        {{30, 60}, 60, 0},      {{}, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelDefenceStructureChange::EnemyIndexForDraw(c.bounds, c.draw), c.index) << c.draw;
}

TEST_F(DefenceTest, ThePickFollowsThePercentBands) {
    defence->enemyGenerateRange = {50, 80, 101};
    int counts[3] = {0, 0, 0};
    // With 6000 draws the standard deviation of a share is below 0.007, so the tolerance of 0.03
    // leaves over four of them on either side.
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        const int index = defence->GetRandomNumberForEnemyProbabilty();
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 2);
        ++counts[index];
    }
    // Draws run from 1 to 100, so the first band holds 1 to 49, which is 49 of them and not 50.
    // The second holds 50 to 79, 30 draws, and the third 80 to 100, 21 draws.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.49, 0.03);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.30, 0.03);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.21, 0.03);
}

TEST_F(DefenceTest, AfterARevivalTheStructureIsWholeAndIgnoresHarmForFiveSeconds) {
    structure->TakeDamage(150);
    ASSERT_EQ(structure->health, 50);
    // The structure is reached through the event alone. No method of its own is called here, so
    // this also checks that it listens.
    EventManager::RaiseOnRevivePlayer(5);
    EXPECT_EQ(structure->health, structure->maxHealth);
    EXPECT_TRUE(structure->shieldObject->activeSelf());
    // 4.9 seconds and then 0.2 more put one blow just before the five seconds end and one just
    // after, at 5.1.
    RunFor(4.9);
    structure->TakeDamage(30);
    EXPECT_EQ(structure->health, structure->maxHealth);
    RunFor(0.2);
    EXPECT_FALSE(structure->shieldObject->activeSelf());
    structure->TakeDamage(30);
    EXPECT_EQ(structure->health, structure->maxHealth - 30);
}

// Damage finds the victim's kind from the collider's tag and returns whether the blow was taken:
// 20 off the structure's 200 leaves 180, and 20 off the wall's 50 leaves 30.
TEST_F(DefenceTest, EnemyBlowsHurtTheStructureAndWallsByTheirTags) {
    DefenceWall* wall = MakeWall({6, 0, 0});
    auto* structureBox = structure->GetComponent<platform::Collider>();
    auto* wallBox = wall->GetComponent<platform::Collider>();
    EXPECT_TRUE(EnemyDamageTargets::Damage(*structureBox, 20, true));
    EXPECT_EQ(structure->health, 180);
    EXPECT_TRUE(EnemyDamageTargets::Damage(*wallBox, 20, false));
    EXPECT_EQ(wall->currenthealth, 30);
    // Both the gameplay type and the current level are switched, so the session no longer
    // describes a defence level. The same call must then return false and leave the health at 180.
    session->gameplayType = GameplayType::Elimination;
    session->SetCurrectLevel(level);
    EXPECT_FALSE(EnemyDamageTargets::Damage(*structureBox, 20, true)) << "bullets spare structures elsewhere";
    EXPECT_EQ(structure->health, 180);
}

// ---- allies --------------------------------------------------------------------------------

TEST_F(DefenceTest, TheStructurePlacesTheAlliesThePlayerBroughtAtItsPoints) {
    DataManager* data = zintra_test::MakeDataManager(*world);
    DataManager::_instance = data;
    // Sets how many allies the player owns, which is the middle one of the three limits on how
    // many are placed.
    data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)->count = 3;
    struct Case {
        int chosen;
        int points;
        // The smallest of the three limits: 5 chosen with 4 points gives 3, since 3 are owned, and
        // 3 chosen with 2 points gives 2.
        int placed;
    };
    // Never more than chosen, owned (3) or places to stand.
    const Case cases[] = {{0, 4, 0}, {2, 4, 2}, {5, 4, 3}, {3, 2, 2}};
    for (const Case& c : cases) {
        GameObject* go = world->CreateGameObject("Tower");
        // Kept inactive while it is put together, so that the allies are placed on activation,
        // when the points and the chosen number are both set.
        go->SetActive(false);
        auto* tower = go->AddComponent<DefenceStructure>();
        for (int i = 0; i < c.points; ++i)
            tower->npcSpawnPoints.emplace_back(
                world->CreateGameObject("NpcPoint", go->transform())->transform());
        NpcManager::instance.NpcCountToUse(c.chosen);
        go->SetActive(true);
        int placed = 0;
        for (const auto& point : tower->npcSpawnPoints) {
            // Allies are looked for beneath each point, inactive ones included, so one that is
            // placed but not yet switched on still counts.
            const auto allies = point->gameObject()->GetComponentsInChildren<NPCCharacterAI>(true);
            placed += static_cast<int>(allies.size());
            if (!allies.empty()) {
                EXPECT_EQ(allies.front()->transform()->position(), point->position());
            }
        }
        EXPECT_EQ(placed, c.placed) << c.chosen << " chosen, " << c.points << " points";
    }
    // NpcManager::instance is static and outlives the test, so the choice is put back to none. The
    // data pointer below is cleared because its object goes with the world.
    NpcManager::instance.NpcCountToUse(0);
    DataManager::_instance = nullptr;
}

// ---- stages --------------------------------------------------------------------------------

class DefenceStagesTest : public DefenceTest {
protected:
    DefenceStagesTest() {
        // A straight line from 0 to 1 with slope 1 at both ends, so half the rise time means half
        // the height.
        structure->motionCurve = platform::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
        for (int i = 0; i < 4; ++i) {
            GameObject* layer =
                world->CreateGameObject("Layer_" + std::to_string(i + 1), structure->transform());
            // The first layer stands in place and the others wait 2 units below, switched off, to
            // rise to 0.
            layer->transform()->SetLocalPosition({0, i == 0 ? 0.0f : -2.0f, 0});
            layer->SetActive(i == 0);
            structure->structureLayers.emplace_back(layer);
            GameObject* turret =
                world->CreateGameObject("Turret_" + std::to_string(i + 1), structure->transform());
            turret->SetActive(false);
            // The third entry is left null to cover a stage that brings no turret. The list keeps
            // its four places, so turret and layer indices still match.
            structure->defenceTurrets.emplace_back(i == 2 ? nullptr : turret->AddComponent<DefenceTurret>());
        }
    }
    bool LayerOn(int i) const {
        return structure->structureLayers[static_cast<std::size_t>(i)]->activeSelf();
    }
    float LayerY(int i) const {
        return structure->structureLayers[static_cast<std::size_t>(i)]->transform()->localPosition().y;
    }
    bool TurretOn(int i) const {
        const auto& t = structure->defenceTurrets[static_cast<std::size_t>(i)];
        return t && t->gameObject()->activeSelf();
    }
};

// A stage waits 15 seconds and rises for 1, so they start rising at 15, 31 and 47 seconds and are
// up at 16, 32 and 48.
TEST_F(DefenceStagesTest, EachStageWaitsFifteenSecondsRisesOverItsTimeAndBringsItsTurret) {
    structure->StartBuildingAnimation(600);
    struct Check {
        double at;  // seconds since the start
        std::vector<bool> layers;
        std::vector<bool> turrets;
    };
    // While a layer rises the old one still shows, so at 15.5 both are on. At the top the old
    // layer goes and the new stage's turret comes on. Turrets stay on through later stages, as the
    // second one does here, and the first stage brings none.
    const Check checks[] = {
        {14.9, {true, false, false, false}, {false, false, false, false}},
        {15.5, {true, true, false, false}, {false, false, false, false}},
        {16.1, {false, true, false, false}, {false, true, false, false}},
        {31.5, {false, true, true, false}, {false, true, false, false}},
        {32.1, {false, false, true, false}, {false, true, false, false}},  // no turret on this stage
        {48.1, {false, false, false, true}, {false, true, false, true}},
        {80.0, {false, false, false, true}, {false, true, false, true}},  // the last stage ends it
    };
    double now = 0;
    for (const Check& c : checks) {
        // The table holds times since the start, so only the difference is run, and its rows must
        // stay in rising order.
        RunFor(c.at - now);
        now = c.at;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(LayerOn(i), c.layers[static_cast<std::size_t>(i)]) << c.at << " s, layer " << i;
            EXPECT_EQ(TurretOn(i), c.turrets[static_cast<std::size_t>(i)]) << c.at << " s, turret " << i;
        }
    }
    EXPECT_EQ(structure->layerIndex, 3);
    EXPECT_FLOAT_EQ(LayerY(3), 0);
}

TEST_F(DefenceStagesTest, AStageHalfWayUpSitsHalfWayAlongItsCurve) {
    structure->StartBuildingAnimation(600);
    RunFor(15.5);
    // Half a second into the one second rise, the layer is halfway from -2 to 0. It moves 2 units
    // a second, so the tolerance allows for 0.05 seconds of stepping.
    EXPECT_NEAR(LayerY(1), -1.0f, 0.1f);
}

TEST_F(DefenceStagesTest, StagesStopGrowingOnceTheLevelHasEnded) {
    structure->StartBuildingAnimation(600);
    RunFor(16.1);
    // The second stage has just finished and the third is already waiting. The 40 seconds that
    // follow reach 56.1, well past 47, when the fourth would have begun to rise.
    session->gameState = GameState::NONE;
    RunFor(40);
    EXPECT_TRUE(LayerOn(2)) << "the stage already waiting still rises";
    EXPECT_FALSE(LayerOn(3));
    EXPECT_EQ(structure->layerIndex, 2);
}

// ---- turrets -------------------------------------------------------------------------------

class DefenceTurretTest : public DefenceTest {
protected:
    DefenceTurretTest() {
        GameObject* go = world->CreateGameObject("Turret");
        go->transform()->SetPosition({0, 1.5f, 0});
        turret = go->AddComponent<DefenceTurret>();
        GameObject* head = world->CreateGameObject("Head", go->transform());
        // At the turret's own position, 1.5 above the ground and below the 2 unit top of a test
        // wall, so a wall can stand in its line of sight.
        head->transform()->SetLocalPosition({0, 0, 0});
        turret->turretRotateParent = head->transform();
        turret->maxAngle = 45;
        turret->maxRadius = 20;
        // Walls are in the mask along with enemies, so a wall can be met on the way to a target
        // and not be looked through.
        turret->enemyLayerMask = platform::LayerMask::GetMask({enemy_test::kEnemyLayer, kWallLayer});
    }
    DefenceTurret* turret = nullptr;
};

// The limits are 20 units and 45 degrees to either side. {10, 0, 3} is near enough but about 73
// degrees off, while {6, 0, 7} is about 41 degrees off and still locks.
TEST_F(DefenceTurretTest, LocksOnlyAnEnemyInRangeInItsFieldAndInClearSight) {
    struct Case {
        const char* name;
        Vector3 enemy;
        bool wall;
        bool locks;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, false, true},
        {"behind a wall", {0, 0, 10}, true, false},
        {"beyond the range", {0, 0, 24}, false, false},
        {"outside the field", {10, 0, 3}, false, false},
        {"at the field's edge", {6, 0, 7}, false, true},
    };
    for (const Case& c : cases) {
        AIEnemy* enemy = MakeEnemy(c.enemy, {.inLevel = false});
        DefenceWall* wall = c.wall ? MakeWall({0, 0, 5}) : nullptr;
        Frames(2);
        EXPECT_EQ(turret->isEnemyDetect, c.locks) << c.name;
        EXPECT_EQ(turret->currentEnemy.get(), c.locks ? enemy->transform() : nullptr) << c.name;
        // Enemy and wall are removed at once, so the next case starts with an empty field. The
        // check below makes sure the old lock does not carry over into it.
        platform::DestroyImmediate(enemy->gameObject());
        if (wall) platform::DestroyImmediate(wall->gameObject());
        Frames(2);
        ASSERT_FALSE(turret->isEnemyDetect) << c.name << ": the lock is dropped when the enemy goes";
    }
}

TEST_F(DefenceTurretTest, ALockedEnemyIsDroppedWhenAWallComesBetween) {
    MakeEnemy({0, 0, 10}, {.inLevel = false});
    Frames(2);
    ASSERT_TRUE(turret->isEnemyDetect);
    // Halfway to an enemy that was already locked, so the turret must keep checking its line of
    // sight after the lock and not just before it.
    MakeWall({0, 0, 5});
    Frames(2);
    EXPECT_FALSE(turret->isEnemyDetect);
}

TEST_F(DefenceTurretTest, WithNoEnemyTheHeadSwingsBetweenTheEdgesOfItsField) {
    turret->patrolMotionSpeed = 30;
    // Both start beyond any possible yaw, so the first frame replaces them.
    float lowest = 1000;
    float highest = -1000;
    for (int i = 0; i < 8 * 60; ++i) {
        Frames(1);
        float yaw = turret->turretRotateParent->eulerAngles().y;
        // Angles are read as 0 to 360, so a head turned to -45 reads 315. Without this step the
        // highest value would come out near 360.
        if (yaw > 180) yaw -= 360;
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    EXPECT_NEAR(highest, 45, 1);
    EXPECT_NEAR(lowest, -45, 1);
}

}  // namespace
