// The shipped bulls as the scene's table spawns them, run by their own tree: which attack each
// tier picks at each health, the bison once, the clips' end events once each, and the dash riding
// its clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/BullEnemy.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/GameObject.h"
#include "player/AutoplayBulls.h"

namespace behaviour_test {
namespace {

using Type = BehaviourAllClassEnemyType;

// Unlike the hand-built creatures of the base fixture, these bulls come from the shipped template,
// so their tree, clips and thresholds are the real ones.
class BullTreeTest : public BehaviourTest {
protected:
    BullTreeTest() {
        Bake();
        // The player gets far more health than the attacks can take, so a fight of many seconds is
        // not cut short by a death.
        playerHealth->playerMaxHealth = 1e6f;
        // The base fixture's bare manager is switched off before the shipped one is created. The
        // `manager` field still points to the bare one, which is why Spawn goes through Instance.
        manager->gameObject()->SetActive(false);
        platform::Instantiate(platform::TemplateRef("templates/behaviour/BehaviourLevelManager.json"));
    }

    // A bull of `type` `distance` units in front of the player, facing it.
    BullEnemy* Spawn(Type type, float distance) {
        platform::GameObject* point = world->CreateGameObject("Spawn");
        point->transform()->SetPosition({0, 0, distance});
        // The half turn about the vertical makes the bull look down the negative z axis, towards
        // the player at the origin.
        point->transform()->SetEulerAngles({0, 180, 0});
        behaviourLevel->data.allClassEnemies.push_back({type, point->transform()});
        // The level is handed to the shipped manager before the creatures are generated. No frame
        // passes in here, so a test can still set the health before the bull's first step.
        BehaviourLevelManager::Instance->SetLevel(behaviourLevel);
        behaviourLevel->GenerateAllClassEnemies();
        auto* bull = dynamic_cast<BullEnemy*>(behaviourLevel->enemies.back().get());
        // This is an EXPECT because the ASSERT macros return without a value, which a function
        // returning a pointer cannot do.
        EXPECT_NE(bull, nullptr);
        return bull;
    }

