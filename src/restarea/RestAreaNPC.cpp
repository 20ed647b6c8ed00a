/*
 * Seats a guest by linking it and the chair to each other, moving it to the chair's guest seat and
 * starting its idle animation.
 */
#include "restarea/RestAreaNPC.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "restarea/RestAreaChair.h"

void RestAreaNPC::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("anim", anim);
}

void RestAreaNPC::SitOnChair(RestAreaChair* restAreaChair) {
    if (!restAreaChair) return;
    // Only the new links are set here. A guest that already has a chair must be unlinked from it
    // first, or the old chair goes on counting as occupied.
    chair = restAreaChair;
    restAreaChair->npc = this;
    if (platform::Transform* seat = restAreaChair->sitPointForNpc.get()) {
        transform()->SetPosition(seat->position());
        transform()->SetRotation(seat->rotation());
    }
    transform()->SetLocalScale(restAreaChair->transform()->localScale());
    // A random point of the idle loop, so the guests do not sway in step.
    if (anim) anim->Play("New State", 0, platform::Random::Value());
}
