/*
 * Carries a level from placing the player and creating enemies to paying out its coins. The assign
 * methods rewrite _EnemyDetails and so must run before LevelStart, which either hands over to a
 * behaviour-tree level on the same object or spawns simple enemies from those details. After that
 * Update calls the completion and failure checks until isLevelEnd is set. Kills add to
 * enemyKillReward along the way, and LevelComplete or the final LevelFailed pays it, swaps the
 * views and reports the result.
 */
#include "levels/BaseLevel.h"

#include <algorithm>
#include <numeric>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/EnemyKillVideoView.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/ReviveView.h"
#include "ui/gameplay/YoutubeVideoManager.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"

namespace {
// Fetched anew at each use and null when no session exists, so callers test it first.
GameplayGameManager* Session() {
    return GameplayGameManager::_instance;
}
}  // namespace

void BaseLevel::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_EnemyDetails", _EnemyDetails);
    v("playerSpawnPlace", playerSpawnPlace);
    v("levelBoundVolume", levelBoundVolume);
    v("gameplayType", gameplayType);
    v("enemySpeedReduction", enemySpeedReduction);
    v("points", points);
    v("numbersOfPointsToBeAssign", numbersOfPointsToBeAssign);
    v("minEnemyIndex", minEnemyIndex);
    v("maxEnemyIndex", maxEnemyIndex);
}

void BaseLevel::OnEnable() {
    Player* player = Session() ? Session()->_player.get() : nullptr;
    if (!player) return;
    if (playerSpawnPlace) {
        player->gameObject()->transform()->SetPosition(playerSpawnPlace->position());
        platform::Physics::SyncTransforms();  // the controller starts from the spawn, not the origin
    }
    // Activated after the move, so the player's components wake at the spawn place. Without a
    // spawn place the player is activated where it already is.
    player->gameObject()->SetActive(true);
}

void BaseLevel::Update() {
    if (isLevelStart && !isLevelEnd) {
        CheckForLevelCompletion();
        CheckForLevelFailure();
    }
    // A developer's shortcut (development builds and --dev only): I wins the level at once.
    if (!Constants::isProductionBuild && platform::Input::GetKeyDown("I") && !isLevelEnd && Session()) {
        if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->Hide();
        Session()->LevelComplete();
    }
}

// The flag lets several callers ask for the end music while it starts once.
void BaseLevel::PlayLevelEndMusic() {
    if (isLevelEndMusicPlayed) return;
    isLevelEndMusicPlayed = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayGamePlayEndMusic();
}

// The base takes nothing from the config.
void BaseLevel::SetLevelData(const LevelDataConfig&) {}

// Resets the kill count, creates the enemies by one of two routes and only then opens the level to
// Update's checks.
void BaseLevel::LevelStart() {
    deadEnemyCounter = 0;
    // A behaviour-tree level builds its own creatures; the others spawn simple enemies.
    baseBehaviourLevel = GetComponent<BaseBehaviourLevel>();
    if (baseBehaviourLevel) {
        if (BehaviourLevelManager::Instance)
            BehaviourLevelManager::Instance->SetLevel(baseBehaviourLevel.get());
        else
            platform::Log::Error(
                "BaseLevel : no BehaviourLevelManager in the scene; the level has no enemies");
        baseBehaviourLevel->GenerateStructures();
        baseBehaviourLevel->GenerateAllClassEnemies();
    } else {
        SpawnSimpleEnemies();
    }
    // Update skips both end checks until this is set, so they first run with the enemies already
    // in place.
    isLevelStart = true;
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->SetLevelTitle(gameplayType);
    if (AnalyticsManager::Instance && DataManager::_instance) {
        const PlayerData& record = DataManager::_instance->playerData;
        // Numbers are reported one higher than stored: zone 0, level 4 is sent as 1 and 5.
        AnalyticsManager::Instance->LevelStart(record.zone + 1, record.level + 1);
    }
}

void BaseLevel::SpawnSimpleEnemies() {
    const EnemyManager* enemies = EnemyManager::_instance;
    if (!enemies) {
        platform::Log::Error("BaseLevel : no EnemyManager in the scene; the level has no enemies");
        return;
    }
    // enemySpeedReduction is a percentage: 0 keeps the template's speed, 100 brings it to a
    // standstill.
    const float speedFactor = (100 - enemySpeedReduction) / 100;
    for (const LevelEnemyDetail& detail : _EnemyDetails) {
        const int index = detail._enemyIndex;
        // A bad entry is logged and skipped, and the remaining entries still spawn. The index must
        // lie inside listEnemyPrefeb because it is used unchecked below.
        if (!detail._enemySpawnPoint || index < 0 ||
            index >= static_cast<int>(enemies->listEnemyPrefeb.size())) {
            platform::Log::Error("BaseLevel : enemy index ", index,
                                 " or its spawn point is missing; skipped");
            continue;
        }
        platform::Transform* point = detail._enemySpawnPoint->transform();
        // The body becomes a child of its spawn point, so switching that point off would hide the
        // enemy as well.
        platform::GameObject* body = platform::Instantiate(enemies->listEnemyPrefeb[index], point->position(),
                                                           platform::Quaternion(1, 0, 0, 0), point);
        auto* enemy = body->GetComponent<AIEnemy>();
        if (!enemy) continue;
        AddSpawnedEnemy(enemy);
        // Scales this body's own speed, so faster and slower enemy kinds keep their proportion.
        if (enemy->_aiEnemyMovement) enemy->_aiEnemyMovement->moveSpeed *= speedFactor;
    }
}

