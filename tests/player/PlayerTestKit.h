/*
 * Builds the world that the character tests share and tears it down again. The fixture's
 * constructor registers types, adds physics and a floor, then creates the player record, the
 * popup, the session manager and the input, in that order. A test then calls MakePlayer, and Arm
 * if it needs weapons, writes to `input` and runs frames. Results are read back through the stored
 * pointers, Yaw and Message.
 */
#pragma once
// A gameplay-like world for the character's tests: physics with a floor, the player record over
// the shipped tables, the global message popup, the session manager and a scripted input source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameTypes.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/input/TestInputState.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/PlayerArmour.h"
#include "player/PlayerHealth.h"
#include "player/PlayerTypes.h"
#include "player/TestInput.h"
#include "session/GameplayGameManager.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTypes.h"

namespace player_test {

// A stand-in weapon that counts how often it is shown.
class CountingWeapon : public Zintra::Weapon::WeaponBase {
    ZINTRA_COMPONENT(CountingWeapon)
public:
    int enables = 0;
    std::string text;
    void OnEnable() override { ++enables; }
    // Returns whatever a test put in `text`, so ammunition displays can be checked without a real
    // gun.
    std::string ReturnCurrentBullet() const override { return text; }
};

// Owns none of the objects it points to: they live in `world`. The health, armour and shield
// pointers stay null until MakePlayer is called, and then refer to the latest character made.
class PlayerWorldTest : public zintra_test::GameWorldTest {
protected:
    PlayerWorldTest() {
        // The script vectors are static. They are cleared here and in the destructor, so that no
        // test starts with another one's movement.
        platform::TestInputState::Reset();
        // The weapon tables reach the weapon templates, which use every kind of component.
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        RegisterWeaponTypes();
        RegisterPlayerTypes();
        world->AddSystem<platform::PhysicsWorld>();
        world->CreateGameObject("Ground")->AddComponent<platform::GroundCollider>();
        // Must follow the registrations above, because loading the tables leads to templates whose
        // component types have to be known.
        MakeData();
        MakePopup();
        session = world->CreateGameObject("GameplayGameManager")->AddComponent<GameplayGameManager>();
        MakeInput();
    }
    ~PlayerWorldTest() override {
        // The world goes first, so its components are torn down while this fixture's members still
        // exist.
        world.reset();
        platform::TestInputState::Reset();
    }

    void MakeData() { data = zintra_test::MakeDataManager(*world); }

    void MakePopup() { popup = zintra_test::MakeMessagePopup(*world, &popupText); }

    void MakeInput() {
        platform::GameObject* go = world->CreateGameObject("InputManager");
        go->SetActive(false);
        input = world->CreateGameObject("TestInput", go->transform())->AddComponent<TestInput>();
        // Leaves the source on its hand-set moveVector and aimDirection; a test that drives it by
        // script turns this on again.
        input->followScript = false;
        auto* manager = go->AddComponent<InputManager>();
        manager->inputs.push_back(input);
        // Activated after the source is in the list, so the manager does not wake up with an empty
        // one. The type is then chosen explicitly, whatever the manager started with.
        go->SetActive(true);
        manager->SetInput(InputType::Test);
    }

    // A bare character: capsule, health, armour and the Player, on the floor at the origin.
    Player* MakePlayer() {
        platform::GameObject* go = world->CreateGameObject("Player");
        // Inactive while it is put together, so that its components wake up with the capsule's
        // size, the armour and the shield already set.
        go->SetActive(false);
        go->SetTag("Player");
        auto* cc = go->AddComponent<platform::CharacterController>();
        // Half of the height of 1.8, which puts the capsule's bottom at the object's origin and so
        // on the floor.
        cc->center = {0, 0.9f, 0};
        cc->height = 1.8f;
        cc->radius = 0.38f;
        health = go->AddComponent<PlayerHealth>();
        armour = go->AddComponent<PlayerArmour>();
        health->playerArmour = armour;
        Player* p = go->AddComponent<Player>();
        shield = world->CreateGameObject("Shield", go->transform());
        shield->SetActive(false);
        p->shieldObject = shield;
        go->SetActive(true);
        return p;
    }

    // Stand-in weapons in the hand slot, hidden like generated ones.
    void Arm(Player* p, int count) {
        for (int i = 0; i < count; ++i) {
            platform::GameObject* go = world->CreateGameObject("Weapon" + std::to_string(i), p->transform());
            auto* w = go->AddComponent<CountingWeapon>();
            go->SetActive(false);
            p->listWeaponBase.emplace_back(w);
        }
    }

    CountingWeapon* Weapon(Player* p, int i) {
        // The cast is unchecked: use it just for entries added by Arm, and with an index inside
        // the list.
        return static_cast<CountingWeapon*>(p->listWeaponBase[i].get());
    }

    float Yaw(Player* p) const {
        const platform::Vector3 f = p->transform()->forward();
        // Degrees from +Z towards +X, between -180 and 180: facing +X gives 90 and facing -X gives
        // -90.
        return std::atan2(f.x, f.z) * Player::kRadToDeg;
    }

    // A hidden popup reads as empty, so a message that has run out cannot pass for a new one.
    std::string Message() const { return popup->IsActive() ? popupText->text : std::string(); }

    DataManager* data = nullptr;
    MessagePopupView* popup = nullptr;
    platform::Text* popupText = nullptr;
    GameplayGameManager* session = nullptr;
    TestInput* input = nullptr;
    PlayerHealth* health = nullptr;
    PlayerArmour* armour = nullptr;
    platform::GameObject* shield = nullptr;
};

}  // namespace player_test
