/*
 * Watches its interaction from Update and keeps two states: reached_, set the first time the
 * interaction runs, which puts the glow out, and holding_, during which the player's speed is
 * zero. OnEnable resets both, moves the mark to its chair and frees that chair.
 */
#include "restarea/RestAreaTutorialMark.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "restarea/BaseInteraction.h"
#include "restarea/RestArea.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaNPC.h"

void RestAreaTutorialMark::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("interaction", interaction);
    v("glow", glow);
    v("chair", chair);
}

void RestAreaTutorialMark::OnEnable() {
    reached_ = false;
    holding_ = false;
    if (!chair) return;
    transform()->SetPosition(chair->transform()->position());
    FreeChair();
}

// A mark switched off in the middle of a hold must give the speed back, as Update no longer runs
// to do it.
void RestAreaTutorialMark::OnDisable() {
    if (holding_) Hold(false);
}

void RestAreaTutorialMark::FreeChair() {
    platform::Ref<RestAreaNPC> guest = chair->npc;
    if (!guest) return;
    // Both links are cut before the guest is seated again, since SitOnChair does not clear the old
    // chair's npc.
    chair->npc = nullptr;
    guest->chair = nullptr;
    if (RestArea* area = RestArea::Instance)
        for (const auto& other : area->chairs)
            if (other && other.get() != chair.get() && !other->IsOccupied()) {
                guest->SitOnChair(other.get());
                return;
            }
    // Every other chair is taken: the guest goes home.
    platform::Destroy(guest->gameObject());
}

void RestAreaTutorialMark::Update() {
    if (!interaction) return;
    if (!reached_ && interaction->isRunning) {
        reached_ = true;
        if (chair) Hold(true);
    }
    if (reached_ && glow && glow->activeSelf()) glow->SetActive(false);
    // Seated, the chair holds the character itself; once it has stood up it walks again.
    if (holding_ && !interaction->isRunning) Hold(false);
}

void RestAreaTutorialMark::Hold(bool on) {
    Player* player = RestArea::Instance ? RestArea::Instance->_player.get() : nullptr;
    // Acts only on a change: a second Hold(true) would save the speed of 0 as heldSpeed_, and the
    // character could not walk after the release. With no player there is no speed to restore, so
    // the flag just drops.
    if (!player || on == holding_) {
        holding_ = holding_ && player;
        return;
    }
    holding_ = on;
    // Its speed, not its controller: a controller switched off leaves the chair's zone.
    if (on) {
        heldSpeed_ = player->speed;
        player->speed = 0;
    } else {
        player->speed = heldSpeed_;
    }
}