void BaseLevel::AddSpawnedEnemy(AIEnemy* enemy) {
    // The enemy's link back to its level doubles as the membership test, which keeps a second call
    // from listing it twice.
    if (!enemy || enemy->_baseLevel.get() == this) return;
    _listEnemy.emplace_back(enemy);
    enemy->_baseLevel = this;
}

void BaseLevel::LevelComplete() {
    isLevelEnd = true;
    if (baseBehaviourLevel) baseBehaviourLevel->DeactivateAllEnemies();
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->Hide();
    if (auto* view = GameplayUIManager::Find<LevelCompleteView>())
        view->ShowView(enemyKillReward, levelCompleteReward);
    PlayerData& record = DataManager::_instance->playerData;
    // A win pays kills and completion together: 120 and 200 add 320 coins.
    DataManager::_instance->AddCoins(enemyKillReward + levelCompleteReward, false);
    GameplayGameManager::SetLastLoseLevel(record.level + 1);
    if (AnalyticsManager::Instance)
        AnalyticsManager::Instance->LevelSuccess(record.zone + 1, record.level + 1);
}

// Works in two stages. The first call only notes in canRevive that the offer was made and shows
// the revive view, leaving isLevelEnd untouched; a later call ends the level for good.
void BaseLevel::LevelFailed() {
    if (!canRevive) {
        canRevive = true;
        if (auto* revive = GameplayUIManager::Find<ReviveView>()) revive->Show();
        return;
    }
    if (baseBehaviourLevel) baseBehaviourLevel->DeactivateAllEnemies();
    isLevelEnd = true;
    if (Player* player = Session() ? Session()->_player.get() : nullptr) player->RestoreAllWeaponsBullets();
    PlayerData& record = DataManager::_instance->playerData;
    // A loss still pays for the kills, without the completion reward.
    DataManager::_instance->AddCoins(enemyKillReward, false);
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->Hide();
    if (auto* view = GameplayUIManager::Find<GameoverView>()) view->ShowView(enemyKillReward);
    CheckForTwiceLevelLose();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LevelFail(record.zone + 1, record.level + 1);
}

// Lets Update's checks run again. canRevive stays set, so the next failure is final.
void BaseLevel::OnPlayerRevive() {
    isLevelEnd = false;
}

// Empty in the base, as is the failure check: a level without its own versions ends only when
// something else calls for it.
void BaseLevel::CheckForLevelCompletion() {}

void BaseLevel::CheckForLevelFailure() {}

// The coins are only totalled here and reach the player's balance when the level ends.
void BaseLevel::OnEnemyDead(int coin) {
    enemyKillReward += coin;
    deadEnemyCounter += 1;
    CheckForEnemyOffScreen();
}

// Goes back to the normal gameplay music once no living enemy is chasing, which is why each death
// asks again.
void BaseLevel::CheckForEnemyOffScreen() {
    if (IsPlayerChasedByEnemy()) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayGamePlayMusic();
}

// Asks only the enemies in _listEnemy, which AddSpawnedEnemy fills; creatures made by a
// behaviour-tree level are not entered there by this class.
bool BaseLevel::IsPlayerChasedByEnemy() const {
    return std::any_of(_listEnemy.begin(), _listEnemy.end(), [](const platform::Ref<AIEnemy>& e) {
        return e && e->IsAlive() && e->_aiEnemyMovement && e->_aiEnemyMovement->IsEnemyChasingPlayer();
    });
}

// The radius is that of the enemy passed in, not of its neighbours: with 5, those at 4 and exactly
// 5 turn on the player and one at 6 does not. The enemy itself, when listed, is at distance 0 and
// is included.
void BaseLevel::CheckForNearEnemyTrigger(AIEnemy* enemy) {
    Player* player = Session() ? Session()->_player.get() : nullptr;
    if (!enemy || !player) return;
    const platform::Vector3 centre = enemy->gameObject()->transform()->position();
    for (const auto& other : _listEnemy) {
        if (!other || !other->IsAlive() || !other->_aiEnemyMovement) continue;
        const float d = glm::distance(other->gameObject()->transform()->position(), centre);
        if (d <= enemy->triggerRadius)
            other->_aiEnemyMovement->SetPlayerTarget(player->gameObject()->transform());
    }
}

