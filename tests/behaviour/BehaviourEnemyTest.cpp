// The creature component: its death sequence, the ammunition it leaves, its first-sighting
// introduction and what the behaviour level counts and hands out.
#include <gtest/gtest.h>

#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourTestWorld.h"
#include "core/DataManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MinimapMarker.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "weapons/DroppedWeaponAmmo.h"

namespace behaviour_test {
namespace {

using platform::PlayerPrefs;

// The name becomes the test's suffix through the generator below, so it must be unique and made of
// letters and digits only.
struct AmmoRow {
    const char* name;
    int clip;
    int expected;
};

class AmmoCountTest : public ::testing::TestWithParam<AmmoRow> {};

// The count is a quarter of the clip with the fraction dropped, then raised to one if nothing is
// left: 30 gives 7.5 and so 7, 6 gives 1.5 and so 1, while 2 gives 0.5, which would be none and
// becomes 1.
TEST_P(AmmoCountTest, AQuarterClipAndAtLeastOneRound) {
    EXPECT_EQ(BehaviourEnemy::AmmoCountForClip(GetParam().clip), GetParam().expected);
}

// Clips of 2, 3 and 4 sit around the point where the minimum takes over: 4 is the smallest clip
// whose quarter is a whole round.
INSTANTIATE_TEST_SUITE_P(Clips, AmmoCountTest,
                         ::testing::Values(AmmoRow{"Clip30", 30, 7}, AmmoRow{"Clip6", 6, 1},
                                           AmmoRow{"Clip2", 2, 1}, AmmoRow{"Clip4", 4, 1},
                                           AmmoRow{"Clip3", 3, 1}, AmmoRow{"Clip100", 100, 25}),
                         [](const auto& row) { return std::string(row.param.name); });

class BehaviourEnemyTest : public BehaviourTest {
protected:
    // The floor is baked before a test body runs, so the mesh is there when MakeCreature adds its
    // agent.
    BehaviourEnemyTest() { Bake(); }
};

TEST_F(BehaviourEnemyTest, InitNamesTheFirstSightingKeyAfterTheVariantAndFillsHealth) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({20, 0, 0});
    enemy->allClassEnemyType = BehaviourAllClassEnemyType::Sicklus_SelfExplosive;
    enemy->health = 140;
    // MakeCreature has already run Init with a health of 100. This second call has to pick up the
    // variant and the 140 set since, rather than keep the first values.
    enemy->Init();
    EXPECT_EQ(enemy->FirstTimeShownKey(), "IsFirstTimeShown_Sicklus_SelfExplosive");
    EXPECT_TRUE(enemy->enemyHealth->isAlive);
    EXPECT_FLOAT_EQ(enemy->enemyHealth->health, 140);
    EXPECT_FLOAT_EQ(enemy->enemyHealth->currentHealth, 140);
    EXPECT_EQ(enemy->enemyHealth->enemy.get(), enemy);
}

TEST_F(BehaviourEnemyTest, DeathStopsEverythingPaysTheLevelAndHidesTheBodyAfterDestroyWait) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({20, 0, 0});
    // The marker is added after MakeCreature's own Init, so Init must run again for the death to
    // find and switch it off.
    auto* marker = enemy->gameObject()->AddComponent<platform::MinimapMarker>();
    enemy->destroyWait = 2;
    enemy->Init();  // caches the marker
    auto* collider = enemy->GetComponent<platform::BoxCollider>();
    // MakeCreature gives 100 health, so a hit of 1000 kills at once. The checks below run without
    // a frame in between: all of this must happen inside the damage call.
    Hurt(enemy, 1000);

