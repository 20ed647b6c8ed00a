// The HUD's buttons and the checks it runs each time it is shown.
#include <algorithm>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "enemies/NpcManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/WeaponFireable.h"

namespace {
// Null without a session and also while the session has no character yet, which happens when the
// HUD is shown before the level makes one. Callers have to test it.
Player* CurrentPlayer() {
    auto* session = GameplayGameManager::_instance;
    return session ? session->_player.get() : nullptr;
}

// Callers may write through the result, as the health kit button does when it takes one off the
// count. It is null without a data manager.
PlayerExtraWeaponData* Extra(ExtraWeaponType type) {
    return DataManager::_instance ? DataManager::_instance->playerData.GetPlayerExtraWeaponData(type)
                                  : nullptr;
}

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void GameplayView::OnPauseButtonClick() {
    if (!GlobalUIManager::_instance) return;
    if (auto* pause = GlobalUIManager::_instance->GetView<GamePauseView>()) pause->Show();
}

void GameplayView::OnGunReloadButtonClick() {
    if (GameplayGameManager::_instance) GameplayGameManager::_instance->ReloadCurrentGun();
}

// With the grenade in hand the button only puts it away and gives back the reload button that
// OnGrenadeButtonClick switched off; the gun stays the same. Otherwise the session handles the
// change.
void GameplayView::OnChangeGunButtonClick() {
    Player* player = CurrentPlayer();
    if (player && player->isGrenadeSelected) {
        player->ToggleGrenade(false);
        if (buttonReloadGun) buttonReloadGun->interactable = true;
    } else if (GameplayGameManager::_instance) {
        GameplayGameManager::_instance->ChangePlayerGun();
    }
    // The blinking reload hint depends on what is in hand, so it is worked out again after either
    // branch.
    CheckForWeaponAmmoLow();
}

void GameplayView::ChangeGunBy(int step) {
    Player* player = CurrentPlayer();
    if (!player || player->isGrenadeSelected) return OnChangeGunButtonClick();
    const auto& record = DataManager::_instance->playerData.weapons;
    // The shorter of the two lists sets the range, so an index is valid both for the character's
    // guns and for the record.
    const int count =
        std::min(static_cast<int>(player->listWeaponBase.size()), static_cast<int>(record.size()));
    // Starts at 1 and stops before a full circle, so the gun in hand is never picked again; if no
    // other gun is unlocked, nothing changes. With a count of 0 the body does not run and there is
    // no division by zero.
    for (int i = 1; i < count; ++i) {
        // The added count is for backward steps, where % can give a negative result: with 5 guns,
        // gun 0 and step -1, -1 % 5 is -1, plus 5 is 4, the last gun. Forward from gun 4, 5 % 5
        // gives 0.
        const int index = ((player->currentGunIndex + step * i) % count + count) % count;
        if (!record[static_cast<std::size_t>(index)].isUnlocked) continue;
        player->ChangeGunTo(index, true);
        break;
    }
    CheckForWeaponAmmoLow();
}

// A second press does nothing; the grenade is put away with the change-gun button. Reloading is
// switched off meanwhile.
void GameplayView::OnGrenadeButtonClick() {
    Player* player = CurrentPlayer();
    if (!player || player->isGrenadeSelected) return;
    player->ToggleGrenade(true);
    if (buttonReloadGun) buttonReloadGun->interactable = false;
}

void GameplayView::OnHealthKitButtonClick() {
    Player* player = CurrentPlayer();
    PlayerExtraWeaponData* kits = Extra(ExtraWeaponType::HealthKit);
    if (!player || !player->_playerHealth || !kits || kits->count <= 0) return;
    PlayerHealth& health = *player->_playerHealth;
    // Tested before the count goes down, so a kit is not spent at full health.
    if (health.GetPlayerCurrentHealth() == 1.0f) {
        if (GlobalUIManager::_instance)
            if (auto* popup = GlobalUIManager::_instance->GetView<MessagePopupView>())
                popup->ShowView("You are already at maximum health", 1);
        return;
    }
    kits->count -= 1;
    const ExtraWeaponDataConfig* config =
        DataManager::_instance->ExtraWeapons().GetConfig(ExtraWeaponType::HealthKit);
    // The returned value is on the same 0 to 1 scale as the fills and BarLabel. The trailing fill
    // is set along with the main one, so a heal leaves no trail behind.
    const float value = health.RestoreHealth(config ? config->healthRestore : 0);
    if (textPlayerHealth) textPlayerHealth->text = BarLabel(value);
    if (imagePlayerHealthFill) imagePlayerHealthFill->fillAmount = value;
    if (imagePlayerHealthAnimationFill) imagePlayerHealthAnimationFill->fillAmount = value;
    if (textHealthKitCount) textHealthKitCount->text = std::to_string(kits->count);
}

void GameplayView::OnWonButtonClick() {
    if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelComplete();
}

void GameplayView::OnLossButtonClick() {
    if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelFail();
}

void GameplayView::StartRescueTutorial() {
    if (tutorialRescueTakeHome) TutorialManager::Start({tutorialRescueTakeHome});
}

// Switches the hint off as well as on: no character, no weapon or a grenade in hand all count as
// not low.
void GameplayView::CheckForWeaponAmmoLow() {
    if (!effectBlinkReloadButton) return;
    Player* player = CurrentPlayer();
    const bool low = player && player->currentWeapon && !player->isGrenadeSelected &&
                     player->currentWeapon->IsWeaponAmmoLow();
    effectBlinkReloadButton->SetActive(low);
}

void GameplayView::CheckHealthKitCount() {
    if (!textHealthKitCount) return;
    if (PlayerExtraWeaponData* kits = Extra(ExtraWeaponType::HealthKit))
        textHealthKitCount->text = std::to_string(kits->count);
}

void GameplayView::CheckForGrenadeUnlock() {
    if (!buttonGrenade || !DataManager::_instance) return;
    const auto& extras = DataManager::_instance->playerData.extraWeapons;
    // The first entry of the extra weapons is read as the grenade's; an empty list counts as
    // locked and hides the button.
    const bool unlocked = !extras.empty() && extras.front().isUnlocked;
    buttonGrenade->gameObject()->SetActive(unlocked);
    // The count the player starts the level with, by the same rule as a throw.
    if (unlocked) EventManagerOnGrenadeThrow(extras.front().count);
}

// Sets both states outright, so a production build hides the buttons even if the template has them
// on.
void GameplayView::ToggleLevelFinishButton() {
    SetActive(buttonLevelSuccess.get(), !Constants::isProductionBuild);
    SetActive(buttonLevelFail.get(), !Constants::isProductionBuild);
}

void GameplayView::CheckForDefenceLevel() {
    if (!objectRemainNpc) return;
    auto* session = GameplayGameManager::_instance;
    const bool defence = session && session->gameplayType == GameplayType::DefenceStructure;
    // The allies brought along, as chosen before the level; deaths then show "x " + those left.
    if (textRemainNpcCounter)
        textRemainNpcCounter->text = std::to_string(NpcManager::instance.NpcCountToUse());
    objectRemainNpc->SetActive(defence);
}

void GameplayView::CheckForArmourHealthbar() {
    if (!armourHealthbar) return;
    PlayerExtraWeaponData* armour = Extra(ExtraWeaponType::Armour);
    // The bar needs at least one armour in the record; a count of 0 or no record hides it.
    armourHealthbar->SetActive(armour && armour->count > 0);
}

// Index 0 is skipped, so owning the first gun alone offers nothing. With guns 0, 2 and 3 unlocked,
// Start is asked twice.
void GameplayView::CheckForweaponWheelTutorial() {
    if (!tutorialWeaponWheel || !DataManager::_instance) return;
    // The record's list: the HUD is shown before the level makes the character and its guns.
    const auto& record = DataManager::_instance->playerData.weapons;
    // Asked once per owned gun beyond the first; it starts at most once, as every tutorial.
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i].isUnlocked) TutorialManager::Start({tutorialWeaponWheel});
}
