/*
 * Sets up a world in which a weapon can be loaded, aimed and fired from a test, and records what
 * it reports. A test makes guns and enemies with the helpers, sets `aim`, steps the world and then
 * reads the event lists or the objects themselves. The lists grow in order of arrival and are not
 * cleared by the fixture, so a test must allow for events from its own setup. The aim source and
 * the time scale are static and outlive a test, so the destructor resets them.
 */
#pragma once
// A gameplay-like world for the weapon tests: physics, recorded audio, the player record over the
// shipped tables, the global message popup and a hand-set aim stick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "enemies/EnemyHealth.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponFireable.h"
#include "weapons/WeaponTypes.h"

namespace weapon_test {

using namespace Zintra::Weapon;
using platform::Vector2;
using platform::Vector3;

// Base for the weapon suites. A derived constructor runs after this one, so it can already use the
// world, the player data and the popup.
class WeaponWorldTest : public zintra_test::GameWorldTest {
protected:
    WeaponWorldTest() {
        platform::RegisterEngineTypes();
        RegisterWeaponTypes();
        // Layer collision settings are static, so they are reset before this world's physics is
        // added.
        platform::Physics::ResetLayerCollisions();
        world->AddSystem<platform::PhysicsWorld>();
        auto backend = std::make_unique<platform::NullAudioBackend>();
        // The raw pointer is taken before ownership moves into the audio system. It is valid only
        // as long as the world lives.
        sounds = backend.get();
        world->AddSystem<platform::AudioManager>(std::move(backend));
        MakeData();
        MakePopup();
        // Captures the fixture and reads `aim` at every call, so assigning to `aim` is enough to
        // move the stick. The destructor must clear it, or it would point to a dead fixture.
        WeaponBase::aimDirectionSource = [this] { return aim; };
        EventManager::onBulletFire.Add(this, &WeaponWorldTest::OnBulletFire);
        EventManager::onWeaponReload.Add(this, &WeaponWorldTest::OnWeaponReload);
        EventManager::onGrenadeThrow.Add(this, &WeaponWorldTest::OnGrenadeThrow);
    }
    ~WeaponWorldTest() override {
        // The world goes first, while the aim source and the fixture's members still exist, so
        // objects being destroyed can still reach them.
        world.reset();
        WeaponBase::aimDirectionSource = nullptr;
        platform::Time::timeScale = 1;
    }

    void MakeData() {
        data = zintra_test::MakeDataManager(*world);
        data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
    }

    void MakePopup() { popup = zintra_test::MakeMessagePopup(*world, &popupText); }

    // The lookup result is dereferenced unchecked, so the type must have an entry in the player
    // record.
    PlayerWeaponData& Record(WeaponType type) { return *data->playerData.GetPlayerWeaponData(type); }

    // The shipped gun of that type, owned, with its configuration changed by `tweak` before it loads.
    template <class T = WeaponFireable>
    T* MakeGun(WeaponType type, int reserve, const std::function<void(WeaponDataConfig&)>& tweak = {}) {
        // A copy, so that `tweak` changes this gun alone and leaves the shipped table as it was
        // for the next one.
        WeaponDataConfig config = *data->Weapons().GetConfig(type);
        if (tweak) tweak(config);
        // The record is written before the gun is initialized, so that loading finds the reserve
        // and the unlocked state.
        Record(type).bullets = reserve;
        Record(type).isUnlocked = true;
        platform::GameObject* go = platform::Instantiate(config.weaponPrefeb);
        // Yields null if nothing was instantiated or the object has no component of type T. Tests
        // that ask for a specific class can therefore assert on the result to check the template.
        T* gun = go ? go->GetComponent<T>() : nullptr;
        if (gun) gun->InitializeWeapon(config);
        return gun;
    }

    // A behaviour-tree-like enemy: tagged "Enemy", a solid box, its health on a child.
    EnemyHealth* MakeEnemy(const std::string& name, const Vector3& at, float hp = 100, int layer = 0) {
        platform::GameObject* go = world->CreateGameObject(name);
        go->SetTag("Enemy");
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<platform::BoxCollider>()->size = {1, 2, 1};
        // Only the health goes on the child, while tag, layer and collider stay on the parent.
        // Callers get the health back and reach the body through its parent transform.
        auto* health = world->CreateGameObject("Health", go->transform())->AddComponent<EnemyHealth>();
        health->InitHealth(hp);
        return health;
    }

    int CountSound(const std::string& name) const { return sounds->PlayCount(name); }

    struct BulletEvent {
        bool infinite;
        int clip, reserve;
        float time;
    };
    void OnBulletFire(bool infinite, int clip, int reserve) {
        // Stamps the event with the game time at which it arrives, since the event itself carries
        // none.
        bulletEvents.push_back({infinite, clip, reserve, platform::Time::time});
    }
    // Stores the duration the event carries, not the moment it came. The number of entries tells
    // how often a reload or swing began.
    void OnWeaponReload(float time) { reloadEvents.push_back(time); }
    void OnGrenadeThrow(int count) { grenadeEvents.push_back(count); }

    DataManager* data = nullptr;
    MessagePopupView* popup = nullptr;
    platform::Text* popupText = nullptr;
    platform::NullAudioBackend* sounds = nullptr;
    Vector2 aim{0, 0};
    std::vector<BulletEvent> bulletEvents;
    std::vector<float> reloadEvents;
    std::vector<int> grenadeEvents;
};

}  // namespace weapon_test
