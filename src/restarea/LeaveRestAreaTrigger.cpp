/*
 * Freezes the game and opens a confirmation when the player touches the exit, as a trigger or as a
 * solid collision. Both answers release the freeze, and the confirming one then leaves the rest
 * area.
 */
#include "restarea/LeaveRestAreaTrigger.h"

#include "core/Constants.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "restarea/RestArea.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/views/GlobalUIManager.h"

void LeaveRestAreaTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject()->CompareTag(Constants::PLAYER_TAG)) AskToLeave();
}

void LeaveRestAreaTrigger::OnCollisionEnter(const platform::Collision& collision) {
    if (collision.collider && collision.collider->gameObject()->CompareTag(Constants::PLAYER_TAG))
        AskToLeave();
}

void LeaveRestAreaTrigger::AskToLeave() {
    auto* confirm = GlobalUIManager::Find<ConfirmationView>();
    // Already asking: a second contact while the game stands still asks nothing new.
    if (!confirm || freeze_.IsHeld()) return;
    freeze_.Hold();
    // The answer may come after this component is gone, so the callbacks hold a Ref and test it
    // instead of capturing a bare this.
    platform::Ref<LeaveRestAreaTrigger> self(this);
    confirm->Show(
        Constants::REST_AREA_QUIT,
        [self] {
            if (!self) return;
            self->freeze_.Release();
            if (RestArea::Instance) RestArea::Instance->LeaveRestArea();
        },
        [self] {
            if (self) self->freeze_.Release();
        });
}

// If the exit is switched off with the question still open, the game must not stay frozen.
void LeaveRestAreaTrigger::OnDisable() {
    freeze_.Release();
}