    EXPECT_FALSE(enemy->enemyHealth->isAlive);
    EXPECT_FALSE(enemy->enemyHealth->gameObject()->activeSelf());
    EXPECT_FALSE(marker->enabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(enemy->behaviorTree->enabled());
    EXPECT_FALSE(enemy->agent->enabled());
    EXPECT_EQ(level->enemyKillReward, 20);
    EXPECT_EQ(level->deadEnemyCounter, 1);
    EXPECT_EQ(behaviourLevel->AliveEnemyCount(), 0);

    // The two runs straddle the destroyWait of 2: 1.9 seconds is just short of it and 2.1 just
    // past.
    RunFor(1.9);
    EXPECT_TRUE(enemy->gameObject()->activeSelf()) << "the body stays for its death";
    RunFor(0.2);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    // Because the entry stays in the list, the number alive has to come from each creature's state
    // and not from the list's size.
    ASSERT_EQ(behaviourLevel->enemies.size(), 1u) << "a dead creature keeps its entry";
    EXPECT_EQ(behaviourLevel->AliveEnemyCount(), 0);
}

TEST_F(BehaviourEnemyTest, TheCarriedAmmunitionIsFilledOnlyInDefenceLevels) {
    DataManager* data = zintra_test::MakeDataManager(*world);
    data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
    // With the Ak47 as the one unlocked weapon, the filled type is predictable. The pickup starts
    // as a Pistol, so a changed type proves that it was filled.
    for (auto& weapon : data->playerData.weapons) weapon.isUnlocked = weapon.type == WeaponType::Ak47;
    for (GameplayType kind : {GameplayType::Elimination, GameplayType::DefenceStructure}) {
        session->gameplayType = kind;
        auto* enemy = MakeCreature<Class2BehaviourEnemy>({20, 0, 0});
        // The pickup starts as a child of the creature. A filled one must be detached, or it would
        // be hidden along with the body; an unfilled one keeps its parent.
        platform::GameObject* pickupGo = world->CreateGameObject("DroppedWeaponAmmo", enemy->transform());
        auto* pickup = pickupGo->AddComponent<Zintra::Weapon::DroppedWeaponAmmo>();
        pickup->weaponType = WeaponType::Pistol;
        enemy->droppedWeaponAmmo = pickup;
        Hurt(enemy, 1000);
        const bool filled = pickup->weaponType == WeaponType::Ak47;
        EXPECT_EQ(filled, kind == GameplayType::DefenceStructure) << static_cast<int>(kind);
        EXPECT_EQ(pickup->transform()->parent() == nullptr, filled) << "a filled pickup stays where it fell";
    }
}

TEST_F(BehaviourEnemyTest, TheFirstSightingIsStoredOncePerVariantAndOnlyBelowFifteenUnits) {
    auto* first = MakeCreature<Class3BehaviourEnemy>({15, 0, 0});
    auto* second = MakeCreature<Class3BehaviourEnemy>({-15, 0, 0});
    // Both creatures are of one variant and so share one key. The agents are switched off because
    // a single step towards the player at the origin would bring them under 15 units.
    for (auto* e : {first, second}) {
        e->allClassEnemyType = BehaviourAllClassEnemyType::Garoo_Jump;
        e->agent->SetEnabled(false);  // they stand where they are put
        e->Init();
    }
    const std::string key = "IsFirstTimeShown_Garoo_Jump";
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 0) << "exactly 15 units is not near enough";

    // Both cross the limit before the same frame, yet the stored value must be 1: it marks the
    // variant as seen and does not count creatures.
    first->transform()->SetPosition({14.9f, 0, 0});
    second->transform()->SetPosition({-14.9f, 0, 0});
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 1);
    // The other variant's record is untouched.
    EXPECT_FALSE(PlayerPrefs::HasKey("IsFirstTimeShown_Garoo"));
}

TEST_F(BehaviourEnemyTest, TheLevelCountsTheLivingAndEveryCreatureTakesANewTarget) {
    auto* a = MakeCreature<Class3BehaviourEnemy>({20, 0, 0});
    auto* b = MakeCreature<Class1BehaviourEnemy>({-20, 0, 0});
    EXPECT_EQ(behaviourLevel->AliveEnemyCount(), 2);
    Hurt(a, 1000);
    EXPECT_EQ(behaviourLevel->AliveEnemyCount(), 1);

    platform::GameObject* hostage = world->CreateGameObject("Hostage");
    behaviourLevel->SetTarget(hostage->transform());
    // The casts give the list one element type, since the two creatures are of different classes.
    for (auto* e : {static_cast<BehaviourEnemy*>(a), static_cast<BehaviourEnemy*>(b)}) {
        // The two targets are the player, added by MakeCreature, and the hostage, which goes to
        // the back of the list.
        ASSERT_EQ(e->listAttackableTarget.size(), 2u) << "dead ones too";
        EXPECT_EQ(e->listAttackableTarget.back().get(), hostage->transform());
    }

    behaviourLevel->DeactivateAllEnemies();
    // Only b is checked, because a's tree and agent were already switched off by its death.
    EXPECT_FALSE(b->behaviorTree->enabled());
    EXPECT_FALSE(b->agent->enabled());
    EXPECT_TRUE(b->enemyHealth->isAlive) << "the end of a level leaves health alone";
}

TEST_F(BehaviourEnemyTest, TheEliminationLevelEndsWhenTheLastCreatureDies) {
    DataManager* data = zintra_test::MakeDataManager(*world);
    data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
    auto* a = MakeCreature<Class3BehaviourEnemy>({20, 0, 0});
    auto* b = MakeCreature<Class3BehaviourEnemy>({-20, 0, 0});
    level->isLevelStart = true;
    // Each stage gets one frame for the level to look at its creatures. Two alive and then one
    // alive must not end it, so the end depends on the last death and not the first.
    Frames(1);
    EXPECT_FALSE(level->isLevelEnd);
    Hurt(a, 1000);
    Frames(1);
    EXPECT_FALSE(level->isLevelEnd);
    Hurt(b, 1000);
    Frames(1);
    EXPECT_TRUE(level->isLevelEnd);
}

}  // namespace
}  // namespace behaviour_test
