// The humanoid's three shooting attacks on its shipped animator graph: where the open and roll
// attacks stop to fire, where the rolls end, how bursts and rolls follow each other, which cover
// it runs to, the events of its clips and the thresholds that pick an attack in its tree.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/HumanoidAttackCover.h"
#include "behaviour/HumanoidAttackOpen.h"
#include "behaviour/HumanoidAttackRoll.h"
#include "behaviour/HumanoidAttackSteps.h"
#include "behaviour/HumanoidEnemy.h"
#include "levels/CoverObject.h"
#include "levels/ZoneDetails.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/GameObject.h"

namespace behaviour_test {
namespace {

using OpenAction = HumanoidAttackOpen::AttackPlayerAction;
using RollAction = HumanoidAttackRoll::AttackPlayerAction;
using CoverAction = HumanoidAttackCover::AttackPlayerAction;
using RollType = HumanoidAttackRoll::RollType;

// Counts the shots the clips fire, as the rifle would take them.
class ShotCounter : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(ShotCounter)
public:
    int shots = 0;
    void AnimEventShoot() { ++shots; }
    void AnimEventRollStart() {}
    void AnimationEvents(platform::AnimationEventTable& table) override {
        table.Add("AnimEventShoot", &ShotCounter::AnimEventShoot);
        table.Add("AnimEventRollStart", &ShotCounter::AnimEventRollStart);
    }
};

class HumanoidAttackTest : public BehaviourTest {
protected:
    explicit HumanoidAttackTest(std::initializer_list<std::pair<Vector3, Vector3>> walls = {}) {
        Bake(walls);
    }

