// Rescue levels on a small navigation floor with real hostages from their template: when a hostage
// counts as safe, when the level is won, what a hostage that has not seen the player does, and a
// hostage's death and the revive that follows.
#include <gtest/gtest.h>

#include <algorithm>

#include "behaviour/BehaviourTestWorld.h"
#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Instantiate.h"

namespace {

using behaviour_test::BehaviourTest;
using platform::Vector3;

// Builds one rescue level around a safe place at (20, 0, 20) and checks its rules at their exact
// limits. A test adds hostages and guards first and then calls Start(), which links the hostages
// listed so far to the level. After that it either calls CheckForLevelCompletion() itself, so
// nothing moves between setup and check, or runs frames so that the level and the hostages act on
// their own. Table cases share one level, so each case clears the lists and flags left by the one
// before.
class LevelRescueTest : public BehaviourTest {
protected:
    LevelRescueTest() {
        Bake();
        platform::GameObject* go = world->CreateGameObject("Rescue");
        // The object stays inactive until endPoint is set, so whatever runs on activation finds
        // the level with its safe place.
        go->SetActive(false);
        rescue = go->AddComponent<LevelRescue>();
        platform::GameObject* end = world->CreateGameObject("SafePlace");
        end->transform()->SetPosition(kSafe);
        rescue->endPoint = end->transform();
        go->SetActive(true);
        rescue->baseBehaviourLevel = behaviourLevel;
        session->currentLevel = rescue;
        session->gameplayType = GameplayType::Rescue;
        // About 35 units from the origin and 64 from the safe place, so no hostage sees the player
        // until a test moves it closer.
        player->transform()->SetPosition({-25, 0, -25});
    }

    RescueObject* MakeHostage(const Vector3& at) {
        auto* body =
            platform::Instantiate(*platform::AssetDatabase::LoadTemplate("templates/rescue/Hostage.json"), at,
                                  platform::Quaternion(1, 0, 0, 0));
        auto* hostage = body->GetComponent<RescueObject>();
        rescue->_rescueObject.emplace_back(hostage);
        return hostage;
    }
    // The win's own flow (the save, the views) is left out: these tests look at the level alone.
    void WithoutTheSessionsWin() { GameplayGameManager::_instance = nullptr; }
    // Call it after the last MakeHostage(): a hostage added later gets no link to its level. The
    // secured count starts again from 0.
    void Start() {
        rescue->isLevelStart = true;
        rescue->rescueObjectSecured = 0;
        for (auto& h : rescue->_rescueObject) h->_LevelRescue = rescue;
    }
    // A creature that spawned `distance` units from the safe place, alive or not.
    void MakeGuard(float distance, bool alive) {
        // The offset lies along x alone, so the distance to the safe place is exactly the number
        // given. The spawn point and the creature share this position.
        const Vector3 at = kSafe + Vector3(distance, 0, 0);
        platform::GameObject* point = world->CreateGameObject("Point");
        point->transform()->SetPosition(at);
        AllClassBehaviourEnemyPosition entry;
        entry.type = BehaviourAllClassEnemyType::Garoo;
        entry.transform = point->transform();
        behaviourLevel->data.allClassEnemies.push_back(entry);
        auto* guard = MakeCreature<Class1BehaviourEnemy>(at);
        // A dead guard is first made alive and then killed, so its spawn point is listed just like
        // that of a living one.
        if (!alive) Hurt(guard, 1000);
    }
    bool IsTargetOfEveryCreature(const RescueObject* hostage) const {
        // With no creatures this is true for any hostage, so a test must make at least one before
        // relying on it.
        return std::all_of(
            behaviourLevel->enemies.begin(), behaviourLevel->enemies.end(), [&](const auto& e) {
                const auto& list = e->listAttackableTarget;
                return std::any_of(list.begin(), list.end(),
                                   [&](const auto& t) { return t.get() == hostage->transform(); });
            });
    }

