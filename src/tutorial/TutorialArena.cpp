/*
 * Prepares the practice scene and changes the first extra weapon in the player's record for as
 * long as it lasts. Awake claims the instance and lends the grenades; Start then bakes navigation
 * from the ground, creates the player and sets up the minimap. The borrowed entry's old values are
 * held in this component until RestoreRecord writes them back, and OnDestroy calls that too in
 * case nothing did so earlier.
 */
#include "tutorial/TutorialArena.h"

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Minimap.h"
#include "player/CameraManager.h"
#include "player/Player.h"
#include "session/GameManager.h"
#include "tutorial/TutorialInput.h"
#include "ui/gameplay/GameplayView.h"

TutorialArena* TutorialArena::_instance = nullptr;

void TutorialArena::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("transformPlayerSpawn", transformPlayerSpawn);
    v("colliderBoundVolume", colliderBoundVolume);
    v("ground", ground);
    v("minimapSize", minimapSize);
}

void TutorialArena::Awake() {
    platform::ClaimInstance(_instance, this);
    // Before the HUD is shown, so it shows the grenade button and its count.
    LendGrenades();
}

void TutorialArena::OnDestroy() {
    // Does nothing if the record has already been handed back.
    RestoreRecord();
    platform::ReleaseInstance(_instance, this);
}

void TutorialArena::Start() {
    // Without a ground the bake is skipped silently; a missing navigation system or a failed bake
    // is logged, and the setup carries on either way.
    if (ground)
        if (auto* nav = gameObject()->world()->GetSystem<platform::NavMeshSystem>();
            !nav || !nav->Bake(*ground->gameObject(), "TutorialArena"))
            platform::Log::Error("TutorialArena : no navigation mesh; the practice enemies stay put");
    // The player comes first because the minimap takes its transform as the target to follow.
    CreatePlayer();
    TakeMinimapPicture();
}

void TutorialArena::CreatePlayer() {
    const GameManager* game = GameManager::_instance;
    if (!game || !game->prefebPlayer) {
        platform::Log::Error("TutorialArena : no player template to create the character from");
        return;
    }
    // A missing spawn point puts the character at the world origin.
    const platform::Vector3 at =
        transformPlayerSpawn ? transformPlayerSpawn->position() : platform::Vector3(0, 0, 0);
    platform::GameObject* body =
        platform::Instantiate(*game->prefebPlayer, at, platform::Quaternion(1, 0, 0, 0));
    _player = body ? body->GetComponent<Player>() : nullptr;
    if (!_player) {
        platform::Log::Error("TutorialArena : the player template has no Player");
        return;
    }
    _player->Init(false);
    if (CameraManager::_instance) {
        CameraManager::_instance->SetCameraFollowTranform(_player->transform());
        if (colliderBoundVolume) CameraManager::_instance->SetCameraBoundVolume(colliderBoundVolume.get());
    }
}

void TutorialArena::LendGrenades() {
    // When there is no record or no extra weapon, lent_ stays false and RestoreRecord leaves the
    // record alone.
    if (!DataManager::_instance || DataManager::_instance->playerData.extraWeapons.empty()) return;
    auto& grenade = DataManager::_instance->playerData.extraWeapons.front();
    // The old values have to be saved before the lines below overwrite them.
    grenadeUnlocked_ = grenade.isUnlocked;
    grenadeCount_ = grenade.count;
    lent_ = true;
    grenade.isUnlocked = true;
    // Tops the count up without ever lowering it: 1 becomes 3, while 5 stays 5.
    grenade.count = std::max(grenade.count, kDrillGrenades);
}

void TutorialArena::RestoreRecord() {
    if (!lent_ || !DataManager::_instance || DataManager::_instance->playerData.extraWeapons.empty()) return;
    // Clearing the flag makes a second call return at the check above, so it cannot overwrite
    // changes made to the record since the first.
    lent_ = false;
    auto& grenade = DataManager::_instance->playerData.extraWeapons.front();
    grenade.isUnlocked = grenadeUnlocked_;
    // Whatever the drill used or added is dropped: a count of 1 raised to 3, with two thrown, goes
    // back to 1.
    grenade.count = grenadeCount_;
}

void TutorialArena::TakeMinimapPicture() {
    GameplayView* hud = tutorial_input::Hud();
    // The map is found by its path under the HUD, so renaming or moving those objects leaves the
    // minimap without its picture, with no error logged.
    platform::Transform* map = hud ? hud->transform()->Find("MinimapFrame/Map") : nullptr;
    auto* minimap = map ? map->gameObject()->GetComponent<platform::Minimap>() : nullptr;
    if (!minimap) return;
    if (_player) minimap->target = _player->transform();
    if (ground) minimap->captureRoot = ground;
    minimap->Capture(ground ? ground->position() : platform::Vector3(0, 0, 0), minimapSize);
    // The frame is switched on only after the capture, and is left as it was when no minimap is
    // found.
    if (auto* frame = minimap->gameObject()->parent()) frame->SetActive(true);
}
