/*
 * Takes a hostage from waiting to following the player and keeps its health. Update searches with
 * DetectPlayer until the player is found, then steers the agent through FollowPlayer each frame.
 * TakeDamage only raises a dead flag, which LevelRescue reads to fail the level and clears on a
 * revive. The revive event starts ReviveShield, which shares currentHealth and isImmune with
 * TakeDamage.
 */
#include "levels/RescueObject.h"

#include <algorithm>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "core/Constants.h"
#include "core/EventManager.h"
#include "enemies/HealthBar.h"
#include "levels/LevelRescue.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"

namespace {
constexpr const char* kIdle = "IsIdle";
}

void RescueObject::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("maxHealth", maxHealth);
    v("_detectRadius", _detectRadius);
    v("followDistance", followDistance);
    v("_characterController", _characterController);
    v("_agent", _agent);
    v("_Animator", _Animator);
    v("targetLayerMask", targetLayerMask);
    v("shieldObject", shieldObject);
    v("healthBar", healthBar);
    v("detectSound", detectSound);
}

void RescueObject::Awake() {
    currentHealth = maxHealth;
    if (_Animator) _Animator->SetBool(kIdle, true);
    if (healthBar) healthBar->SetHealthBar(1);
}

void RescueObject::OnEnable() {
    EventManager::onRevivePlayer.Add(this, &RescueObject::EventManagerOnOnRevivePlayer);
}

void RescueObject::OnDisable() {
    // Pairs with the Add in OnEnable, so a hostage that is switched off, as a secured one is, no
    // longer reacts to revives.
    EventManager::onRevivePlayer.Remove(this, &RescueObject::EventManagerOnOnRevivePlayer);
}

void RescueObject::Update() {
    if (!isPlayerDetect) DetectPlayer();
    if (!_player || isRescueObjectDead) {
        // A fallen hostage stands where it fell instead of walking on to its last destination.
        if (isRescueObjectDead && _agent && !_agent->isStopped()) _agent->SetStopped(true);
        return;
    }
    FollowPlayer();
}

void RescueObject::DetectPlayer() {
    const platform::Vector3 at = transform()->position();
    for (platform::Collider* collider :
         platform::Physics::OverlapSphere(at, _detectRadius, targetLayerMask)) {
        platform::GameObject* other = collider->gameObject();
        // The tag is tested on the collider's own object, while the Player component may sit on it
        // or on a parent.
        if (!other->CompareTag(Constants::PLAYER_TAG)) continue;
        auto* player = other->GetComponentInParent<Player>();
        if (!player) continue;
        _player = player;
        // Ends the search for good, since nothing in this class clears the flag; the sound and the
        // layer change therefore happen once.
        isPlayerDetect = true;
        // On the player's layer the creatures' sight rays find the hostage as they find the player.
        gameObject()->SetLayer(other->layer());
        const BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
        if (manager && manager->currentLevel)
            manager->currentLevel->SetTarget(transform());
        else
            platform::Log::Warn("RescueObject : no behaviour level to make ", name(), " a target in");
        auto* audio = platform::AudioManager::Current();
        if (audio && !detectSound.empty()) audio->PlayAt(detectSound, at);
        return;
    }
}

void RescueObject::FollowPlayer() {
    platform::Transform* follow =
        _player->rescueNpcFollowTarget ? _player->rescueNpcFollowTarget.get() : _player->transform();
    const float d = glm::distance(transform()->position(), follow->position());
    // At the default distance of 2 a hostage 2 or more away walks and one 1.9 away stands idle.
    // The destination is set again each frame because the player keeps moving.
    if (d >= followDistance) {
        if (_agent) {
            if (_agent->isStopped()) _agent->SetStopped(false);
            _agent->SetDestination(follow->position());
        }
        if (_Animator) _Animator->SetBool(kIdle, false);
    } else {
        if (_agent && !_agent->isStopped()) _agent->SetStopped(true);
        if (_Animator) _Animator->SetBool(kIdle, true);
    }
}

void RescueObject::TakeDamage(float damage) {
    // While the revive shield is up a hit costs no health and shows no warning.
    if (isImmune) return;
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
        popup->ShowView(Constants::MSG_KEEP_HOSTAGE_AWAY, 1);
    currentHealth -= damage;
    // Health may be below zero at this point, but ShowHealth clamps its own ratio: 2 health less 5
    // damage is -3, which shows an empty bar and is then stored as 0.
    ShowHealth();
    currentHealth = std::clamp(currentHealth, 0.0f, maxHealth);
    if (currentHealth <= 0) isRescueObjectDead = true;
}

void RescueObject::RestoreMaxHealth() {
    currentHealth = maxHealth;
}

void RescueObject::SetPlayer(platform::Transform* t) {
    _player = t ? t->GetComponent<Player>() : nullptr;
}

void RescueObject::ShowHealth() {
    // The check on maxHealth keeps the division below from dividing by zero.
    if (healthBar && maxHealth > 0)
        healthBar->SetHealthBar(std::clamp(currentHealth / maxHealth, 0.0f, 1.0f));
}

void RescueObject::EventManagerOnOnRevivePlayer(float time) {
    // Set here, before the routine starts, so that the hostage is immune from the moment of the
    // event.
    isImmune = true;
    if (shieldObject) shieldObject->SetActive(true);
    // Left running, the older routine would finish first and drop the shield and the immunity
    // while the newer one was still refilling.
    if (reviveRoutine_) StopRoutine(reviveRoutine_);  // a second revive starts the refill again
    reviveRoutine_ = StartRoutine(ReviveShield(time));
}

// Health climbs back over the immune time, a little faster each frame, and is full when it ends.
platform::Routine RescueObject::ReviveShield(float time) {
    float i = 0;
    // A time of 2 gives a rate of 0.5, so i reaches 1 after two seconds. A time of zero or less
    // takes a huge rate instead of a division by zero, and the loop ends almost at once.
    const float rate = time > 0 ? 1 / time : 1e6f;
    while (i < 1) {
        i += platform::Time::deltaTime * rate;
        // Adds i itself each frame, capped at what is missing: from 4 of 10, steps of i = 0.1 and
        // 0.2 give 4.1 and then 4.3.
        currentHealth = currentHealth + std::min(maxHealth - currentHealth, i);
        ShowHealth();
        co_await platform::NextFrame{};
    }
    // With few frames the steps may not add up to full health, so it is set outright before the
    // shield and the immunity end.
    currentHealth = maxHealth;
    if (healthBar) healthBar->SetHealthBar(1);
    if (shieldObject) shieldObject->SetActive(false);
    isImmune = false;
}
