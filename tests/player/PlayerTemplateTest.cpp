// The shipped character template: its parts, references and animator vocabulary.
#include "PlayerTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "player/PlayerAnimationHandler.h"

using namespace player_test;

namespace {

// Loads the shipped character instead of the kit's bare one, so these tests check data:
// references, tag, layer and animator names that code relies on. The base constructor registers
// the component types before the template is instantiated. The kit's health, armour and shield
// pointers stay null here, because MakePlayer is not called.
class PlayerTemplateTest : public PlayerWorldTest {
protected:
    PlayerTemplateTest() {
        world->AddSystem<platform::AnimatorSystem>();
        root = platform::Instantiate(platform::TemplateRef("templates/player/Player.json"), {0, 0, 0},
                                     platform::Quaternion(1, 0, 0, 0));
        player = root->GetComponent<Player>();
    }
    platform::GameObject* root = nullptr;
    Player* player = nullptr;
};

TEST_F(PlayerTemplateTest, TheRootCarriesTheCharacterAndItsPointsAreWired) {
    // The constructor does not check the lookup, so a template without a Player on its root is
    // caught here before it is dereferenced.
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(player->_characterController.get(), root->GetComponent<platform::CharacterController>());
    ASSERT_NE(player->_playerHealth.get(), nullptr);
    EXPECT_EQ(player->_playerHealth->playerArmour.get(), root->GetComponent<PlayerArmour>());
    EXPECT_NE(player->_playerHealth->effectBlood.get(), nullptr);
    for (auto* t : {player->gunParent.get(), player->grenadeParent.get(), player->cameraFollowTarget.get(),
                    player->rescueNpcFollowTarget.get()})
        EXPECT_NE(t, nullptr);
    ASSERT_NE(player->shieldObject.get(), nullptr);
    ASSERT_NE(player->objectArmour.get(), nullptr);
    // Shield and armour objects must ship hidden, since a new character has neither yet.
    EXPECT_FALSE(player->shieldObject->activeSelf());
    EXPECT_FALSE(player->objectArmour->activeSelf());
    EXPECT_GT(player->gunParent->position().y, 0.8f) << "at the hands";
}

TEST_F(PlayerTemplateTest, TheAnimatorKnowsEveryNameTheGameSets) {
    ASSERT_NE(player->playerAnimationHandler.get(), nullptr);
    ASSERT_EQ(player->playerAnimationHandler->_animators.size(), 1u);
    platform::Animator* animator = player->playerAnimationHandler->_animators[0].get();
    ASSERT_NE(animator, nullptr);
    Frames(1);
    std::vector<std::string> names = {"IsRunning", "Grenade Hold", "AttackKnife", "Throw Grenade", "IsSit"};
    // Adds WinAnimation1 to WinAnimation5.
    for (int i = 1; i <= 5; ++i) names.push_back("WinAnimation" + std::to_string(i));
    // Weapon parameters are read from the shipped table, so a weapon added there also needs its
    // bool in the animator.
    for (const auto& config : data->Weapons()._weaponDataConfigs) names.push_back(config._animatorBoolName);
    for (const auto& name : names) EXPECT_TRUE(animator->HasParameter(name)) << name;
    EXPECT_EQ(animator->layerCount(), 3);

    player->playerAnimationHandler->PlayRandomWinAnimation();
    // The win animation is picked at random, so 30 frames are given for the state change and just
    // the start of the state's name is compared.
    Frames(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).name.starts_with("Win"));
}

TEST_F(PlayerTemplateTest, MovingAndStandingSwapTheUpperBodyLayers) {
    platform::Animator* animator = player->playerAnimationHandler->_animators[0].get();
    // Set by hand, as Init is not called on the instantiated character.
    player->isInit = true;
    input->moveVector = {1, 0};
    Frames(2);
    // Layer 1 is in force while moving and layer 2 while standing. The weights swap fully between
    // 0 and 1, so the two poses do not blend.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0);
    EXPECT_TRUE(animator->GetBool("IsRunning"));
    input->moveVector = {0, 0};
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 1);
    EXPECT_FALSE(animator->GetBool("IsRunning"));
}

}  // namespace
