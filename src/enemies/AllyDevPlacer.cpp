/*
 * Polls one key each frame and, on the frame it goes down, looks up the ally entry of the
 * extra-item table and instantiates its template on both sides of the player.
 */
#include "enemies/AllyDevPlacer.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/ExtraWeaponData.h"
#include "enemies/NPCCharacterAI.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "player/Player.h"
#include "session/GameplayGameManager.h"

void AllyDevPlacer::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("key", key);
    v("sideOffset", sideOffset);
}

void AllyDevPlacer::Update() {
    // The build flag is tested first, so a production build never reads the key; PlaceAllies
    // itself makes no such test.
    if (Constants::isProductionBuild || !platform::Input::GetKeyDown(key)) return;
    PlaceAllies();
}

void AllyDevPlacer::PlaceAllies() {
    auto* session = GameplayGameManager::_instance;
    if (!session || !session->_player || !DataManager::_instance || !DataManager::_instance->gameData) return;
    const ExtraWeaponDataConfig* config =
        DataManager::_instance->ExtraWeapons().GetConfig(ExtraWeaponType::NpcCharacter);
    if (!config || !config->_prefebNPCCharacterAI) {
        platform::Log::Error("AllyDevPlacer : no ally template in the extra-item table");
        return;
    }
    const platform::Transform* player = session->_player->transform();
    // With the default 2.5 the allies stand at -2.5 and +2.5 along the player's own right axis, 5
    // metres apart whichever way the player faces.
    for (float side : {-sideOffset, sideOffset}) {
        const platform::Vector3 at = player->position() + player->right() * side;
        platform::GameObject* go =
            platform::Instantiate(config->_prefebNPCCharacterAI, at, player->rotation());
        if (auto* ally = go ? go->GetComponent<NPCCharacterAI>() : nullptr) ally->SetDetails(*config);
    }
}
