/*
 * Aims and throws grenades from the stick alone, without the base step or its fire flag. While the
 * stick is deflected, Update places the marker and solves the arc to it; when the stick returns to
 * zero, ThrowBomb starts a delayed routine with the last solved velocity. The grenade is deducted
 * from the player's record at release, and its object appears only after the delay.
 */
#include "weapons/WeaponThrowable.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "player/Player.h"
#include "player/PlayerAnimationHandler.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/Grenade.h"
#include "weapons/ThrowArc.h"
#include "weapons/WeaponSfx.h"

namespace Zintra::Weapon {

namespace {

// The search begins at the parent, so a weapon without one has no character.
Player* CharacterOf(const platform::Component& weapon) {
    platform::Transform* parent = weapon.transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Player>() : nullptr;
}

// The grenade leaves the hand after the throw animation. The wait runs on the character, so
// putting the grenade away in the meantime does not swallow a grenade already counted as thrown.
platform::Routine DelayedThrow(platform::Ref<WeaponThrowable> throwable,
                               platform::Ref<platform::Transform> from, platform::Vector3 velocity,
                               float delay) {
    co_await platform::WaitForSeconds{delay};
    // The throwable may have been destroyed during the wait, and its template and damage values
    // are needed below.
    if (!throwable) co_return;
    WeaponThrowable* self = throwable.get();
    // The start point is read after the wait, so the grenade leaves from where the hand is by
    // then, while its velocity was fixed at release.
    const platform::Vector3 start = from ? from->position() : self->transform()->position();
    platform::GameObject* go =
        platform::Instantiate(self->prefebWeapon, start, platform::Quaternion{1, 0, 0, 0});
    if (!go) co_return;
    auto* grenade = go->GetComponent<Grenade>();
    if (!grenade) {
        platform::Log::Error("WeaponThrowable : template ", self->prefebWeapon.path(), " has no Grenade");
        platform::Destroy(go);
        co_return;
    }
    // The callback holds a reference that it tests, so a blast after the throwable is gone does
    // nothing here.
    grenade->SetDetails(self->weaponDamage, self->weaponDamageRadius, [throwable] {
        if (throwable) throwable->OnGrenadeBlast();
    });
    if (auto* body = go->GetComponent<platform::Rigidbody>()) body->SetVelocity(velocity);
}

}  // namespace

void WeaponThrowable::Fields(platform::FieldVisitor& v) {
    WeaponBase::Fields(v);
    v("extraWeaponType", extraWeaponType);
    v("weaponName", weaponName);
    v("weaponDamage", weaponDamage);
    v("weaponThrowRange", weaponThrowRange);
    v("weaponDamageRadius", weaponDamageRadius);
    v("prefebWeapon", prefebWeapon);
    v("throwDelay", throwDelay);
    v("targetObject", targetObject);
    v("launchAngle", launchAngle);
    v("_line", _line);
}

void WeaponThrowable::InitializeWeapon(const ExtraWeaponDataConfig& config) {
    extraWeaponType = config.extraWeaponType;
    weaponDamage = config.damage;
    weaponThrowRange = config.throwRange;
    weaponDamageRadius = config.blastRadius;
    // Points at the stored entry, so lowering the count in Update changes the player's data
    // directly.
    if (DataManager::_instance)
        if (auto* record = DataManager::_instance->playerData.GetPlayerExtraWeaponData(extraWeaponType))
            _playerThrowableData = record;
    if (!_playerThrowableData) {
        platform::Log::Error("WeaponThrowable : no player record for the throwable, grenades are not kept");
        fallbackRecord_ = PlayerExtraWeaponData{};
        _playerThrowableData = &fallbackRecord_;
    }
    EventManager::RaiseOnGrenadeThrow(GrenadeCount());
}

int WeaponThrowable::GrenadeCount() const {
    return _playerThrowableData ? _playerThrowableData->count : 0;
}

void WeaponThrowable::AddBullets() {
    EventManager::RaiseOnGrenadeThrow(GrenadeCount());
}

bool WeaponThrowable::CheckForWeaponThrowableStock() const {
    return GrenadeCount() > 0;
}

void WeaponThrowable::Update() {
    aimInput = GetAimDirection();
    const float magnitude = glm::length(aimInput);
    // Needs an aiming deflection in the previous frame and exactly zero now. Going from 0.8 to 0
    // throws; pausing at 0.2 for a frame clears the flag, so the following 0 throws nothing.
    if (magnitude == 0 && isTrajectoryDrawn) {
        if (GrenadeCount() <= 0) {
            if (GlobalUIManager::_instance)
                if (auto* popup = GlobalUIManager::_instance->GetView<MessagePopupView>())
                    popup->ShowView(Constants::WEAPON_THROWABLE_EMPTY, 1);
        } else {
            // No arc is solved in the release frame, so this is the velocity from the last
            // successful aim.
            ThrowBomb(throweVelocity);
            // Counted at release and not when the grenade appears, so a second throw during the
            // delay already sees the lower stock. The record cannot be null here, because
            // GrenadeCount gives 0 without one.
            _playerThrowableData->count -= 1;
            EventManager::RaiseOnGrenadeThrow(GrenadeCount());
        }
    }
    const bool aiming = magnitude >= kMinAim && magnitude <= 1.0f + 1e-4f;
    if (objectWeaponTrajectory) objectWeaponTrajectory->SetActive(aiming);
    // Stored after the release test above, which depends on the previous frame's value.
    isTrajectoryDrawn = aiming;
    if (aiming) {
        // The marker has to move first, as the velocity is solved towards its position.
        SetTargetPos(magnitude);
        CalculateVelocity();
    }
}

// Distance grows with deflection: 0.5 with a range of 10 puts the marker 5 units ahead along the
// parent's z axis. The point goes through world space so that the marker may have a different
// parent.
void WeaponThrowable::SetTargetPos(float value) {
    if (!targetObject) return;
    // Ahead of the throwable in the character's space, wherever the marker hangs.
    const platform::Vector3 ahead =
        transform()->localPosition() + platform::Vector3(0, 0, 1) * (value * weaponThrowRange);
    platform::Transform* space = transform()->parent();
    const platform::Vector3 world = space ? space->TransformPoint(ahead) : ahead;
    platform::Transform* markerParent = targetObject->parent();
    platform::Vector3 local = markerParent ? markerParent->InverseTransformPoint(world) : world;
    // The marker keeps its own height; only its position across the ground follows the aim.
    local.y = targetObject->localPosition().y;
    targetObject->SetLocalPosition(local);
    targetPos = targetObject->position();
}

// Solves from the weapon's current position and draws with the same start and gravity, so the line
// matches the solved throw.
bool WeaponThrowable::CalculateVelocity() {
    if (!targetObject) return false;
    const float g = ThrowArc::CurrentGravityY();
    const platform::Vector3 start = transform()->position();
    auto arc = ThrowArc::Solve(start, transform()->rotation(), targetObject->position(), launchAngle, g);
    if (!arc) return false;  // keep the last valid arc
    throweVelocity = arc->velocity;
    arc->Draw(_line.get(), start, g, kArcPoints);
    return true;
}

platform::Vector3 WeaponThrowable::CalculatePosition(float elapsedTime, const platform::Vector3& startPos,
                                                     const platform::Vector3& velocity) {
    return ThrowArc::Position(elapsedTime, startPos, velocity, ThrowArc::CurrentGravityY());
}

// Triggers the throw animation on the active animators and hands the launch to DelayedThrow. The
// velocity is passed by value, so aiming again during the delay does not bend this throw.
void WeaponThrowable::ThrowBomb(const platform::Vector3& v) {
    Player* player = CharacterOf(*this);
    if (player && player->playerAnimationHandler)
        for (auto& animator : player->playerAnimationHandler->_animators)
            if (animator && animator->gameObject()->activeSelf()) animator->SetTrigger("Throw Grenade");
    // Without a character or a hand transform, the grenade starts at the weapon itself.
    platform::Ref<platform::Transform> from =
        player && player->grenadeParent ? player->grenadeParent.get() : transform();
    // The character outlives the hidden throwable; the throwable runs the wait only when it is alone.
    platform::Component* owner = this;
    if (player)
        owner = player;
    else if (platform::Transform* character = transform()->parent())
        owner = character;
    owner->StartRoutine(DelayedThrow(this, from, v, throwDelay));
}

// For a throwable, the fire sound belongs to the blast, not to the release.
void WeaponThrowable::OnGrenadeBlast() {
    if (sfx) sfx->OnFire();
}

}  // namespace Zintra::Weapon
