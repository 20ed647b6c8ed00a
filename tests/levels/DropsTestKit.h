#pragma once
// A world for crates, houses and their pick-ups: the weapon world (physics, player record over the
// shipped tables) with the energy meter, a stand-in player body and the shipped templates.
#include <string>

#include "../weapons/WeaponTestKit.h"
#include "core/LivesSystem.h"
#include "levels/Crate.h"
#include "levels/CrateDroppedItem.h"
#include "levels/House.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "weapons/Bullet.h"
#include "weapons/DroppedWeaponAmmo.h"

namespace drops_test {

using platform::Vector3;

class DropsWorldTest : public weapon_test::WeaponWorldTest {
protected:
    DropsWorldTest() {
        platform::Random::Seed(7);
        platform::GameObject* go = world->CreateGameObject("LivesSystem");
        go->SetActive(false);
        lives = go->AddComponent<LivesSystem>();
        go->SetActive(true);
    }

    template <class T> T* Make(const std::string& templatePath, const Vector3& at = {0, 0, 0}) {
        platform::GameObject* go = platform::Instantiate(platform::TemplateRef(templatePath));
        go->transform()->SetPosition(at);
        return go->GetComponent<T>();
    }
    Crate* MakeCrate(const std::string& path = "templates/props/Crate.json") { return Make<Crate>(path); }
    CrateDroppedItem* MakeItem() {
        auto* item = Make<CrateDroppedItem>("templates/props/CrateDroppedItem.json", {0, 0, 6});
        Frames(1);
        return item;
    }

    // A body tagged "Player" that walks in and out of trigger volumes.
    platform::GameObject* WalkPlayerTo(const Vector3& at) {
        if (!player_) {
            player_ = world->CreateGameObject("Player");
            player_->SetTag("Player");
            player_->AddComponent<platform::BoxCollider>()->size = {0.7f, 1.8f, 0.7f};
        }
        player_->transform()->SetPosition(at);
        Frames(2);
        return player_;
    }

    // A pistol tracer flying along +z from `from`.
    Zintra::Weapon::Bullet* Shoot(const Vector3& from, float damage) {
        auto* bullet = Make<Zintra::Weapon::Bullet>("templates/weapons/bullets/Tracer.json", from);
        bullet->damage = damage;
        bullet->moveSpeed = 40;
        return bullet;
    }

    void OwnSecondGun() { Record(WeaponType::Ak47).isUnlocked = true; }
    PlayerExtraWeaponData& Extra(ExtraWeaponType type) {
        return *data->playerData.GetPlayerExtraWeaponData(type);
    }

    LivesSystem* lives = nullptr;

private:
    platform::GameObject* player_ = nullptr;
};

}  // namespace drops_test
