/*
 * Carries a creature from spawn to removal while its behaviour tree makes the decisions. Init has
 * to run first: it builds the key for the introduction and finds the collider and marker that
 * KillSelf later switches off. Update watches for the player's first approach. KillSelf shuts the
 * creature down, reports the death to the level, may fill the carried pickup, and starts the
 * routine that hides the body.
 */
#include "behaviour/BehaviourEnemy.h"

#include <glm/geometric.hpp>

#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "core/WeaponData.h"
#include "enemies/AIEnemyDeathAnimation.h"
#include "enemies/EnemyCrowdContacts.h"
#include "enemies/EnemyHealth.h"
#include "enemies/EnemySfx.h"
#include "levels/BaseLevel.h"
#include "platform/anim/Animator.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MinimapMarker.h"
#include "platform/services/PlayerPrefs.h"
#include "player/Player.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/EnemyIntroView.h"
#include "ui/views/GameplayUIManager.h"
#include "weapons/DroppedWeaponAmmo.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

void BehaviourEnemy::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("behaviorTree", behaviorTree);
    v("enemyClassType", enemyClassType);
    v("allClassEnemyType", allClassEnemyType);
    v("anim", anim);
    v("agent", agent);
    v("enemyHealth", enemyHealth);
    v("deathAnim", deathAnim);
    v("targetLayerMask", targetLayerMask);
    v("obstacleLayerMask", obstacleLayerMask);
    v("health", health);
    v("destroyWait", destroyWait);
    v("killReward", killReward);
    v("listAttackableTarget", listAttackableTarget);
    v("droppedWeaponAmmo", droppedWeaponAmmo);
    v("sfx", sfx);
}

void BehaviourEnemy::Init() {
    // The key is built from the variant, not the object, so creatures of one variant share a
    // single introduction.
    IsFirstTimeShown = kFirstTimeShownPrefix;
    IsFirstTimeShown +=
        platform::EnumTraits<BehaviourAllClassEnemyType>::Info().NameOf(static_cast<int>(allClassEnemyType));
    enemyColider = GetComponent<platform::BoxCollider>();
    miniMapItem = GetComponent<platform::MinimapMarker>();
    if (enemyHealth) enemyHealth->Init(this);
    EnemyCrowdContacts::Declare(*gameObject());
}

// A creature without a health component reads as being at full health.
float BehaviourEnemy::NormalizedHealth() const {
    return enemyHealth ? enemyHealth->GetNormalizeHealth() : 1;
}

void BehaviourEnemy::PlayState(const std::string& stateName) {
    if (anim) anim->Play(stateName, 0, 0);
}

// Order matters, since earlier targets win ties in the target scan. Duplicates are not filtered
// out.
void BehaviourEnemy::AddAttackableTarget(platform::Transform* target) {
    listAttackableTarget.emplace_back(target);
}

void BehaviourEnemy::KillSelf() {
    if (enemyHealth) {
        // Health clears this before it calls; a creature that blows itself up arrives here alive.
        enemyHealth->isAlive = false;
        enemyHealth->gameObject()->SetActive(false);
    }
    if (miniMapItem) miniMapItem->SetEnabled(false);
    if (enemyColider) enemyColider->SetEnabled(false);
    if (behaviorTree) behaviorTree->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    if (deathAnim) deathAnim->PlayEnemyDeathAnimation();
    GameplayGameManager* session = GameplayGameManager::_instance;
    // Reported after isAlive is cleared, so a count of living creatures made in response already
    // leaves this one out.
    if (BaseLevel* level = session ? session->GetCurrentLevel() : nullptr) level->OnEnemyDead(killReward);
    if (droppedWeaponAmmo && session && session->gameplayType == GameplayType::DefenceStructure)
        GivePlayerRandomAmmo();
    if (sfx) {
        sfx->OnChaseEnd();
        sfx->OnDied();
    }
    // The object stays active for now, which leaves destroyWait seconds (3 by default) for the
    // death animation.
    StartRoutine(WaitDestroyEnemy());
}

platform::Routine BehaviourEnemy::WaitDestroyEnemy() {
    co_await platform::WaitForSeconds{destroyWait};
    // Deactivated rather than destroyed, so the level's enemies list keeps its entry for this
    // creature.
    gameObject()->SetActive(false);
}

void BehaviourEnemy::GivePlayerRandomAmmo() {
    if (!DataManager::_instance || !droppedWeaponAmmo) return;
    std::vector<PlayerWeaponData*> unlocked = DataManager::_instance->GetCurrentUnlockWeaponsList();
    // The draw below needs at least one gun to index.
    if (unlocked.empty()) return;
    const int n = static_cast<int>(unlocked.size());
    const WeaponType type = unlocked[GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, n)]->type;
    const WeaponDataConfig* config = DataManager::_instance->Weapons().GetConfig(type);
    const int clip = config ? config->weaponBulletClipCapacity : 0;
    // A clip of 30 gives 30 / 4 = 7 rounds. A clip of 3, or a missing config counted as 0, gives
    // 1.
    droppedWeaponAmmo->SetDetails(type, AmmoCountForClip(clip));
}

void BehaviourEnemy::Update() {
    CheckFirstSighting();
}

void BehaviourEnemy::CheckFirstSighting() {
    // An empty key means Init has not run yet. Once the flag is set, later frames stop here
    // without measuring distance or reading the store.
    if (firstSightingDone_ || IsFirstTimeShown.empty()) return;
    GameplayGameManager* session = GameplayGameManager::_instance;
    Player* player = session ? session->_player.get() : nullptr;
    // Without a player the flag stays unset, so the check is tried again next frame.
    if (!player) return;
    // The distance first: it is cheap, and most enemies are far away most of the time.
    if (glm::distance(player->transform()->position(), transform()->position()) >= kIntroDistance) return;
    // Another creature of this variant, or an earlier run, may already have stored the
    // introduction; then only the local flag is set.
    if (platform::PlayerPrefs::GetInt(IsFirstTimeShown, 0) != 0) {
        firstSightingDone_ = true;
        return;
    }
    // Stored before the view opens, so a second creature of the same variant coming into range
    // finds 1 and doesn't open it again.
    platform::PlayerPrefs::SetInt(IsFirstTimeShown, 1);
    firstSightingDone_ = true;
    if (auto* view = GameplayUIManager::Find<EnemyIntroView>()) view->ShowView(allClassEnemyType);
}