    // Runs the world for `seconds`, noting every state the bull's current animator shows.
    std::set<std::string> StatesOver(BullEnemy* bull, double seconds) {
        std::set<std::string> seen;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            world->Step(kFrame);
            // The animator is looked up again every frame, since the conversion replaces it. One
            // set can therefore hold states of both bodies.
            seen.emplace(bull->anim->GetCurrentAnimatorStateInfo(0).name);
        }
        return seen;
    }
};

// A missing variable fails the test by name and yields 0, which neither the -1 nor the above-zero
// check would accept.
float Variable(const BullEnemy* bull, const char* name) {
    float value = 0;
    EXPECT_TRUE(bull->behaviorTree->variables().Get(name, value)) << name;
    return value;
}

// One row pairs a tier and a health with the attack the tree must choose.
struct HealthCase {
    Type type;
    float health;        // normalized, set before the bull wakes
    const char* attack;  // "axe", "dash" or "bison"
};

// GoogleTest finds this by its parameter type and prints the row readably instead of as raw bytes.
void PrintTo(const HealthCase& c, std::ostream* os) {
    *os << static_cast<int>(c.type) << " at " << c.health << ": " << c.attack;
}

class BullBranchTest : public BullTreeTest, public ::testing::WithParamInterface<HealthCase> {};

// The first tier's thresholds stay at -1: however hurt, it only ever swings the axe.
TEST_P(BullBranchTest, TheTreeChoosesTheAttackByRemainingHealth) {
    const HealthCase c = GetParam();
    BullEnemy* bull = Spawn(c.type, 6);
    if (c.type == Type::Bull1) {
        EXPECT_FLOAT_EQ(Variable(bull, "isHealthLessThanForBullDashAttack"), -1);
        EXPECT_FLOAT_EQ(Variable(bull, "isHealthLessThanForBisonAttack"), -1);
    } else {
        // The dash threshold must lie above the bison's, which leaves a band of health between
        // them where the bull dashes. Bull2 is in that band at 0.5 and below it at 0.2.
        EXPECT_GT(Variable(bull, "isHealthLessThanForBullDashAttack"),
                  Variable(bull, "isHealthLessThanForBisonAttack"));
        EXPECT_GT(Variable(bull, "isHealthLessThanForBisonAttack"), 0);
    }
    bull->enemyHealth->SetHealth(c.health);
    const std::set<std::string> seen = StatesOver(bull, 9);
    const std::string attack = c.attack;
    // Both bodies name their strike state "Attack", so seeing it does not tell axe from bison; the
    // active body checked below does.
    EXPECT_EQ(seen.count("Attack") > 0, attack != "dash") << "the axe blow, or the bison's gore";
    // A bison's health is under the dash threshold as well, so this also shows that the bison
    // branch wins over the dash when both conditions hold.
    EXPECT_EQ(seen.count("AttackDash") > 0, attack == "dash");
    EXPECT_EQ(bull->goBison->activeSelf(), attack == "bison");
    EXPECT_EQ(bull->goBull->activeSelf(), attack != "bison");
    if (attack == "bison") {
        EXPECT_EQ(bull->anim.get(), bull->animBison.get());
        EXPECT_TRUE(seen.count("AttackGesture") && seen.count("Run")) << "gesture and charge";
        EXPECT_NEAR(bull->enemyHealth->GetNormalizeHealth(), 0.7f, 1e-4f);
    } else {
        // Nothing hurts the bull here, so its health can change only through the conversion, which
        // would set it to 0.7.
        EXPECT_NEAR(bull->enemyHealth->GetNormalizeHealth(), c.health, 1e-4f) << "no conversion";
    }
    EXPECT_LT(playerHealth->CurrentHealth(), playerHealth->playerMaxHealth)
        << "every attack reaches the player";
}

// The first tier is tried down to 0.02 and still swings the axe. For the other two tiers there is
// one health above both thresholds, one between them and one below both.
INSTANTIATE_TEST_SUITE_P(
    Tiers, BullBranchTest,
    ::testing::Values(HealthCase{Type::Bull1, 0.9f, "axe"}, HealthCase{Type::Bull1, 0.4f, "axe"},
                      HealthCase{Type::Bull1, 0.02f, "axe"}, HealthCase{Type::Bull2, 0.9f, "axe"},
                      HealthCase{Type::Bull2, 0.5f, "dash"}, HealthCase{Type::Bull2, 0.2f, "bison"},
                      HealthCase{Type::Bull3, 0.8f, "axe"}, HealthCase{Type::Bull3, 0.6f, "dash"},
                      HealthCase{Type::Bull3, 0.3f, "bison"}));

TEST_F(BullTreeTest, ABullHurtPastBothThresholdsOnTheWayConvertsOnceAndStaysABison) {
    BullEnemy* bull = Spawn(Type::Bull3, 6);
    bull->enemyHealth->SetHealth(0.9f);
    // Four seconds at high health let the fight begin, so the later drops reach a tree that is
    // already running an attack.
    StatesOver(bull, 4);
    bull->enemyHealth->SetHealth(0.6f);
    EXPECT_TRUE(StatesOver(bull, 3).count("AttackDash")) << "hurt below the dash threshold mid-fight";
    bull->enemyHealth->SetHealth(0.3f);
    StatesOver(bull, 0.5);
    ASSERT_TRUE(bull->goBison->activeSelf());
    EXPECT_NEAR(bull->enemyHealth->GetNormalizeHealth(), 0.7f, 1e-4f);
    // Hurt below the threshold again, and then again: the bison fights on and never heals.
    for (float health : {0.3f, 0.1f}) {
        // Both values lie below the bison threshold, so a second conversion would lift the health
        // back to 0.7 and fail the check.
        bull->enemyHealth->SetHealth(health);
        const std::set<std::string> seen = StatesOver(bull, 5);
        EXPECT_NEAR(bull->enemyHealth->GetNormalizeHealth(), health, 1e-4f) << "converted only once";
        EXPECT_TRUE(seen.count("AttackGesture")) << "still the bison's round";
        EXPECT_FALSE(seen.count("AttackDash"));
        EXPECT_TRUE(bull->goBison->activeSelf());
    }
    // Its death plays on the body that shows.
    bull->enemyHealth->TakeDamage(DamageSource::Bullet, 1e6f);
    // StatesOver reads the current animator, which is the bison's by now, so "Die" is seen only if
    // the death plays on that body.
    EXPECT_TRUE(StatesOver(bull, 0.5).count("Die"));
}

TEST_F(BullTreeTest, ShotsFindTheBisonsWholeBodyAfterTheConversion) {
    BullEnemy* bull = Spawn(Type::Bull3, 30);
    const auto hits = [bull](float along) {  // a shot straight down at that point of its length
        // The ray starts 6 units above the bull's position and runs 10 down, so it passes through
        // the whole height of the body. A positive `along` lies towards the head.
        const Vector3 at = Pos(bull) + bull->transform()->forward() * along + Vector3(0, 6, 0);
        return platform::Physics::Raycast(at, {0, -1, 0}, 10, platform::LayerMask::GetMask({kEnemyLayer}));
    };
    EXPECT_TRUE(hits(0));
    // The miss at 2 units before the change is what gives the later hit there its meaning: the
    // collider has grown with the body.
    EXPECT_FALSE(hits(2)) << "the bull has no head there";
    bull->enemyHealth->SetHealth(0.2f);
    // The wait ends as soon as the bison shows, after at most 360 steps.
    for (int i = 0; i < 60 * 6 && !bull->goBison->activeSelf(); ++i) world->Step(kFrame);
    ASSERT_TRUE(bull->goBison->activeSelf());
    world->Step(kFrame);
    for (float along : {-1.6f, 0.0f, 2.0f}) EXPECT_TRUE(hits(along)) << "rump, hump and head at " << along;
    EXPECT_FALSE(hits(3.2f)) << "beyond its horns";
}

// A row names a clip by body and state, because the state name alone is ambiguous.
struct ClipEvent {
    bool bison;  // the clip is the bison body's
    const char* state;
    const char* callback;  // which of the bull's callbacks its end calls
};

void PrintTo(const ClipEvent& e, std::ostream* os) {
    *os << (e.bison ? "bison " : "bull ") << e.state;
}

class BullClipEventTest : public BullTreeTest, public ::testing::WithParamInterface<ClipEvent> {};

TEST_P(BullClipEventTest, EachClipEndCallsItsCallbackOnceAndOnlyIt) {
    const ClipEvent e = GetParam();
    BullEnemy* bull = Spawn(Type::Bull2, 30);
    // With the tree off, no task can start another clip or put its own handler in the callbacks
    // that this test fills.
    bull->behaviorTree->SetEnabled(false);
    // No conversion runs here, so the bison's body has to be shown by hand for its animator to
    // play.
    if (e.bison) bull->goBison->SetActive(true);
    std::map<std::string, int> calls;
    bull->actionAttackComplete = [&calls] { ++calls["actionAttackComplete"]; };
    bull->actionBisonAttackComplete = [&calls] { ++calls["actionBisonAttackComplete"]; };
    bull->actionBisonAttackGestureComplete = [&calls] { ++calls["actionBisonAttackGestureComplete"]; };
    platform::Animator* anim = e.bison ? bull->animBison.get() : bull->anim.get();
    world->Step(kFrame);
    anim->Play(e.state, 0);
    // One step after Play lets the animator enter the state, so the length read next belongs to
    // the clip under test.
    world->Step(kFrame);
    const float length = anim->GetCurrentAnimatorStateInfo(0).length;
    ASSERT_GT(length, 0) << e.state;
    int atEnd = 0;
    // Running two seconds past the clip's length gives a repeated or late call time to show up in
    // the counts.
    for (int i = 0; i < static_cast<int>((length + 2) / kFrame); ++i) {
        world->Step(kFrame);
        // Only the first call sets the frame. The lookup may add an entry of zero to the map,
        // which leaves the total unchanged.
        if (atEnd == 0 && calls[e.callback] == 1) atEnd = i;
    }
    EXPECT_EQ(calls[e.callback], 1);
    int total = 0;
    for (const auto& [name, count] : calls) total += count;
    EXPECT_EQ(total, 1) << "no other callback";
    // After pass i the world has stepped i + 2 times since Play, so this product runs two frames
    // short; the tolerance has to cover that.
    EXPECT_NEAR(atEnd * kFrame, length, 0.05) << "at the clip's end";
}

// The bull's two clips share one callback, while the bison's gesture and strike have one each. The
// body goes into the test name because "Attack" occurs on both, and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Clips, BullClipEventTest,
    ::testing::Values(ClipEvent{false, "Attack", "actionAttackComplete"},
                      ClipEvent{false, "AttackDash", "actionAttackComplete"},
                      ClipEvent{true, "AttackGesture", "actionBisonAttackGestureComplete"},
                      ClipEvent{true, "Attack", "actionBisonAttackComplete"}),
    [](const auto& row) { return std::string(row.param.bison ? "Bison" : "Bull") + row.param.state; });

