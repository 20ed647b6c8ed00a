// The shipped creature trees: each one loads, and a pack run by them wakes together and fights.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

#include "behaviour/BehaviourTestWorld.h"
#include "platform/bt/TreeAsset.h"

namespace behaviour_test {
namespace {

// Loads the shipped trees and lets whole creatures run on them, where the task tests tick a single
// task. The tests place creatures at chosen distances from the player, set their ranges to fall on
// one side or the other, and then only let frames pass. What is checked is the result: who was
// called, who came closer, which state played, who died.
class CreatureTreeTest : public BehaviourTest {
protected:
    CreatureTreeTest() { Bake(); }
};

TEST_F(CreatureTreeTest, EveryShippedTreeLoadsAndSaysWhatEachBranchDoes) {
    // Counted so that an empty folder cannot pass. The bound below is a minimum, so a new tree
    // needs no change here.
    int trees = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(ZINTRA_SOURCE_ASSETS) / "trees")) {
        std::string path = "trees/";
        // The folder is walked by its source path, but Load is given the path relative to the
        // assets, so only the file name is carried over.
        path += file.path().filename().string();
        std::shared_ptr<const platform::TreeAsset> asset;
        EXPECT_NO_THROW(asset = platform::TreeAsset::Load(path)) << path;
        ++trees;
    }
    EXPECT_GE(trees, 5);
}

TEST_F(CreatureTreeTest, OneHurtPackMemberWakesThePackWhichThenClosesOnThePlayer) {
    player->transform()->SetPosition({-15, 0, 0});  // every spot ten units around it is on the floor
    std::vector<Class3BehaviourEnemy*> pack;
    // The member hurt below stands at z = 0, so the farthest of the others is 10 away, inside the
    // call range of 12. The stranger at z = 25 is 15 from even the nearest member, so a call
    // passed on by another member would not reach it either.
    for (float z : {0.0f, 5.0f, -5.0f, 10.0f})
        pack.push_back(MakeCreature<Class3BehaviourEnemy>({20, 0, z}, "trees/Class3.json"));
    auto* stranger = MakeCreature<Class3BehaviourEnemy>({20, 0, 25}, "trees/Class3.json");
    for (auto* e : pack) e->callRange = 12;
    RunFor(0.5);
    for (auto* e : pack) EXPECT_FALSE(e->isCallReceivedFromClass3) << "nobody has seen the player yet";

    Hurt(pack[0]);
    Frames(2);
    for (auto* e : pack) EXPECT_TRUE(e->isCallReceivedFromClass3);
    EXPECT_FALSE(stranger->isCallReceivedFromClass3) << "beyond the call range";

    // Measured on a member that was not hurt itself, so that its approach follows from the call.
    const float before = glm::distance(Pos(pack[1]), Pos(player));
    RunFor(4);
    EXPECT_LT(glm::distance(Pos(pack[1]), Pos(player)), before - 5) << "the called pack closes in";
    // The stranger starts about 43 from the player, so staying beyond 40 means it has not set off.
    EXPECT_GT(glm::distance(Pos(stranger), Pos(player)), 40);
}

TEST_F(CreatureTreeTest, AJumperWakesOnSightHopsInAndSomersaults) {
    auto* jumper = MakeCreature<Class3BehaviourEnemy>({9, 0, 0});
    auto* blow =
        world->CreateGameObject("JumpBlow", jumper->transform())->AddComponent<platform::BoxCollider>();
    blow->isTrigger = true;
    blow->SetEnabled(false);
    // The tree is set only once the blow collider is in place, so the collider is there from the
    // tree's first tick.
    jumper->behaviorTree->SetTree("trees/Class3Jump.json");
    jumper->alertRange = 10;
    bool somersault = false;
    // Stops on the first frame of a somersault, so the distance below is the one at which it was
    // begun.
    for (int frame = 0; frame < 60 * 8 && !somersault; ++frame) {
        Frames(1);
        somersault = jumper->anim->GetCurrentAnimatorStateInfo(0).IsName("Somersault");
    }
    EXPECT_TRUE(somersault);
    EXPECT_LT(glm::distance(Pos(jumper), Pos(player)), 3);
}

TEST_F(CreatureTreeTest, ABomberRunsInAndBlowsUp) {
    auto* bomber = MakeCreature<Class3BehaviourEnemy>({9, 0, 0}, "trees/Class3SelfExplosive.json");
    // The player is 9 away, just inside this range, so sight alone has to wake the bomber.
    bomber->alertRange = 10;
    RunFor(5);
    EXPECT_FALSE(bomber->enemyHealth->isAlive);
    EXPECT_LT(playerHealth->CurrentHealth(), playerHealth->playerMaxHealth);
}

TEST_F(CreatureTreeTest, AClass1CreatureRaisesTheAlarmWhenItSeesThePlayer) {
    auto* sentry = MakeCreature<Class1BehaviourEnemy>({8, 0, 0}, "trees/Class1.json");
    // Stands 14 from the player but only 6 from the sentry, inside its call range of 10.
    auto* pack = MakeCreature<Class3BehaviourEnemy>({14, 0, 0});
    sentry->alertRange = 10;
    sentry->callRange = 10;
    RunFor(4);
    EXPECT_TRUE(pack->isCallReceivedFromClass3);
}

TEST_F(CreatureTreeTest, AClass2CreatureWalksUpAndStrikes) {
    auto* brute = MakeCreature<Class2BehaviourEnemy>({6, 0, 0}, "trees/Class2.json");
    brute->attackRange = 8;
    bool struck = false;
    for (int frame = 0; frame < 60 * 5 && !struck; ++frame) {
        Frames(1);
        // Looked at after every frame, since a strike may be over by the time the five seconds
        // end.
        struck = brute->anim->GetCurrentAnimatorStateInfo(0).IsName("Attack");
    }
    EXPECT_TRUE(struck);
}

}  // namespace
}  // namespace behaviour_test
