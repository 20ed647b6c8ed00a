#include "player/PlayerHealth.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerArmour.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"

void PlayerHealth::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("playerArmour", playerArmour);
    v("effectBlood", effectBlood);
    v("playerMaxHealth", playerMaxHealth);
    v("isPlayerImmune", isPlayerImmune);
}

void PlayerHealth::ShowMessage(const char* text, float seconds) {
    GlobalUIManager* manager = GlobalUIManager::_instance;
    MessagePopupView* popup = manager ? manager->GetView<MessagePopupView>() : nullptr;
    if (popup) popup->ShowView(text, seconds);
}

void PlayerHealth::Start() {
    currentHealth = playerMaxHealth;
    EventManager::RaiseOnPlayerTakeDamage(1);
}

void PlayerHealth::TakeDamage(float damage) {
    if (isPlayerImmune) return;
    if (playerArmour && playerArmour->CanTakeDamage()) {
        // The armour takes the whole hit; what it cannot hold is lost, not passed on.
        playerArmour->TakeDamage(damage);
    } else {
        currentHealth = std::clamp(currentHealth - damage, 0.0f, playerMaxHealth);
        // The popup keeps the first message it is given, so the warning goes before the hint:
        // otherwise the hint shown on every hit would always hide it.
        // A killing hit says nothing: the revive offer is what the player sees next.
        if (currentHealth > 0) {
            if (!isPlayerDead && GetPlayerCurrentHealth() <= kLowHealthFraction)
                ShowMessage(Constants::MSG_LOW_ON_HEALTH, kMessageSeconds);
            ShowMessage(Constants::MSG_DODGE_ENEMY, kMessageSeconds);
        }
        if (effectBlood) effectBlood->Play();
        EventManager::RaiseOnPlayerTakeDamage(GetPlayerCurrentHealth());
    }
    if (isPlayerDead) return;
    if (currentHealth > 0 && GetPlayerCurrentHealth() <= kLowHealthFraction)
        ShowMessage(Constants::MSG_LOW_ON_HEALTH, kMessageSeconds);
    if (currentHealth <= 0) {
        isPlayerDead = true;  // before the call: a hit from inside LevelFail must not fail twice
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelFail();
    }
}

float PlayerHealth::GetPlayerCurrentHealth() const {
    return playerMaxHealth > 0 ? currentHealth / playerMaxHealth : 0;
}

float PlayerHealth::RestoreHealth(float health) {
    isPlayerDead = false;
    currentHealth = health == 0 ? playerMaxHealth : currentHealth + health;
    currentHealth = std::clamp(currentHealth, 0.0f, playerMaxHealth);
    return GetPlayerCurrentHealth();
}