TEST_F(BullTreeTest, TheDashCarriesTheBullAlongItsLineAsTheClipPlays) {
    // The spawn is inside the dash's five-unit reach, so the bull need not walk up first.
    BullEnemy* bull = Spawn(Type::Bull2, 4.8f);
    bull->enemyHealth->SetHealth(0.5f);  // below the dash threshold, above the bison's
    // `along` is the share of the dash line already covered: 0 at the start and 1 at the dash
    // point.
    struct Sample {
        float normalizedTime, along;
    };
    std::vector<Sample> samples;
    Vector3 from{0}, to{0};
    // Sampling ends when the clip has played through, when the bull leaves the dash state, or
    // after 360 steps if it never dashes.
    for (int i = 0; i < 60 * 6 && (samples.empty() || samples.back().normalizedTime < 1); ++i) {
        world->Step(kFrame);
        const auto info = bull->anim->GetCurrentAnimatorStateInfo(0);
        if (!info.IsName("AttackDash")) {
            if (!samples.empty()) break;
            continue;
        }
        if (samples.empty()) {  // the line is fixed where the bull stood when the dash began
            from = Pos(bull);
            to = bull->transformAttackDashRef->position();
        }
        // The movement is projected on the line's direction and divided by its length, so 1.5
        // units along a 3-unit line give 0.5 and sideways drift adds nothing.
        const float along = glm::dot(Pos(bull) - from, glm::normalize(to - from)) / glm::distance(from, to);
        samples.push_back({info.normalizedTime, along});
    }
    // Too few samples would leave the quarter points below without a close match, so the
    // comparison would mean little.
    ASSERT_GT(samples.size(), 20u);
    // The lunge reads the clip's time before the animator steps: it trails by at most one frame.
    const float frame = static_cast<float>(kFrame) / bull->anim->GetCurrentAnimatorStateInfo(0).length;
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        // Samples fall on frames and not on exact quarters, so the one nearest in clip time is
        // used.
        const auto at =
            std::min_element(samples.begin(), samples.end(), [t](const Sample& a, const Sample& b) {
                return std::abs(a.normalizedTime - t) < std::abs(b.normalizedTime - t);
            });
        SCOPED_TRACE(t);
        // The share covered must equal the clip time. It is capped at 1 because the last sample
        // can lie past the clip's end, while the bull stops at the point.
        EXPECT_NEAR(at->along, std::min(at->normalizedTime, 1.0f), frame * 1.5f + 0.02f);
    }
    EXPECT_NEAR(glm::distance(Pos(bull), to), 0, 0.15f) << "ends where the dash point stood";
}

