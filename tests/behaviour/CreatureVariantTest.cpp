// Every creature variant as the scene's table spawns it: the class its kind fixes, an animator graph
// holding every state its class's tasks play, a body and colour of its own, tiers that grow, and an
// introduction entry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/Class1CallNearByEnemy.h"
#include "enemies/AnimatorAsDeathAnimation.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TemplateRef.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "ui/gameplay/EnemyIntroView.h"

namespace behaviour_test {
namespace {

using Type = BehaviourAllClassEnemyType;
using Class = BehaviuorEnemyClassType;

// Spawns every creature variant through the scene's level table and checks that each is complete
// and distinct. The fixture starts the level in its constructor, so the tests only read creatures
// that already exist, matched by index to the variant table. PlayedStates gathers the state names
// a class needs, which are then looked up in the creature's animator. The introduction view is
// checked apart from the spawned creatures, by showing each variant in turn.
struct Variant {
    Type type;
    Class classType;
    int family;  // tiers of one family share it, in rising order
};

// The order is significant twice over: the spawned enemies are matched to it by index, and each
// tier is compared with the row just before it. Tiers of a family must therefore stay together,
// lowest first.
const Variant kVariants[] = {
    {Type::Humanoid, Class::Class1, 0},
    {Type::Bull1, Class::Class1, 1},
    {Type::Bull2, Class::Class1, 1},
    {Type::Bull3, Class::Class1, 1},
    {Type::Serpent1, Class::Class2, 2},
    {Type::Serpent2, Class::Class2, 2},
    {Type::Serpent3, Class::Class2, 2},
    {Type::Horror1, Class::Class2, 3},
    {Type::Horror2, Class::Class2, 3},
    {Type::Horror3, Class::Class2, 3},
    {Type::Garoo, Class::Class3, 4},
    {Type::Garoo_Range, Class::Class3, 4},
    {Type::Garoo_Jump, Class::Class3, 4},
    {Type::Sicklus, Class::Class3, 5},
    {Type::Sicklus_SelfExplosive, Class::Class3, 5},
};

// The states the class's tasks play on the enemy: its own state-name fields, the call task's, and
// the "Idle" the class-3 moves fall back to.
std::vector<std::string> PlayedStates(BehaviourEnemy& enemy) {
    if (auto* c1 = dynamic_cast<Class1BehaviourEnemy*>(&enemy)) {
        // Built only to read the default state names from its fields. It is never run, and names
        // set in a tree's own data do not show here.
        const Class1CallNearByEnemy call;
        return {c1->stateNameIdle,      c1->stateNameWalk,         c1->stateNameRun,
                call.stateNameSeeAlert, call.stateNameNotSeeAlert, call.stateNameCall};
    }
    if (auto* c2 = dynamic_cast<Class2BehaviourEnemy*>(&enemy))
        return {"Idle", c2->stateNameWalk, c2->stateNameAttack};
    auto* c3 = dynamic_cast<Class3BehaviourEnemy*>(&enemy);
    // A creature of none of the three classes gives an empty list, which the caller reports as a
    // failure. Otherwise a loop over no states would pass unnoticed.
    if (!c3) return {};
    return {"Idle", c3->stateNameWalk, c3->stateNameAttack, c3->stateNameJump, c3->stateNameSumersault};
}

class CreatureVariantTest : public BehaviourTest {
protected:
    CreatureVariantTest() {
        Bake();
        manager->gameObject()->SetActive(false);
        platform::Instantiate(platform::TemplateRef("templates/behaviour/BehaviourLevelManager.json"));
        // Far from the player, in rows, so that nothing wakes while the test reads them.
        for (std::size_t i = 0; i < std::size(kVariants); ++i) {
            platform::GameObject* point = world->CreateGameObject("Spawn");
            // Five to a row, three units apart. The integer division picks the row: index 14 gives
            // x = -25 + 3 * 4 = -13 and z = 20 + 3 * 2 = 26.
            point->transform()->SetPosition(
                {-25.0f + 3.0f * static_cast<float>(i % 5), 0, 20.0f + 3.0f * (i / 5)});
            behaviourLevel->data.allClassEnemies.push_back({kVariants[i].type, point->transform()});
        }
        // Comes after the loop, because the level builds its creatures from the entries just
        // added.
        level->LevelStart();
    }
};

TEST_F(CreatureVariantTest, EveryVariantSpawnsWithItsClassAndEveryStateItsTasksPlay) {
    ASSERT_EQ(behaviourLevel->enemies.size(), std::size(kVariants));
    for (std::size_t i = 0; i < std::size(kVariants); ++i) {
        BehaviourEnemy* enemy = behaviourLevel->enemies[i].get();
        ASSERT_NE(enemy, nullptr);
        SCOPED_TRACE(enemy->gameObject()->name);
        EXPECT_EQ(enemy->allClassEnemyType, kVariants[i].type);
        EXPECT_EQ(enemy->enemyClassType, kVariants[i].classType);
        ASSERT_NE(enemy->anim.get(), nullptr);
        const std::vector<std::string> states = PlayedStates(*enemy);
        EXPECT_FALSE(states.empty()) << "a class component";
        for (const std::string& state : states) EXPECT_TRUE(enemy->anim->HasState(0, state)) << state;
        // Only a death played through the animator names a state to look up. Other kinds of death
        // animation just have to be there.
        if (auto* fall = dynamic_cast<AnimatorAsDeathAnimation*>(enemy->deathAnim.get())) {
            EXPECT_TRUE(enemy->anim->HasState(0, fall->stateName)) << "the death state";
        }
        EXPECT_NE(enemy->deathAnim.get(), nullptr);
        EXPECT_FALSE(enemy->sfx->died.empty());
    }
}

TEST_F(CreatureVariantTest, EachVariantHasItsOwnBodyAndColourAndTiersGrowInSizeHealthAndReward) {
    // Both sets live across the whole loop, so a repeat is caught between any two variants and not
    // only between neighbours.
    std::set<std::string> meshes, colours;
    const BehaviourEnemy* previous = nullptr;
    for (std::size_t i = 0; i < std::size(kVariants); ++i) {
        const BehaviourEnemy* enemy = behaviourLevel->enemies[i].get();
        SCOPED_TRACE(enemy->gameObject()->name);
        const platform::Transform* body = enemy->transform()->Find("Body");
        ASSERT_NE(body, nullptr);
        const auto* renderer = body->gameObject()->GetComponent<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_FALSE(renderer->materials.empty());
        // insert reports false in `second` when the mesh is already in the set.
        EXPECT_TRUE(meshes.insert(renderer->mesh).second) << "a body of its own";
        // The first material stands for the hide. Its red, green and blue are compared as text
        // with six decimals, and alpha is left out.
        const platform::Color hide = renderer->materials[0].color;
        EXPECT_TRUE(
            colours.insert(std::to_string(hide.r) + std::to_string(hide.g) + std::to_string(hide.b)).second)
            << "a hide colour of its own";
        // Families 4 and 5 hold different kinds rather than rising tiers, so they are not
        // compared. Bull2 is measured against Bull1, but Bull1 follows the Humanoid of another
        // family and is skipped.
        const bool tierAbove =
            i > 0 && kVariants[i].family == kVariants[i - 1].family && kVariants[i].family <= 3;
        if (tierAbove) {
            const auto size = [](const BehaviourEnemy* e) {
                // The collider's height stands for the creature's size.
                return e->GetComponent<platform::BoxCollider>()->size.y;
            };
            EXPECT_GT(size(enemy), size(previous));
            EXPECT_GT(enemy->health, previous->health);
            EXPECT_GT(enemy->killReward, previous->killReward);
        }
        // Updated on every round, compared or not, so it is always the row directly before.
        previous = enemy;
    }
}

TEST_F(CreatureVariantTest, TheIntroductionViewHasAnEntryForEachVariant) {
    platform::GameObject* go =
        platform::Instantiate(platform::TemplateRef("templates/ui/EnemyIntroView.json"));
    auto* view = go->GetComponent<EnemyIntroView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->textEnemyName.get(), nullptr);
    std::set<std::string> names;
    for (const Variant& v : kVariants) {
        // Cleared first so that a variant without an entry cannot pass on the name left by the one
        // before. It would leave the text empty, which the last check catches.
        view->textEnemyName->text.clear();
        view->ShowView(v.type);
        // The name is read after hiding, so Hide must leave the text in place.
        view->Hide();
        EXPECT_TRUE(names.insert(view->textEnemyName->text).second)
            << "variant " << static_cast<int>(v.type) << " has a name of its own, got '"
            << view->textEnemyName->text << "'";
        EXPECT_FALSE(view->textEnemyName->text.empty());
    }
}

}  // namespace
}  // namespace behaviour_test
