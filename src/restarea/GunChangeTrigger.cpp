/*
 * Swaps the player's gun when a collider tagged as the player enters, then shows a popup naming
 * the weapon and reports the same name to analytics.
 */
#include "restarea/GunChangeTrigger.h"

#include <string>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "restarea/RestArea.h"
#include "restarea/RestAreaText.h"
#include "services/AnalyticsManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"

void GunChangeTrigger::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("weaponType", weaponType);
}

void GunChangeTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject()->CompareTag(Constants::PLAYER_TAG)) return;
    Player* player = RestArea::Instance ? RestArea::Instance->_player.get() : nullptr;
    if (!player) return;
    player->ChangeGunTo(static_cast<int>(weaponType), false);
    // The enum's own name is the fallback. The configured name replaces it only when the data
    // manager, its game data and a config for this type are all there, so the popup and analytics
    // have a name either way.
    std::string weaponName(EnumName(weaponType));
    if (DataManager::_instance && DataManager::_instance->gameData)
        if (const WeaponDataConfig* config = DataManager::_instance->Weapons().GetConfig(weaponType))
            weaponName = config->weaponName;
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
        popup->ShowView(FillPlaceholder(Constants::PICK_WEAPON, weaponName), kMessageTime);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->RestAreaShootingRangeGunPick(weaponName);
}
