/*
 * Places an allied character from its configured template and follows it through sighting,
 * turning, shooting, being hit and falling. The fixture loads the game and level data, gives the
 * player five allies and listens for the event an ally's death raises. Each test then bakes the
 * level if it needs one, places allies and creatures, runs frames and reads the result from the
 * ally, the creature's health or the record. Ally counts live in two places, the record in memory
 * and its stored text, and the tests read them separately to tell a change from a save.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../behaviour/BehaviourTestWorld.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ExtraWeaponData.h"
#include "enemies/EnemyDamageTargets.h"
#include "enemies/NPCCharacterAI.h"
#include "enemies/NpcManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "weapons/WeaponSfx.h"

using namespace behaviour_test;

namespace {

constexpr const char* kAllyTemplate = "templates/allies/NPCCharacterAI.json";

class AllyTest : public BehaviourTest {
protected:
    AllyTest() {
        data = zintra_test::MakeDataManager(*world, "config/GameData.json", "config/LevelData.json");
        config = data->ExtraWeapons().GetConfig(ExtraWeaponType::NpcCharacter);
        // Five is the starting point for the death test, where two losses must leave 4 and then 3.
        SetOwned(5);
        EventManager::onNpcDied.Add(this, &AllyTest::OnNpcDied);
    }
    // The event is static and holds a pointer to this fixture, so the listener must go before the
    // fixture does.
    ~AllyTest() override { EventManager::onNpcDied.Remove(this, &AllyTest::OnNpcDied); }

    void OnNpcDied(int count) { reported.push_back(count); }

    void SetOwned(int count) {
        // Changes the record in memory only. The stored text keeps its old count until something
        // saves.
        data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)->count = count;
    }
    int Owned() { return data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)->count; }
    // The ally count as the store holds it now.
    static int StoredOwned() {
        // With nothing stored, the text falls back to an empty object and the lookup of
        // extraWeapons throws, which fails the test. The -1 below means something else: a record
        // exists but has no ally entry.
        const auto record = nlohmann::json::parse(platform::PlayerPrefs::GetString("PDATA", "{}"));
        for (const auto& item : record.at("extraWeapons"))
            if (item.at("type") == static_cast<int>(ExtraWeaponType::NpcCharacter))
                return item.at("count").get<int>();
        return -1;
    }

    // Placed the way a defence level places one: created from the configured template, then its
    // values from the configuration, before its first frame.
    NPCCharacterAI* PlaceAlly(const Vector3& at) {
        platform::GameObject* go =
            platform::Instantiate(config->_prefebNPCCharacterAI, at, platform::Quaternion(1, 0, 0, 0));
        // A template that fails to build or lacks the component gives null, so a test can assert
        // on it.
        auto* ally = go ? go->GetComponent<NPCCharacterAI>() : nullptr;
        if (ally) ally->SetDetails(*config);
        return ally;
    }
    // Something tagged as an enemy that no behaviour tree drives.
    platform::GameObject* MakeSimpleEnemy(const Vector3& at) {
        // Carries the tag, layer and a body-sized box, so only the missing behaviour-tree
        // component sets it apart from a real creature.
        platform::GameObject* go = world->CreateGameObject("SimpleEnemy");
        go->SetTag("Enemy");
        go->SetLayer(kEnemyLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {0.8f, 1.6f, 0.8f};
        box->center = {0, 0.8f, 0};
        return go;
    }
    static float Health(BehaviourEnemy* enemy) { return enemy->NormalizedHealth(); }

    DataManager* data = nullptr;
    const ExtraWeaponDataConfig* config = nullptr;
    std::vector<int> reported;
};

TEST_F(AllyTest, TheTemplateTakesItsValuesFromTheConfiguration) {
    ASSERT_TRUE(config && config->_prefebNPCCharacterAI);
    NPCCharacterAI* ally = PlaceAlly({0, 0, 5});
    ASSERT_NE(ally, nullptr);
    // The values are read after a frame has run, so a start-up step that overwrote the configured
    // ones would show here.
    Frames(1);
    EXPECT_FLOAT_EQ(ally->maxHealth, config->npcTotalhealth);
    EXPECT_FLOAT_EQ(ally->currentHealth, config->npcTotalhealth);
    EXPECT_FLOAT_EQ(ally->bulletDamage, config->npcWeaponBulletDamage);
    EXPECT_FLOAT_EQ(ally->bulletSpeed, config->npcWeaponBulletSpeed);
    EXPECT_FLOAT_EQ(ally->fireRate, config->npcWeaponFireRate);
    EXPECT_TRUE(ally->gameObject()->CompareTag("Player"));
    ASSERT_TRUE(ally->bulletPool && ally->firePoint && ally->muzzleEffect && ally->animator &&
                ally->healthBar);
    ASSERT_TRUE(ally->sfx);
    platform::AudioLibrary sounds;
    sounds.Load("audio");
    // The fire sound is only a name in the template, so it is looked up in the loaded library to
    // prove that it leads to a sound.
    EXPECT_NE(sounds.Find(ally->sfx->fire), nullptr) << ally->sfx->fire;
}

struct SightCase {
    const char* name;
    float distance;  // from the ally to the creature, straight ahead
    bool wallBetween;
    bool simpleInstead;  // a tagged enemy without the behaviour-tree component
    bool shoots;
};

class AllySightTest : public AllyTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(AllySightTest, ShootsOnlyCreaturesItCanSee) {
    const SightCase& c = GetParam();
    // The wall stands at z 14, between the ally at z 10 and the creature at 10 + 8 = 18.
    if (c.wallBetween)
        Bake({{{0, 1.5f, 14}, {6, 3, 0.5f}}});
    else
        Bake();
    NPCCharacterAI* ally = PlaceAlly({0, 0, 10});
    // Stays null in the simple-enemy row, which has no health to read, so the health check below
    // is skipped there.
    BehaviourEnemy* creature = nullptr;
    if (c.simpleInstead)
        MakeSimpleEnemy({0, 0, 10 + c.distance});
    else
        creature = MakeCreature<Class1BehaviourEnemy>({0, 0, 10 + c.distance});
    RunFor(2);
    EXPECT_EQ(ally->isEnemyDetect, c.shoots);
    EXPECT_EQ(ally->currentEnemy.get() != nullptr, c.shoots);
    if (creature) {
        // Health is a fraction of the maximum, so anything below 1 means at least one bullet
        // landed.
        EXPECT_EQ(Health(creature) < 1, c.shoots);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, AllySightTest,
                         ::testing::Values(SightCase{"CreatureInTheOpen", 8, false, false, true},
                                           SightCase{"CreatureBehindAWall", 8, true, false, false},
                                           SightCase{"CreatureBeyondItsRadius", 20, false, false, false},
                                           SightCase{"SimpleEnemyInTheOpen", 8, false, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AllyTest, TurnsToItsTargetAndFiresOncePerFireRate) {
    Bake();
    NPCCharacterAI* ally = PlaceAlly({0, 0, 10});
    BehaviourEnemy* creature = MakeCreature<Class1BehaviourEnemy>({6, 0, 10});
    // Both the maximum and the current health are raised, so the fraction starts at 1 and the
    // creature outlasts three seconds of fire.
    creature->enemyHealth->health = creature->enemyHealth->currentHealth = 100000;
    // Runs slightly past three seconds so that a shot due at exactly three has been fired.
    RunFor(3.05);
    // The creature stands straight along x from the ally, so a finished turn gives a forward x of
    // 1.
    const Vector3 facing = ally->transform()->forward();
    EXPECT_NEAR(facing.x, 1, 0.01f);
    // The lost fraction times the full 100000 is the damage taken, and dividing by one bullet's
    // damage gives the hits.
    const float shots = (1 - Health(creature)) * 100000 / config->npcWeaponBulletDamage;
    // The first shot at once, then one every fire-rate seconds; the last may still be in flight.
    const float expected = 1 + 3 / config->npcWeaponFireRate;
    // With a fire rate of 0.5, expected would be 1 + 3 / 0.5 = 7, and 5 to 7 hits would pass. The
    // slack below covers bullets in flight and frame rounding; the half above lets no extra shot
    // through.
    EXPECT_GE(shots, expected - 2);
    EXPECT_LE(shots, expected + 0.5f);
}

TEST_F(AllyTest, ItsHealthBarFacesTheCameraWhileItTurns) {
    world->AddSystem<platform::RenderSystem>(false);
    platform::GameObject* eye = world->CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    // A tilted camera is needed here: with a level one, a bar that only turned about the vertical
    // axis could pass.
    eye->transform()->SetEulerAngles({56, 0, 0});
    eye->AddComponent<platform::Camera>();
    Bake();
    NPCCharacterAI* ally = PlaceAlly({0, 0, 10});
    // Six across and six ahead, so the ally has to turn and would carry a fixed bar round with it.
    MakeCreature<Class1BehaviourEnemy>({6, 0, 16});
    RunFor(1);
    ASSERT_TRUE(ally->isEnemyDetect);
    const platform::Transform* bar = ally->transform()->Find("HealthBar");
    ASSERT_NE(bar, nullptr);
    // A dot product of 0.999 allows under three degrees of error. The right axes are compared as
    // well, since matching forward axes alone would let the bar roll about the line of sight.
    EXPECT_GT(glm::dot(bar->forward(), eye->transform()->forward()), 0.999f);
    EXPECT_GT(glm::dot(bar->right(), eye->transform()->right()), 0.999f);
}

TEST_F(AllyTest, DoesNothingOutsideGameplay) {
    Bake();
    NPCCharacterAI* ally = PlaceAlly({0, 0, 10});
    BehaviourEnemy* creature = MakeCreature<Class1BehaviourEnemy>({0, 0, 16});
    // The creature is within reach during both halves, so the game state alone decides whether the
    // ally acts.
    session->gameState = GameState::NONE;
    RunFor(2);
    EXPECT_FALSE(ally->isEnemyDetect);
    EXPECT_FLOAT_EQ(Health(creature), 1);
    session->gameState = GameState::GAMEPLAY;
    RunFor(1);
    EXPECT_TRUE(ally->isEnemyDetect);
    EXPECT_LT(Health(creature), 1);
}

TEST_F(AllyTest, TwoAlliesFallingReportThoseLeftAndAreLostFromTheStore) {
    Bake();
    NPCCharacterAI* first = PlaceAlly({-3, 0, 10});
    NPCCharacterAI* second = PlaceAlly({3, 0, 10});
    Frames(2);
    first->TakeDamage(first->maxHealth + 1);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(StoredOwned(), 4);
    // Two exact halves bring health to zero and no lower, which shows that reaching zero counts as
    // falling. The first ally was hit for more than it had.
    second->TakeDamage(second->maxHealth / 2);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    second->TakeDamage(second->maxHealth / 2);
    // The event carries the allies still standing, 1 and then 0, while the owned count goes from 5
    // to 3. The two numbers are not interchangeable.
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(StoredOwned(), 3);
    first->TakeDamage(10);  // a hit on a fallen ally loses nothing more
    EXPECT_EQ(StoredOwned(), 3);
}

TEST_F(AllyTest, EnemyAttacksOnThePlayerTagReachTheAlly) {
    Bake();
    NPCCharacterAI* ally = PlaceAlly({0, 0, 10});
    Frames(1);
    // The hit goes in through the ally's collider, as an enemy's attack would find it, and not
    // through a direct TakeDamage call.
    auto* body = ally->GetComponent<platform::Collider>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(EnemyDamageTargets::Damage(*body, 50, false));
    EXPECT_FLOAT_EQ(ally->currentHealth, ally->maxHealth - 50);
}

struct CountCase {
    int chosen;
    int owned;
    int used;
};

class CountToUseTest : public AllyTest, public ::testing::WithParamInterface<CountCase> {};

// The count to use is the chosen number held between zero and what is owned: choosing 3 with 1
// owned gives 1, and choosing -1 with 3 owned gives 0.
TEST_P(CountToUseTest, NeverMoreThanStillOwned) {
    SetOwned(GetParam().owned);
    NpcManager::instance.NpcCountToUse(GetParam().chosen);
    EXPECT_EQ(NpcManager::instance.NpcCountToUse(), GetParam().used);
    // The manager is a shared instance that outlives the test, so the choice is put back to zero
    // for whichever test runs next.
    NpcManager::instance.NpcCountToUse(0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CountToUseTest,
                         ::testing::Values(CountCase{2, 5, 2}, CountCase{3, 1, 1}, CountCase{2, 0, 0},
                                           CountCase{-1, 3, 0}));

}  // namespace