    static constexpr Vector3 kSafe{20, 0, 20};
    LevelRescue* rescue = nullptr;
};

TEST_F(LevelRescueTest, AHostageIsSafeStrictlyInsideFiveUnitsAndTheEndMusicStartsInsideFifteen) {
    WithoutTheSessionsWin();
    struct Case {
        float distance;
        bool secured;
        bool endMusic;
    };
    // Both limits are strict: 4.9 is safe and 5.0 is not, 14.9 starts the music and 15.0 does not.
    // At 5.0 the hostage stands at z = 15, with no rounding to blur the limit.
    for (const Case c : {Case{4.9f, true, true}, Case{5.0f, false, true}, Case{0.0f, true, true},
                         Case{14.9f, false, true}, Case{15.0f, false, false}}) {
        SCOPED_TRACE(c.distance);
        rescue->_rescueObject.clear();
        rescue->isLevelEndMusicPlayed = false;
        RescueObject* hostage = MakeHostage(kSafe + Vector3(0, 0, -c.distance));
        Start();
        rescue->CheckForLevelCompletion();
        EXPECT_EQ(rescue->rescueObjectSecured, c.secured ? 1 : 0);
        EXPECT_EQ(hostage->gameObject()->activeSelf(), !c.secured) << "a safe hostage leaves the scene";
        EXPECT_EQ(rescue->isLevelEnd, c.secured) << "one hostage, no guards: safe means won";
        EXPECT_EQ(rescue->isLevelEndMusicPlayed, c.endMusic);
        // The secured cases end the level, and the next case needs it running. Clearing the list
        // does not remove the old hostage from the scene, so it is switched off here.
        rescue->isLevelEnd = false;
        hostage->gameObject()->SetActive(false);
    }
}

TEST_F(LevelRescueTest, AllHomeButAGuardSpawnedNearTheSafePlaceAliveMeansNotWonYet) {
    WithoutTheSessionsWin();
    struct Case {
        float guardDistance;
        bool guardAlive;
        bool won;
    };
    // The hostage is home in each case, so the guard alone decides. Alive at 19.9 it blocks the
    // win, at exactly 20.0 it no longer counts, and at 8.0 it is near but dead.
    for (const Case c : {Case{19.9f, true, false}, Case{20.0f, true, true}, Case{8.0f, false, true},
                         Case{30.0f, true, true}}) {
        SCOPED_TRACE(c.guardDistance);
        // The guard from the 19.9 case is still alive and would block the 20.0 case if it stayed
        // listed.
        behaviourLevel->enemies.clear();
        behaviourLevel->data.allClassEnemies.clear();
        rescue->_rescueObject.clear();
        rescue->isLevelEnd = false;
        MakeGuard(c.guardDistance, c.guardAlive);
        MakeHostage(kSafe);
        Start();
        rescue->CheckForLevelCompletion();
        EXPECT_EQ(rescue->rescueObjectSecured, 1);
        // True means that no living guard is left near the safe place, which is the condition for
        // winning.
        EXPECT_EQ(rescue->CheckForNearbyEnemyAlive(), c.won);
        EXPECT_EQ(rescue->isLevelEnd, c.won);
    }
}

TEST_F(LevelRescueTest, TheLevelIsWonOnTheFrameTheLastGuardDies) {
    WithoutTheSessionsWin();
    MakeGuard(10, true);
    MakeHostage(kSafe);
    Start();
    // The level checks itself on each frame here. After three frames the count is still 1, so a
    // secured hostage is not counted again.
    Frames(3);
    EXPECT_EQ(rescue->rescueObjectSecured, 1);
    EXPECT_FALSE(rescue->isLevelEnd);
    Hurt(behaviourLevel->enemies[0].get(), 1000);
    Frames(1);
    EXPECT_TRUE(rescue->isLevelEnd);
}

TEST_F(LevelRescueTest, AHostageThatHasNotSeenThePlayerStaysIdleAndIsNoTarget) {
    // The target checks below need a creature whose list can be searched.
    MakeCreature<Class1BehaviourEnemy>({0, 0, 5});
    RescueObject* hostage = MakeHostage({0, 0, 0});
    const Vector3 start = hostage->transform()->position();
    Start();
    player->transform()->SetPosition({3.5f, 0, 0});  // just outside the three units it looks around
    RunFor(2);
    EXPECT_FALSE(hostage->isPlayerDetect);
    EXPECT_TRUE(hostage->_Animator->GetBool("IsIdle"));
    EXPECT_FALSE(IsTargetOfEveryCreature(hostage));
    EXPECT_LT(glm::distance(hostage->transform()->position(), start), 0.05f);

    // Now 2.5 units away, inside the three. Being seen moves the hostage to the player's layer and
    // puts it on the creatures' target lists.
    player->transform()->SetPosition({2.5f, 0, 0});
    Frames(2);
    EXPECT_TRUE(hostage->isPlayerDetect);
    EXPECT_EQ(hostage->gameObject()->layer(), player->gameObject()->layer());
    EXPECT_TRUE(IsTargetOfEveryCreature(hostage));
    // Detection lasts: 12 units is far outside the three, yet the hostage follows and covers more
    // than 2 units within a second.
    player->transform()->SetPosition({12, 0, 0});
    RunFor(1);
    EXPECT_FALSE(hostage->_Animator->GetBool("IsIdle")) << "it follows the player";
    EXPECT_GT(hostage->transform()->position().x, start.x + 2);
}

TEST_F(LevelRescueTest, AHostagesDeathFailsTheLevelAndTheReviveShieldsAndRefillsIt) {
    RescueObject* hostage = MakeHostage({0, 0, 0});
    Start();
    // Five more than full health, so without the lower limit the result would be -5.
    hostage->TakeDamage(hostage->maxHealth + 5);
    ASSERT_TRUE(hostage->IsRescueObjecrDead());
    EXPECT_EQ(hostage->currentHealth, 0) << "kept within 0..max";
    // The level notices the death on its next frame, not inside TakeDamage().
    Frames(1);
    EXPECT_TRUE(rescue->isLevelEnd);
    EXPECT_TRUE(rescue->canRevive) << "the first loss offers the revive";
    EXPECT_FALSE(session->IsPlaying());

    session->RevivePlayer();
    EXPECT_FALSE(rescue->isLevelEnd);
    EXPECT_FALSE(hostage->IsRescueObjecrDead());
    EXPECT_TRUE(hostage->isImmune);
    EXPECT_TRUE(hostage->shieldObject->activeSelf());
    RunFor(1);
    // Health climbs over time during the shield. No frame runs between this reading and the next
    // comparison, so the refill cannot hide damage.
    const float early = hostage->currentHealth;
    EXPECT_GT(early, 0);
    hostage->TakeDamage(1000);
    EXPECT_EQ(hostage->currentHealth, early) << "no harm under the shield";
    // 1 + 3.8 = 4.8 seconds since the revive. The 0.3 that follows makes 5.1, just past the end of
    // the shield.
    RunFor(3.8);
    EXPECT_TRUE(hostage->isImmune) << "still shielded before five seconds";
    RunFor(0.3);
    EXPECT_FALSE(hostage->isImmune);
    EXPECT_FALSE(hostage->shieldObject->activeSelf());
    EXPECT_EQ(hostage->currentHealth, hostage->maxHealth);
    EXPECT_FALSE(rescue->isLevelEnd) << "the level goes on";
}

}  // namespace
