/*
 * Runs the shooting range between OnStart and OnEnd. OnStart shows the aim stick, arms the player
 * and starts SpawnLoop, which adds targets up to maxEnemy; each target then has its own
 * TargetRoutine, which walks it along the lane, counts it if shot and removes it. OnEnd undoes
 * this: the stick is hidden, the weapons are put away and Clear drops the targets. The routines
 * share the `enemies` list, whose size is what the limit is measured against.
 */
#include "restarea/TrainingInteraction.h"

#include <algorithm>

#include "core/Constants.h"
#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/Joystick.h"
#include "player/Player.h"
#include "restarea/RestArea.h"
#include "services/AnalyticsManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"

namespace {

// Out of sight until the target has had its first frame.
const platform::Vector3 kParking{-100, 0, 0};

platform::Joystick* AimStick() {
    auto* hud = GameplayUIManager::Find<GameplayView>();
    return hud ? hud->aimJoyStick.get() : nullptr;
}

// A point on the line from a to b: between x = 0 and x = 8, v = 0.25 gives x = 2. Without b the
// result is a's position, and without a it is the origin.
platform::Vector3 Between(const platform::Transform* a, const platform::Transform* b, float v) {
    if (!a || !b) return a ? a->position() : platform::Vector3(0, 0, 0);
    return a->position() + (b->position() - a->position()) * v;
}

}  // namespace

void TrainingInteraction::Fields(platform::FieldVisitor& v) {
    BaseInteraction::Fields(v);
    v("maxEnemy", maxEnemy);
    v("interval", interval);
    v("transformStartMin", transformStartMin);
    v("transformStartMax", transformStartMax);
    v("transformEndMin", transformEndMin);
    v("transformEndMax", transformEndMax);
    v("targetsShot", targetsShot);
}

bool TrainingInteraction::OnStart(InteractionTrigger* trigger) {
    // When the base class refuses the start, nothing below may run, or a second SpawnLoop could
    // begin beside the first.
    if (!BaseInteraction::OnStart(trigger)) return false;
    if (platform::Joystick* stick = AimStick()) stick->Show();
    if (RestArea::Instance && RestArea::Instance->_player)
        RestArea::Instance->_player->ChangeGunToForcefully(0, false);
    StartEnemyGeneration();
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
        popup->ShowView(Constants::TRAINING_AREA_ENTRY_TEXT, kEntryTextTime);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->RestAreaShootingRange();
    return true;
}

bool TrainingInteraction::OnEnd() {
    if (!BaseInteraction::OnEnd()) return false;
    if (platform::Joystick* stick = AimStick()) {
        stick->Hide();
        stick->Release();
    }
    if (RestArea::Instance && RestArea::Instance->_player) RestArea::Instance->_player->LeaveAllWeapon();
    Clear();
    return true;
}

void TrainingInteraction::StartEnemyGeneration() {
    StartRoutine(SpawnLoop());
}

platform::Routine TrainingInteraction::SpawnLoop() {
    while (true) {
        // Adds one target per interval at most. A target that was shot still counts until its body
        // is switched off and TargetRoutine takes it off the list, so its replacement waits for
        // that.
        if (static_cast<int>(enemies.size()) < maxEnemy) GenerateEnemy();
        co_await platform::WaitForSeconds{interval};
    }
}

void TrainingInteraction::GenerateEnemy() {
    const platform::TemplateRef* pick =
        EnemyManager::_instance ? EnemyManager::_instance->GetRandomTrainingEnemy() : nullptr;
    if (!pick || !*pick) return;
    platform::GameObject* body = platform::Instantiate(*pick, kParking, platform::Quaternion(1, 0, 0, 0));
    auto* enemy = body ? body->GetComponent<AIEnemy>() : nullptr;
    if (!enemy) return;
    // Listed before its routine starts, so that the limit counts it and Clear can find it even
    // while it is still parked.
    enemies.emplace_back(enemy);
    StartRoutine(TargetRoutine(enemy));
}

platform::Routine TrainingInteraction::TargetRoutine(platform::Ref<AIEnemy> enemy) {
    co_await platform::NextFrame{};
    // The target may have been destroyed during the wait, so the Ref is tested after each one.
    if (!enemy) co_return;
    Player* player = RestArea::Instance ? RestArea::Instance->_player.get() : nullptr;
    if (enemy->_aiEnemyMovement && player) enemy->_aiEnemyMovement->SetPlayerTarget(player->transform());
    if (enemy->_aiEnemyAnimatorHandler) enemy->_aiEnemyAnimatorHandler->SetWalk(true);
    // The lane walks itself: no navigation agent steers a target.
    if (enemy->_agent) enemy->_agent->SetEnabled(false);
    // One v serves both ends: with 0.25 the target starts a quarter of the way along the start
    // line and heads for the point a quarter of the way along the end line.
    const float v = platform::Random::Value();
    const platform::Vector3 start = Between(transformStartMin.get(), transformStartMax.get(), v);
    const platform::Vector3 end = Between(transformEndMin.get(), transformEndMax.get(), v);
    platform::Transform* body = enemy->transform();
    body->SetPosition(start);
    body->LookAt(end);
    // Arriving does not end this loop: a target at the end point stays there until its state is no
    // longer Chasing. The Ref is tested first, because `body` is a bare pointer that is valid only
    // while the target exists.
    while (enemy && enemy->enemyState == EnemyState::Chasing) {
        const platform::Vector3 at = body->position();
        const platform::Vector3 to = end - at;
        const float step = kTargetSpeed * platform::Time::deltaTime;
        const float left = glm::length(to);
        // With 2 units left and a step of 0.5 the target moves a quarter of the remaining way;
        // with 0.3 left it lands exactly on the end instead of overshooting. The same test keeps a
        // distance of 0 from being divided by.
        body->SetPosition(left <= step ? end : at + to / left * step);
        co_await platform::NextFrame{};
    }
    // A target that left the chase alive is not counted. Neither OnStart nor Clear resets the
    // total here, so it carries on when the range is entered again.
    if (enemy && !enemy->IsAlive()) ++targetsShot;
    while (enemy && enemy->gameObject()->activeSelf()) co_await platform::NextFrame{};
    std::erase(enemies, enemy);
    if (enemy) platform::Destroy(enemy->gameObject());
}

void TrainingInteraction::Clear() {
    // The routines stop before the targets go; otherwise SpawnLoop would keep adding new ones to
    // the emptied list after the player has left.
    StopAllRoutines();
    for (auto& enemy : enemies)
        if (enemy) platform::Destroy(enemy->gameObject());
    enemies.clear();
}
