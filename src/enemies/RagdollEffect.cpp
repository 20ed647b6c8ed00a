/*
 * Switches a body between animation and physics. Death turns the ragdoll on, pushes one part away
 * from the player, and after triggerWait makes the parts triggers so that they no longer block
 * anything.
 */
#include "enemies/RagdollEffect.h"

#include "enemies/EnemyDamageTargets.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void RagdollEffect::Fields(platform::FieldVisitor& v) {
    AIEnemyDeathAnimation::Fields(v);
    v("_animator", _animator);
    v("_ragdollColliders", _ragdollColliders);
    v("_otherColliders", _otherColliders);
    v("force", force);
    v("triggerWait", triggerWait);
}

void RagdollEffect::SetRagdoll(bool on) {
    for (auto& c : _otherColliders)
        if (c) c->SetEnabled(!on);
    if (_animator) _animator->SetEnabled(!on);
    for (auto& c : _ragdollColliders) {
        if (!c) continue;
        c->SetEnabled(on);
        // Kinematic bodies ignore forces, so SetRagdoll(true) has to come before the death push.
        if (auto* body = c->attachedRigidbody()) body->isKinematic = !on;
    }
}

void RagdollEffect::PlayEnemyDeathAnimation() {
    SetRagdoll(true);
    if (platform::Transform* player = EnemyDamageTargets::PlayerTransform()) {
        platform::Vector3 away = transform()->position() - player->position();
        away = glm::length(away) > 1e-5f ? glm::normalize(away) : platform::Vector3(0, 0, 0);
        // Flattened after normalising, so a height difference weakens the push: an offset of (3,
        // 4, 0) gives (0.6, 0, 0), and force 10 then makes an impulse of 6.
        away.y = 0;
        direction_ = away;
        if (!_ragdollColliders.empty() && _ragdollColliders.front())
            if (auto* body = _ragdollColliders.front()->attachedRigidbody())
                body->AddForce(direction_ * force, platform::ForceMode::Impulse);
    }
    StartRoutine(TurnToTriggers());
}

platform::Routine RagdollEffect::TurnToTriggers() {
    co_await platform::WaitForSeconds{triggerWait};
    for (auto& c : _ragdollColliders)
        if (c) c->isTrigger = true;
}

void RagdollEffect::StopRagdollAnimation() {
    SetRagdoll(false);
}

void RagdollEffect::GetAllRagdollObject() {
    _ragdollColliders.clear();
    // Colliders on this object itself are left out. The first one collected becomes the part that
    // takes the push.
    for (auto* c : GetComponentsInChildren<platform::Collider>(true))
        if (c->gameObject() != gameObject()) _ragdollColliders.emplace_back(c);
}