void BaseLevel::AssignEnemyPoints() {
    if (points.size() > _EnemyDetails.size())
        platform::Log::Warn("BaseLevel : ", points.size(), " points but only ", _EnemyDetails.size(),
                            " enemy details in ", name(), "; the extra points are left unused");
    // Pairs by position in the two lists. With 3 points and 4 details, the fourth detail keeps the
    // spawn point it had.
    const std::size_t n = std::min(points.size(), _EnemyDetails.size());
    for (std::size_t i = 0; i < n; ++i) _EnemyDetails[i]._enemySpawnPoint = points[i];
}

void BaseLevel::RandomAssignEnemyPoints() {
    // Raised to zero before the cast, since a negative number would become a huge unsigned count.
    const std::size_t wanted = static_cast<std::size_t>(std::max(numbersOfPointsToBeAssign, 0));
    const std::size_t n = std::min({wanted, points.size(), _EnemyDetails.size()});
    if (n < wanted)
        platform::Log::Warn("BaseLevel : only ", n, " distinct spawn points can be given in ", name(), " (",
                            wanted, " asked)");
    // A partial shuffle: each detail takes a point no earlier one took.
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = 0; i < n; ++i) {
        // The upper bound is exclusive, as order.size() itself would be past the end. With four
        // points, the second pass (i = 1) picks from 1 to 3.
        const int pick = platform::Random::Range(static_cast<int>(i), static_cast<int>(order.size()));
        // Moves the drawn index into the finished front part. From 0,1,2,3 a first pick of 2 gives
        // 2,1,0,3, and later passes draw from 1,0,3.
        std::swap(order[i], order[static_cast<std::size_t>(pick)]);
        _EnemyDetails[i]._enemySpawnPoint = points[order[i]];
    }
}

// Gives the first details a random enemy kind. The range is half open, so 2 to 5 yields 2, 3 or 4,
// and equal bounds hold nothing. Unlike spawn points, the same index may come up repeatedly.
void BaseLevel::RandomAssingEnemy() {
    if (maxEnemyIndex <= minEnemyIndex) {
        platform::Log::Warn("BaseLevel : empty enemy index range [", minEnemyIndex, ", ", maxEnemyIndex,
                            ") in ", name());
        return;
    }
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(numbersOfPointsToBeAssign, 0)), _EnemyDetails.size());
    for (std::size_t i = 0; i < n; ++i)
        _EnemyDetails[i]._enemyIndex = platform::Random::Range(minEnemyIndex, maxEnemyIndex);
}

// Must follow the assignment of points, because one that no detail refers to is switched off. Used
// points have to stay active, as their enemies are spawned beneath them.
void BaseLevel::DisableOtherGameobjectOfEnemySpawn() {
    for (const auto& point : points) {
        if (!point) continue;
        const bool used = std::any_of(_EnemyDetails.begin(), _EnemyDetails.end(),
                                      [&](const LevelEnemyDetail& d) { return d._enemySpawnPoint == point; });
        if (!used) point->SetActive(false);
    }
}

// Offers help on the second loss in a row of the same level. With 0 remembered, losing level 3
// stores 3 and returns false; losing it again matches, raises the flag, offers the video and
// returns true. Flag and number are then cleared, so a third loss counts as a first one.
bool BaseLevel::CheckForTwiceLevelLose() {
    if (!DataManager::_instance) {
        platform::Log::Error("BaseLevel : no DataManager to read the level from");
        return false;
    }
    // Counting from 1 keeps 0 free to mean that no lost level is remembered.
    const int level = DataManager::_instance->playerData.level + 1;
    if (GameplayGameManager::LastLoseLevel() == level)
        GameplayGameManager::SetIsPlayerLoseSameLevelTwice(true);
    const bool offerHelp = GameplayGameManager::IsPlayerLoseSameLevelTwice();
    if (offerHelp) OfferHelpVideo();
    if (!offerHelp) {
        GameplayGameManager::SetLastLoseLevel(level);
    } else {
        GameplayGameManager::SetIsPlayerLoseSameLevelTwice(false);
        GameplayGameManager::SetLastLoseLevel(0);
    }
    return offerHelp;
}

void BaseLevel::OfferHelpVideo() {
    EnemyKillVideoView* video =
        YoutubeVideoManager::instance ? YoutubeVideoManager::instance->enemyKillVideoView.get() : nullptr;
    // Having no video to show is an ordinary case and ends quietly, whereas a missing
    // ConfirmationView is logged.
    if (!video || !video->CanShowVideoView()) return;
    auto* confirmation = GlobalUIManager::Find<ConfirmationView>();
    if (!confirmation) {
        platform::Log::Error("BaseLevel : no ConfirmationView to offer the help video with");
        return;
    }
    // The answer comes later, when the video view may be gone, so the callback holds a Ref and
    // tests it before showing.
    confirmation->Show(
        EnemyKillVideoView::kHelpVideoQuestion,
        [view = platform::Ref<EnemyKillVideoView>(video)] {
            if (view) view->Show();
        },
        nullptr);
}