    // A humanoid on its shipped graph with its roll points where the template puts them, aimed
    // at the player (the lowered aim is the player itself).
    HumanoidEnemy* MakeHumanoid(const Vector3& at) {
        auto* humanoid = MakeCreature<HumanoidEnemy>(at);
        humanoid->anim->controller.Load("animators/creatures/Humanoid.json");
        humanoid->runSpeed = 5;
        humanoid->transformRefFrontRoll = Point(humanoid, "RollFront", {0, 0, 3.5f});
        humanoid->transformRefLeftRoll = Point(humanoid, "RollLeft", {-3, 0, 0.6f});
        humanoid->transformRefRightRoll = Point(humanoid, "RollRight", {3, 0, 0.6f});
        counter = humanoid->gameObject()->AddComponent<ShotCounter>();
        humanoid->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
        return humanoid;
    }
    platform::Transform* Point(HumanoidEnemy* humanoid, const char* name, const Vector3& local) {
        platform::GameObject* go = world->CreateGameObject(name, humanoid->transform());
        go->transform()->SetLocalPosition(local);
        return go->transform();
    }
    // A zone whose cover objects stand at `centres`, each with four points 1.5 units off it.
    void MakeZone(std::initializer_list<Vector3> centres) {
        platform::GameObject* zoneGo = world->CreateGameObject("Zone");
        auto* zone = zoneGo->AddComponent<ZoneDetails>();
        for (const Vector3& centre : centres) {
            platform::GameObject* go = world->CreateGameObject("Cover", zoneGo->transform());
            go->transform()->SetPosition(centre);
            auto* cover = go->AddComponent<CoverObject>();
            for (const Vector3& offset :
                 {Vector3(1.5f, 0, 0), Vector3(-1.5f, 0, 0), Vector3(0, 0, 1.5f), Vector3(0, 0, -1.5f)}) {
                platform::GameObject* point = world->CreateGameObject("CoverPoint", go->transform());
                point->transform()->SetPosition(centre + offset);
                cover->coverPoints.emplace_back(point->transform());
            }
            zone->coverObjects.emplace_back(cover);
        }
        session->currentZone = zone;
    }
    static bool InState(BehaviourEnemy* enemy, const std::string& state) {
        return enemy->anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    template <class Task> static Task* TaskOf(platform::TreeRunner* runner) {
        return static_cast<Task*>(runner->task(0));
    }
    template <class Task, class Action>
    void TickUntil(platform::TreeRunner* runner, Action wanted, double limit = 5) {
        for (int i = 0; i < static_cast<int>(limit / kFrame) && TaskOf<Task>(runner)->action != wanted; ++i)
            Tick(runner);
    }

    ShotCounter* counter = nullptr;
};

// A target ten units away (after lowering its point by one) stops the open and roll attacks.
struct ReachRow {
    const char* name;
    float distance;
    bool inReach;
};

const ReachRow kReachRows[] = {
    {"AtTen", 10, true},
    {"TenAndAHalf", 10.5f, false},
    {"Close", 3, true},
    {"Far", 25, false},
};

class HumanoidReachTest : public HumanoidAttackTest, public ::testing::WithParamInterface<ReachRow> {};

TEST_P(HumanoidReachTest, OpenAttackStandsAndShoots) {
    auto* humanoid = MakeHumanoid({GetParam().distance, 0, 0});
    humanoid->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackOpen");
    EXPECT_EQ(Tick(runner), TaskStatus::Running);
    EXPECT_EQ(TaskOf<HumanoidAttackOpen>(runner)->action,
              GetParam().inReach ? OpenAction::Shooting : OpenAction::Following);
    EXPECT_EQ(InState(humanoid, "Shooting"), GetParam().inReach);
    EXPECT_FLOAT_EQ(humanoid->agent->stoppingDistance, 10);
}

TEST_P(HumanoidReachTest, RollAttackRollsFirst) {
    auto* humanoid = MakeHumanoid({GetParam().distance, 0, 0});
    humanoid->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackRoll");
    EXPECT_EQ(Tick(runner), TaskStatus::Running);
    auto* task = TaskOf<HumanoidAttackRoll>(runner);
    EXPECT_EQ(task->action, GetParam().inReach ? RollAction::Rolling : RollAction::Following);
    EXPECT_EQ(task->rollType != RollType::None, GetParam().inReach);
}

INSTANTIATE_TEST_SUITE_P(Distances, HumanoidReachTest, ::testing::ValuesIn(kReachRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Each roll type has its clip and its reference point; None has neither.
struct RollRow {
    RollType type;
    const char* state;
    const char* point;
};

const RollRow kRollRows[] = {
    {RollType::Front, "FrontRoll", "RollFront"},
    {RollType::Left, "LeftRoll", "RollLeft"},
    {RollType::Right, "RightRoll", "RollRight"},
    {RollType::None, "", nullptr},
};

TEST_F(HumanoidAttackTest, EachRollTypeNamesItsClipAndItsEndPoint) {
    auto* humanoid = MakeHumanoid({5, 0, 0});
    for (const RollRow& row : kRollRows) {
        EXPECT_EQ(HumanoidAttackRoll::StateName(row.type), row.state);
        platform::Transform* reference = HumanoidAttackRoll::RollReference(*humanoid, row.type);
        if (!row.point) {
            EXPECT_EQ(reference, nullptr);
            continue;
        }
        ASSERT_NE(reference, nullptr) << row.state;
        EXPECT_EQ(reference->gameObject()->name, row.point);
        EXPECT_TRUE(humanoid->anim->HasState(0, row.state)) << row.state;
    }
}

// Every roll ends where its reference point stood when it began, then the burst follows; the
// three directions come up about equally often.
TEST_F(HumanoidAttackTest, RollsEndAtTheirPointsEvenlySpreadThenTheBurstFollows) {
    auto* humanoid = MakeHumanoid({8, 0, 0});
    humanoid->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackRoll");
    auto* task = TaskOf<HumanoidAttackRoll>(runner);
    std::map<RollType, int> seen;
    for (int roll = 0; roll < 12; ++roll) {
        humanoid->transform()->SetPosition({8, 0, 0});
        humanoid->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
        TickUntil<HumanoidAttackRoll>(runner, RollAction::Rolling);
        ASSERT_EQ(task->action, RollAction::Rolling);
        const Vector3 end = HumanoidAttackRoll::RollReference(*humanoid, task->rollType)->position();
        ++seen[task->rollType];
        TickUntil<HumanoidAttackRoll>(runner, RollAction::Shooting, 1);
        ASSERT_EQ(task->action, RollAction::Shooting) << "the roll clip's end starts the burst";
        EXPECT_LT(glm::distance(Pos(humanoid), end), 0.15f) << "within the clip's last frame";
        TickUntil<HumanoidAttackRoll>(runner, RollAction::Following, 2);
        ASSERT_EQ(task->action, RollAction::Following) << "the burst's end follows again";
    }
    EXPECT_EQ(seen.size(), 3u);

    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        task->action = RollAction::Following;
        humanoid->currentAttackableTargetPosition = Pos(humanoid) + Vector3(0, 1, 0);
        runner->Tick(static_cast<float>(kFrame));
        ++counts[static_cast<int>(task->rollType)];
    }
    EXPECT_EQ(counts[0], 0);
    for (int type = 1; type <= 3; ++type) EXPECT_NEAR(counts[type], 1000, 90) << type;
}

// A roll toward a wall ends short of it, on the walkable side; one in the open reaches its point.
class HumanoidRollWallTest : public HumanoidAttackTest {
protected:
    HumanoidRollWallTest() : HumanoidAttackTest({{{3.5f, 1, 5}, {1, 2, 12}}}) {}
};

TEST_F(HumanoidRollWallTest, ARollStopsShortOfAWall) {
    auto* humanoid = MakeHumanoid({0, 0, 5});
    const Vector3 start = Pos(humanoid);
    const Vector3 intoWall =
        HumanoidAttackSteps::RollEnd(*humanoid, start, humanoid->transformRefRightRoll->position());
    EXPECT_LT(intoWall.x, 3.0f) << "not inside the wall";
    EXPECT_GT(intoWall.x, 1.5f) << "most of the way there";
    const Vector3 open = humanoid->transformRefLeftRoll->position();
    EXPECT_LT(glm::distance(HumanoidAttackSteps::RollEnd(*humanoid, start, open), open), 1e-3f);
}

// In reach and with the target still there, the open attack fires one burst per clip and goes
// straight back to it; the roll attack rolls before each burst.
struct TimingRow {
    const char* name;
    const char* task;
    double seconds;
    int shots;  // clips: Shooting 1.4 s with 3 shots; rolls 0.6 s
};

const TimingRow kTimingRows[] = {
    {"OpenTwoBursts", "HumanoidAttackOpen", 2.75, 6},
    {"RollBurstRollBurst", "HumanoidAttackRoll", 4.1, 6},
};

class HumanoidTimingTest : public HumanoidAttackTest, public ::testing::WithParamInterface<TimingRow> {};

TEST_P(HumanoidTimingTest, BurstsFollowEachOtherAtTheClipsPace) {
    auto* humanoid = MakeHumanoid({6, 0, 0});
    humanoid->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(humanoid, GetParam().task);
    for (int i = 0; i < static_cast<int>(GetParam().seconds / kFrame); ++i) {
        Tick(runner);
        // Rolls carry the body; keep the target in reach wherever it went.
        humanoid->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
    }
    EXPECT_EQ(counter->shots, GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(Tasks, HumanoidTimingTest, ::testing::ValuesIn(kTimingRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The shipped clips: each raises its end event once, and the shooting clips fire their rounds.
struct ClipRow {
    const char* state;
    int shots;
    int fireComplete;
    int rollComplete;
};

const ClipRow kClipRows[] = {
    {"Shooting", 3, 1, 0}, {"GGWP", 4, 1, 0},      {"FrontRoll", 0, 0, 1},
    {"LeftRoll", 0, 0, 1}, {"RightRoll", 0, 0, 1},
};

TEST_F(HumanoidAttackTest, EachShippedClipRaisesItsEventsOnce) {
    auto* humanoid = MakeHumanoid({8, 0, 0});
    humanoid->agent->SetEnabled(false);
    int fired = 0;
    int rolled = 0;
    humanoid->actionFireComplete = [&fired] { ++fired; };
    humanoid->actionRollComplete = [&rolled] { ++rolled; };
    for (const ClipRow& row : kClipRows) {
        fired = rolled = counter->shots = 0;
        humanoid->PlayState(row.state);
        for (int frame = 0; frame < 60 * 3; ++frame) world->Step(kFrame);
        EXPECT_EQ(counter->shots, row.shots) << row.state;
        EXPECT_EQ(fired, row.fireComplete) << row.state;
        EXPECT_EQ(rolled, row.rollComplete) << row.state;
    }
}

TEST_F(HumanoidAttackTest, TheCallbacksAreOnlyHeldWhileATaskRuns) {
    auto* humanoid = MakeHumanoid({8, 0, 0});
    for (const char* type : {"HumanoidAttackOpen", "HumanoidAttackRoll", "HumanoidAttackCover"}) {
        platform::TreeRunner* runner = RunTask(humanoid, type);
        Tick(runner);
        EXPECT_TRUE(humanoid->actionFireComplete) << type;
        runner->Stop();
        EXPECT_FALSE(humanoid->actionFireComplete) << type;
        EXPECT_FALSE(humanoid->actionRollComplete) << type;
    }
}

// The cover attack runs for the cover nearest to the player, to its point farthest from the
// player, and picks again at every new seek.
struct CoverRow {
    const char* name;
    Vector3 player;
    Vector3 coverPoint;
};

const CoverRow kCoverRows[] = {
    {"EastOfTheEastCover", {14, 0, 10}, {6.5f, 0, 10}},    // east cover at (8, 0, 10): its west point
    {"SouthOfTheEastCover", {8, 0, 2}, {8, 0, 11.5f}},     // its north point
    {"WestOfTheWestCover", {-14, 0, 10}, {-6.5f, 0, 10}},  // west cover at (-8, 0, 10): its east point
};

class HumanoidCoverTest : public HumanoidAttackTest, public ::testing::WithParamInterface<CoverRow> {};

TEST_P(HumanoidCoverTest, SeeksThePointBehindTheCoverNearestToThePlayer) {
    MakeZone({{8, 0, 10}, {-8, 0, 10}});
    player->transform()->SetPosition(GetParam().player);
    auto* humanoid = MakeHumanoid({0, 0, 20});
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackCover");
    Tick(runner);
    auto* task = TaskOf<HumanoidAttackCover>(runner);
    ASSERT_EQ(task->action, CoverAction::SeekCover);
    ASSERT_TRUE(task->coverPoint);
    EXPECT_LT(glm::distance(task->coverPoint->position(), GetParam().coverPoint), 1e-4f);
    EXPECT_TRUE(humanoid->enemyHealth->isDamageProbOn);
    EXPECT_FLOAT_EQ(humanoid->agent->stoppingDistance, 1.8f);
    runner->Stop();
    EXPECT_FALSE(humanoid->enemyHealth->isDamageProbOn);
}

INSTANTIATE_TEST_SUITE_P(Players, HumanoidCoverTest, ::testing::ValuesIn(kCoverRows),
                         [](const auto& row) { return std::string(row.param.name); });

// While the cover attack runs bullets hurt by the damage chance (40 % on the template), grenades
// and knives always; once it ends every bullet hurts again.
struct DamageRow {
    const char* name;
    DamageSource source;
    bool inCover;
    float lowShare;  // of the hits that hurt
    float highShare;
};

const DamageRow kDamageRows[] = {
    {"BulletInCover", DamageSource::Bullet, true, 0.34f, 0.46f},
    {"GrenadeInCover", DamageSource::Grenade, true, 1, 1},
    {"KnifeInCover", DamageSource::Knife, true, 1, 1},
    {"BulletAfterCover", DamageSource::Bullet, false, 1, 1},
};

class HumanoidDamageChanceTest : public HumanoidAttackTest,
                                 public ::testing::WithParamInterface<DamageRow> {};

TEST_P(HumanoidDamageChanceTest, OnlyBulletsAreLeftToChanceAndOnlyInCover) {
    MakeZone({{0, 0, 20}});
    auto* humanoid = MakeHumanoid({0, 0, 8});
    humanoid->enemyHealth->damageProb = 40;
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackCover");
    Tick(runner);
    if (!GetParam().inCover) runner->Stop();
    constexpr int kHits = 2000;
    constexpr float kDamage = 0.01f;
    const float before = humanoid->enemyHealth->currentHealth;
    for (int i = 0; i < kHits; ++i) humanoid->enemyHealth->TakeDamage(GetParam().source, kDamage);
    const float share = (before - humanoid->enemyHealth->currentHealth) / (kHits * kDamage);
    EXPECT_GE(share, GetParam().lowShare - 1e-3f);
    EXPECT_LE(share, GetParam().highShare + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sources, HumanoidDamageChanceTest, ::testing::ValuesIn(kDamageRows),
                         [](const auto& row) { return std::string(row.param.name); });

// On the way the run breaks after half a second to a second, into a roll or a burst, each about
// as often; a clip's end sends it seeking again with a fresh interval.
TEST_F(HumanoidAttackTest, TheRunToCoverBreaksEveryHalfToOneSecond) {
    MakeZone({{0, 0, 30}});
    auto* humanoid = MakeHumanoid({0, 0, 8});
    humanoid->agent->SetEnabled(false);  // it never arrives: every interval runs out
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackCover");
    auto* task = TaskOf<HumanoidAttackCover>(runner);
    int rolls = 0;
    int bursts = 0;
    for (int seek = 0; seek < 40; ++seek) {
        TickUntil<HumanoidAttackCover>(runner, CoverAction::SeekCover);
        humanoid->transform()->SetPosition({0, 0, 8});  // rolls carry it toward the cover
        const float started = platform::Time::time;
        const float interval = task->duringSeekTrigger - started;
        EXPECT_GE(interval, 0.5f);
        EXPECT_LE(interval, 1.0f);
        while (task->action == CoverAction::SeekCover) Tick(runner);
        EXPECT_GE(platform::Time::time - started, 0.5f - kFrame);
        rolls += task->action == CoverAction::RollDuringSeekCover;
        bursts += task->action == CoverAction::AttackDuringSeekCover;
        EXPECT_TRUE(
            InState(humanoid, task->action == CoverAction::RollDuringSeekCover ? "FrontRoll" : "Shooting"));
    }
    EXPECT_EQ(rolls + bursts, 40);
    EXPECT_GE(rolls, 10);
    EXPECT_GE(bursts, 10);
}

// Arrived before the interval is up, it fires from cover, and with the player still goes on doing
// so from the same point.
TEST_F(HumanoidAttackTest, InCoverItFiresVolleysFromTheSamePoint) {
    MakeZone({{0, 0, 10}});
    auto* humanoid = MakeHumanoid({0, 0, 11.2f});  // 0.3 from the far point at (0, 0, 11.5)
    humanoid->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(humanoid, "HumanoidAttackCover");
    auto* task = TaskOf<HumanoidAttackCover>(runner);
    Tick(runner);
    EXPECT_EQ(task->action, CoverAction::Shooting);
    EXPECT_TRUE(InState(humanoid, "GGWP"));
    TickFor(runner, 3.7);
    EXPECT_EQ(counter->shots, 8) << "two volleys of four";
    EXPECT_TRUE(InState(humanoid, "GGWP"));
    EXPECT_LT(glm::distance(task->coverPoint->position(), Vector3(0, 0, 11.5f)), 1e-4f);
}

// With both thresholds left at -1 the tree only ever fights in the open, however hurt.
struct ThresholdRow {
    const char* name;
    float roll;
    float cover;
    const char* attack;  // the task whose handler the wounded humanoid holds
};

const ThresholdRow kThresholdRows[] = {
    {"Unset", -1, -1, "Open"},     {"RollOnly", 0.5f, -1, "Roll"},          {"CoverOnly", -1, 0.5f, "Cover"},
    {"Both", 0.8f, 0.5f, "Cover"}, {"NotHurtEnough", 0.05f, 0.02f, "Open"},
};

class HumanoidThresholdTest : public HumanoidAttackTest,
                              public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(HumanoidThresholdTest, TheTreePicksTheAttackByHealth) {
    MakeZone({{0, 0, 20}});
    auto* humanoid = MakeHumanoid({0, 0, 12});
    humanoid->alertRange = 20;
    humanoid->isHealthLessThanForRollAttack = GetParam().roll;
    humanoid->isHealthLessThanForCoverAttack = GetParam().cover;
    humanoid->behaviorTree->SetTree("trees/Humanoid.json");
    humanoid->Init();
    Hurt(humanoid, 60);
    bool holds = false;
    for (int frame = 0; frame < 60 * 6 && !holds; ++frame) {
        Frames(1);
        holds = humanoid->actionFireComplete != nullptr;
    }
    ASSERT_TRUE(holds) << "no attack started";
    const std::string attack = GetParam().attack;
    EXPECT_EQ(humanoid->actionRollComplete != nullptr, attack != "Open");
    EXPECT_EQ(humanoid->enemyHealth->isDamageProbOn, attack == "Cover");
}

INSTANTIATE_TEST_SUITE_P(Thresholds, HumanoidThresholdTest, ::testing::ValuesIn(kThresholdRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace behaviour_test
