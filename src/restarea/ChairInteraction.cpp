/*
 * Runs a visit to a chair in steps: OnStart takes the rest area's slot and shows the panel, OnSit
 * seats the character, and OnStand raises it and finishes through OnEnd, which also closes a visit
 * that never reached sitting. The sitting_ flag decides which steps are allowed, and the trigger
 * remembered at the start supplies the chair with its sit and stand points.
 */
#include "restarea/ChairInteraction.h"

#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Joystick.h"
#include "player/Player.h"
#include "player/PlayerAnimationHandler.h"
#include "restarea/ChairInteractionTrigger.h"
#include "restarea/ChairInteractionView.h"
#include "restarea/FoodSelectionView.h"
#include "restarea/RestArea.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaUIManager.h"
#include "services/AnalyticsManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

namespace {

Player* Character() {
    return RestArea::Instance ? RestArea::Instance->_player.get() : nullptr;
}

platform::Joystick* MovementStick() {
    auto* hud = GameplayUIManager::Find<GameplayView>();
    return hud ? hud->playerMovementJoyStick.get() : nullptr;
}

// Puts the character at a point: with its controller off, nothing moves it back.
void PlaceAt(Player* player, const platform::Transform* point) {
    if (!player || !point) return;
    player->transform()->SetPosition(point->position());
    player->transform()->SetRotation(point->rotation());
    // The player keeps its facing in a field of its own, so it is set along with the transform to
    // keep the two in agreement.
    player->_playerRotation = point->eulerAngles();
}

}  // namespace

bool ChairInteraction::OnStart(InteractionTrigger* startedBy) {
    if (!BaseInteraction::OnStart(startedBy)) return false;
    // A trigger of another type becomes null here: the visit still starts, but OnSit then refuses
    // for want of a chair.
    trigger = dynamic_cast<ChairInteractionTrigger*>(startedBy);
    if (auto* view = RestAreaUIManager::Find<ChairInteractionView>()) {
        view->SetActiveBeforeSit();
        view->Show();
    }
    return true;
}

void ChairInteraction::OnSit() {
    if (!isRunning || sitting_ || !trigger || !trigger->chair) return;
    Player* player = Character();
    if (!player) return;
    sitting_ = true;
    if (platform::Joystick* stick = MovementStick()) {
        stick->Release();
        stick->Hide();
    }
    if (player->_characterController) player->_characterController->SetEnabled(false);
    if (player->playerAnimationHandler) player->playerAnimationHandler->SetBoolAnimation("IsSit", true);
    PlaceAt(player, trigger->chair->sitPointForPlayer.get());
    if (auto* view = RestAreaUIManager::Find<ChairInteractionView>()) view->SetActiveAfterSit();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->RestAreaSit();
}

void ChairInteraction::OnOrderFood() {
    if (!sitting_ || !trigger || !trigger->chair) return;
    auto* menu = RestAreaUIManager::Find<FoodSelectionView>();
    if (!menu) return;
    // The callback holds its own reference to the chair because OnEnd clears trigger; the check
    // inside covers a chair that is gone by the time a dish is picked.
    platform::Ref<RestAreaChair> chair = trigger->chair;
    menu->Show([chair](int index) {
        if (chair) chair->ServeFoodOnTable(index);
    });
}

void ChairInteraction::OnStand() {
    if (!sitting_) return;
    // Cleared before the OnEnd call below, which refuses while it is set; otherwise this
    // interaction would stay current and block the others.
    sitting_ = false;
    Player* player = Character();
    if (player) {
        if (player->_characterController) player->_characterController->SetEnabled(true);
        if (player->playerAnimationHandler) player->playerAnimationHandler->SetBoolAnimation("IsSit", false);
        if (trigger && trigger->chair) PlaceAt(player, trigger->chair->standPointForPlayer.get());
    }
    OnEnd();
}

bool ChairInteraction::OnEnd() {
    // Seated, the character cannot leave the zone; a contact lost while seated is not a goodbye.
    if (sitting_) return false;
    if (!BaseInteraction::OnEnd()) return false;
    trigger = nullptr;
    if (auto* view = RestAreaUIManager::Find<ChairInteractionView>()) view->Hide();
    if (auto* menu = RestAreaUIManager::Find<FoodSelectionView>())
        if (menu->IsActive()) menu->Hide();
    // Only OnSit hides the stick, but a visit that ended without sitting passes here too.
    if (platform::Joystick* stick = MovementStick()) stick->Show();
    return true;
}