TEST_F(BullTreeTest, TheBotStepsOffTheLineOfAChargingBisonOnly) {
    BullEnemy* bull = Spawn(Type::Bull2, 12);
    bull->enemyHealth->SetHealth(0.2f);
    // The bull stands on the positive z side, so backing away is negative z; the vector's y holds
    // the world's z.
    const platform::Vector2 away(0, -1);  // the bot backing off along the charge's line
    bool charged = false;
    for (int i = 0; i < 60 * 8 && !charged; ++i) {
        world->Step(kFrame);
        // The move is reset each frame because SidestepCharge may rewrite it in place.
        platform::Vector2 move = away;
        // False means no charge to avoid, and the move must then come back unchanged. The first
        // true ends the loop, so the sidestep is checked on that one frame.
        if (!AutoplayBulls::SidestepCharge(Pos(player), move)) {
            EXPECT_EQ(move, away) << "left alone while nothing charges";
            continue;
        }
        charged = true;
        ASSERT_TRUE(bull->goBison->activeSelf());
        // The line runs from the bison to the player at this moment. A dot product near 0 means
        // the step is at right angles to it, and the length check keeps the move at full strength.
        const Vector3 line = glm::normalize(Pos(player) - Pos(bull));
        EXPECT_NEAR(glm::dot(Vector3(move.x, 0, move.y), line), 0, 0.05f) << "across the line";
        EXPECT_NEAR(glm::length(move), 1, 1e-4f);
    }
    // Without this the test would also pass if no charge ever came.
    EXPECT_TRUE(charged) << "the bison charged within reach";
}

}  // namespace
}  // namespace behaviour_test
