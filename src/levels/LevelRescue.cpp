/*
 * Wins the level when the hostages have reached endPoint and no living enemy belongs to the area
 * around it. Each completion check first secures new arrivals, then updates the HUD, then tests
 * for the win. The failure check polls the dead flag that each hostage sets on itself.
 * LevelComplete adds the rescued to the player's record before the base class pays out and saves.
 */
#include "levels/LevelRescue.h"

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameEnums.h"
#include "enemies/EnemyHealth.h"
#include "levels/RescueObject.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

void LevelRescue::Fields(platform::FieldVisitor& v) {
    BaseLevel::Fields(v);
    v("_rescueObject", _rescueObject);
    v("endPoint", endPoint);
    v("enemyNearbyRescuePointRadius", enemyNearbyRescuePointRadius);
    v("securedSound", securedSound);
    v("levelStartEvent", levelStartEvent);
}

void LevelRescue::LevelStart() {
    BaseLevel::LevelStart();
    rescueObjectSecured = 0;
    for (auto& hostage : _rescueObject)
        if (hostage) hostage->_LevelRescue = this;
    platform::InvokeAll(levelStartEvent);
}

void LevelRescue::LevelComplete() {
    // The rescued join the allies in the same save as the win itself, so no crash or quit on the
    // level-complete view can keep the reward and lose the allies.
    if (DataManager::_instance) {
        auto& items = DataManager::_instance->playerData.extraWeapons;
        const auto npc = static_cast<std::size_t>(ExtraWeaponType::NpcCharacter);
        // A record with fewer entries than the enum has no slot to raise, so it is logged and the
        // win still goes on. Otherwise three hostages raise the count by 3.
        if (npc < items.size())
            items[npc].count += static_cast<int>(_rescueObject.size());
        else
            platform::Log::Error("LevelRescue : the player record has no ally entry for the rescued");
    }
    BaseLevel::LevelComplete();  // pays the coins, which saves the record
}

void LevelRescue::OnPlayerRevive() {
    // Cleared before the base revive, or the next failure check would find the old flag and end
    // the level again. Health is not touched here; the hostage refills it in its own revive
    // routine.
    for (auto& hostage : _rescueObject)
        if (hostage) hostage->isRescueObjectDead = false;
    BaseLevel::OnPlayerRevive();
}

void LevelRescue::CheckForLevelCompletion() {
    // Runs first so that a hostage arriving now is already in the HUD count and the win test
    // below.
    SecureArrivals();
    const int total = static_cast<int>(_rescueObject.size());
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) {
        std::string details = Constants::LEVEL_RESCUE_DETAILS;
        details += std::to_string(total - rescueObjectSecured);
        hud->SetLevelDetails(details);
    }
    if (rescueObjectSecured >= total && CheckForNearbyEnemyAlive() && !isLevelEnd) {
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelComplete();
    }
}

void LevelRescue::SecureArrivals() {
    if (!endPoint) return;
    const platform::Vector3 safe = endPoint->position();
    for (auto& hostage : _rescueObject) {
        // Skipping inactive hostages keeps the count right: a secured one is switched off below
        // and so cannot be counted again on the next check.
        if (!hostage || !hostage->gameObject()->activeInHierarchy()) continue;
        const float d = glm::distance(hostage->transform()->position(), safe);
        // The music has the wider radius: a hostage 12 away starts it, and one 4 away is secured
        // as well.
        if (d < kEndMusicDistance) PlayLevelEndMusic();
        if (d < kSecuredDistance) {
            rescueObjectSecured += 1;
            auto* audio = platform::AudioManager::Current();
            if (audio && !securedSound.empty()) audio->PlayAt(securedSound, safe);
            hostage->gameObject()->SetActive(false);
        }
    }
}

// Returns true when the area is clear and false when an enemy lives, the reverse of what the name
// suggests. Without a behaviour level or an endPoint there is nothing to wait for, so it returns
// true.
bool LevelRescue::CheckForNearbyEnemyAlive() const {
    if (!baseBehaviourLevel || !endPoint) return true;
    const auto& spawns = baseBehaviourLevel->data.allClassEnemies;
    const auto& enemies = baseBehaviourLevel->enemies;
    const platform::Vector3 safe = endPoint->position();
    // Spawn entry i and enemy i are read as a pair, so both lists must keep the same order. The
    // distance is taken from the spawn entry's transform, and one exactly at the radius counts as
    // outside.
    for (std::size_t i = 0; i < enemies.size() && i < spawns.size(); ++i) {
        if (!spawns[i].transform) continue;
        if (glm::distance(spawns[i].transform->position(), safe) >=
            static_cast<float>(enemyNearbyRescuePointRadius))
            continue;
        platform::Log::Debug("Enemy Detect");
        const BehaviourEnemy* enemy = enemies[i].get();
        if (enemy && enemy->enemyHealth && enemy->enemyHealth->isAlive) {
            platform::Log::Debug("Enemy Alive");
            return false;
        }
    }
    platform::Log::Debug("All Enemy Dead");
    return true;
}

void LevelRescue::CheckForLevelFailure() {
    // While the revive offer for the player's own death is open the level waits for that answer.
    const GameplayGameManager* session = GameplayGameManager::_instance;
    if (session && !session->IsPlaying()) return;
    for (auto& hostage : _rescueObject) {
        if (!hostage || !hostage->IsRescueObjecrDead() || isLevelEnd) continue;
        // Set before LevelFail so that the loss is reported once, however many hostages are dead.
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelFail();
        return;
    }
}
