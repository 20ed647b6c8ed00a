/*
 * Drives the playable character: each frame it turns a movement and an aim vector into walking,
 * facing and the held weapon's fire flag. Init has to run first; it collects the generated
 * weapons, restores the stored gun and sets up armour, and until then Update does nothing.
 * currentGunIndex is the state most methods share, and CurrentHandWeapon turns it into a weapon or
 * null. Later gun switches pass through ChangeGun, which keeps the index, the visible weapon, the
 * animation and the HUD sprite in step.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/CharacterController.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "player/PlayerAnimationHandler.h"
#include "player/PlayerArmour.h"
#include "player/PlayerHealth.h"
#include "services/SoundManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"
#include "weapons/Trajectory.h"
#include "weapons/WeaponFireable.h"
#include "weapons/WeaponThrowable.h"
#include "weapons/WeaponsManager.h"

using Zintra::Weapon::WeaponBase;
using Zintra::Weapon::WeaponFireable;
using Zintra::Weapon::WeaponThrowable;

namespace {
Player* activePlayer = nullptr;

// The WeaponsManager's table takes precedence and the DataManager's is the fallback. With neither
// the result is null, which callers have to test.
const WeaponData* WeaponTable() {
    if (auto* manager = Zintra::Weapon::WeaponsManager::_instance)
        if (const WeaponData* data = manager->Weapons()) return data;
    return DataManager::_instance ? &DataManager::_instance->Weapons() : nullptr;
}

// Points at the DataManager's own record, not a copy, so what ChangeGun writes through it is seen
// by other readers of playerData.
PlayerData* Record() {
    return DataManager::_instance ? &DataManager::_instance->playerData : nullptr;
}

void SetObjectActive(platform::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
}  // namespace

Player* Player::Active() {
    return activePlayer;
}

// A slight tilt still walks at kMinSpeedFactor, and a diagonal such as (1, 1), about 1.41 long, is
// capped at 1 so it is no faster than walking straight.
float Player::SpeedFactor(platform::Vector2 value) {
    return std::clamp(glm::length(value), kMinSpeedFactor, 1.0f);
}

bool Player::IsFireInput(platform::Vector2 v) {
    return glm::length(v) >= kFireThreshold;
}

void Player::Awake() {
    activePlayer = this;
    // References already set are kept; the lookups here fill in those left empty.
    if (!_characterController) _characterController = GetComponent<platform::CharacterController>();
    if (!_playerHealth) _playerHealth = GetComponent<PlayerHealth>();
    if (!playerAnimationHandler)
        playerAnimationHandler = GetComponentInChildren<PlayerAnimationHandler>(true);
}

void Player::OnDestroy() {
    // If a newer character has taken over the pointer in its own Awake, the older one must not
    // clear it on the way out.
    if (activePlayer == this) activePlayer = nullptr;
}

void Player::OnEnable() {
    EventManager::onRevivePlayer.Add(this, &Player::EventManagerOnOnRevivePlayer);
}

void Player::OnDisable() {
    EventManager::onRevivePlayer.Remove(this, &Player::EventManagerOnOnRevivePlayer);
    ToggleFootStepSound(false);  // a hidden or removed character leaves no footsteps behind
}

void Player::Update() {
    if (!isInit) return;
    SetGunPosition();
    BaseInput* source = InputManager::_instance ? InputManager::_instance->input.get() : nullptr;
    // With no input source the steps below still run on (0, 0), so the character stops walking and
    // firing but goes on falling and being recovered.
    const platform::Vector2 none{0, 0};
    MoveCharacterController(source ? source->GetMovementDirection() : none);
    ReturnWhenFallen();
    RotatePlayer(source ? source->GetAimDirection() : none);
    CheckForFire(source ? source->GetAimDirection() : none);
    if (transformAudioListener) transformAudioListener->SetPosition(transform()->position());
}

bool Player::CanMove() const {
    return _characterController && _characterController->enabled();
}

// Null covers an index outside the list as well as an empty slot, so every caller has to test the
// result.
WeaponBase* Player::CurrentHandWeapon() const {
    if (currentGunIndex < 0 || currentGunIndex >= static_cast<int>(listWeaponBase.size())) return nullptr;
    return listWeaponBase[currentGunIndex].get();
}

void Player::SetGunPosition() {
    WeaponBase* weapon = CurrentHandWeapon();
    if (gunParent && weapon) weapon->transform()->SetPosition(gunParent->position());
}

void Player::MoveCharacterController(platform::Vector2 value) {
    const float dt = platform::Time::deltaTime;
    // Falling uses a constant speed that does not build up, and is applied apart from walking, so
    // it also works without input.
    if (CanMove() && !_characterController->isGrounded())
        _characterController->Move(platform::Vector3(0, -kFallSpeed, 0) * dt);
    const bool moving = value.x != 0 || value.y != 0;
    if (playerAnimationHandler) playerAnimationHandler->SetBoolAnimation("IsRunning", moving);
    SetAnimationAvaterMask(moving ? 0 : 1);
    // Passing x before y measures the yaw from the forward axis: (0, 1) gives 0 degrees and (1, 0)
    // gives 90. With a grenade selected, walking leaves the facing alone.
    if (moving && !isGrenadeSelected) _playerRotation.y = std::atan2(value.x, value.y) * kRadToDeg;
    ToggleFootStepSound(moving);
    if (playerAnimationHandler) playerAnimationHandler->transform()->SetLocalPosition({0, 0, 0});
    if (CanMove() && moving) {
        // Normalizing takes the stick's length out of the direction, so SpeedFactor alone decides
        // how the tilt affects the pace.
        const platform::Vector3 direction = glm::normalize(platform::Vector3(value.x, 0, value.y));
        _characterController->Move(direction * (dt * speed * SpeedFactor(value)));
    }
}

// A crowd can squeeze the capsule into a wall, where it drops through the ground and never lands:
// put it back on the walkable ground next to where it last stood.
void Player::ReturnWhenFallen() {
    if (!CanMove()) return;
    const platform::Vector3 at = transform()->position();
    if (_characterController->isGrounded()) {
        lastGround_ = at;
        hasGround_ = true;
        return;
    }
    // Nothing can be restored before the first grounded frame. After that, a drop smaller than
    // kFallenDepth below the last footing counts as an ordinary step or slope.
    if (!hasGround_ || at.y > lastGround_.y - kFallenDepth) return;
    platform::Vector3 back = lastGround_;
    platform::Vector3 onMesh;
    auto* nav = gameObject()->world()->GetSystem<platform::NavMeshSystem>();
    // The mesh supplies the horizontal place and the last footing keeps its height. Without a
    // mesh, or with no point in reach, the character returns to the last footing itself.
    if (nav && nav->SamplePosition(lastGround_, kFallenDepth, onMesh))
        back = {onMesh.x, lastGround_.y, onMesh.z};
    platform::Log::Warn("Player : fell out of the world at (", at.x, ", ", at.z, "), put back at (", back.x,
                        ", ", back.z, ")");
    // Off and on again, so the physics world takes the capsule from its new place.
    _characterController->SetEnabled(false);
    transform()->SetPosition(back);
    _characterController->SetEnabled(true);
}

// Runs after MoveCharacterController, so an aim yaw replaces the walking yaw of the same frame;
// with the aim at (0, 0) the walking yaw stands. The weapon's playerAimGap is added as an offset
// in degrees.
void Player::RotatePlayer(platform::Vector2 v) {
    if (v.x != 0 && v.y != 0) {
        WeaponBase* weapon = CurrentHandWeapon();
        _playerRotation.y = std::atan2(v.x, v.y) * kRadToDeg + (weapon ? weapon->playerAimGap : 0);
    }
    if (CanMove()) transform()->SetEulerAngles({0, _playerRotation.y, 0});
}

void Player::CheckForFire(platform::Vector2 v) {
    SetWeaponAimLaser(v);
    // The flag is written on every call, false included, so letting go of the aim clears it on the
    // next update.
    if (WeaponBase* weapon = CurrentHandWeapon()) weapon->isValidInput = IsFireInput(v);
}

void Player::SetWeaponAimLaser(platform::Vector2 v) {
    WeaponBase* weapon = CurrentHandWeapon();
    // Any non-zero aim shows the trajectory, while firing needs kFireThreshold, so an aim below
    // that threshold shows the line without a shot.
    if (weapon && weapon->objectWeaponTrajectory)
        weapon->objectWeaponTrajectory->SetActive(glm::length(v) != 0);
}

void Player::ToggleFootStepSound(bool canPlay) {
    platform::AudioManager* audio = platform::AudioManager::Current();
    // This is called every frame, so the flag lets through only the change between walking and
    // standing; without it a new loop would start on each frame of a walk.
    if (canPlay && !isFootStepSoundPlaying) {
        if (audio) footstepLoop = audio->PlayLoop("PlayerFootstep");
        isFootStepSoundPlaying = true;
    } else if (!canPlay && isFootStepSoundPlaying) {
        if (audio && footstepLoop) audio->StopLoop(footstepLoop);
        footstepLoop = {};
        isFootStepSoundPlaying = false;
    }
}

void Player::SetAnimationAvaterMask(int value) {
    if (!playerAnimationHandler) return;
    // Layer 1 carries the running legs, layer 2 the standing stance.
    playerAnimationHandler->SetLayerWeight(1, 1 - value);
    playerAnimationHandler->SetLayerWeight(2, value);
}

void Player::EventManagerOnOnRevivePlayer(float time) {
    if (_playerHealth) {
        _playerHealth->RestoreHealth(0);
        // Immunity and the shield start together here and end together in ReviveShield once the
        // time has passed.
        _playerHealth->isPlayerImmune = true;
    }
    if (shieldObject) shieldObject->SetActive(true);
    if (reviveRoutine_) StopRoutine(reviveRoutine_);  // a second revive restarts the full time
    reviveRoutine_ = StartRoutine(ReviveShield(time));
}

platform::Routine Player::ReviveShield(float time) {
    co_await platform::WaitForSeconds{time};
    if (shieldObject) shieldObject->SetActive(false);
    if (_playerHealth) _playerHealth->isPlayerImmune = false;
}

void Player::Init(bool isRestArea) {
    // A second run would generate the weapons again and append them to the same lists.
    if (isInit) return;
    if (auto* manager = Zintra::Weapon::WeaponsManager::_instance) {
        for (WeaponBase* weapon : manager->GenerateAllWeapons(this, isRestArea))
            listWeaponBase.emplace_back(weapon);
        for (WeaponThrowable* throwable : manager->GenerateAllThrowableWeapons(this, false))
            listWeaponThrowables.emplace_back(throwable);
    } else {
        platform::Log::Error("Player : no WeaponsManager in the scene, the character is unarmed");
    }
    PlayerData* record = Record();
    const WeaponType last = record ? record->lastSelectedWeapon : WeaponType::Pistol;
    // The enum value doubles as the list index, and ChangeGun casts the other way, so the weapons
    // must be generated in WeaponType order.
    currentGunIndex = static_cast<int>(last);
    if (!listWeaponBase.empty() && !CurrentHandWeapon()) {
        platform::Log::Error("Player : stored weapon index ", currentGunIndex,
                             " is outside the weapon list, using 0");
        currentGunIndex = 0;
    }
    // The cast gives null for a held weapon that is not a WeaponFireable, so currentWeapon can be
    // empty while CurrentHandWeapon is not.
    currentWeapon = dynamic_cast<WeaponFireable*>(CurrentHandWeapon());
    currentGrenade = listWeaponThrowables.empty() ? nullptr : listWeaponThrowables.front().get();
    if (!currentGrenade) platform::Log::Warn("Player : no throwable generated");
    TellHudGunIndex(currentGunIndex);
    SetObjectActive(CurrentHandWeapon(), true);
    const WeaponData* table = WeaponTable();
    const WeaponDataConfig* config = table ? table->GetConfig(last) : nullptr;
    SetGunAnimation(config ? config->_animatorBoolName : AnimatorBoolName(currentGunIndex));
    // Update moves this transform to the character each frame, so sounds are heard from where the
    // character stands.
    if (SoundManager::Instance && SoundManager::Instance->audioListener)
        transformAudioListener = SoundManager::Instance->audioListener->transform();
    GenerateArmour();
    // Set last, so Update stays idle until the weapons, animation and armour are in place.
    isInit = true;
}

const std::string& Player::AnimatorBoolName(int index) const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const WeaponData* table = WeaponTable();
    if (!table || index < 0 || index >= static_cast<int>(table->_weaponDataConfigs.size())) return none;
    return table->_weaponDataConfigs[index]._animatorBoolName;
}

void Player::TellHudGunIndex(int index) {
    GameplayUIManager* manager = GameplayUIManager::_instance;
    if (GameplayView* view = manager ? manager->GetView<GameplayView>() : nullptr)
        view->ChangeCurrentGunSprite(index);
}

void Player::ChangeGunToNext(bool setAsLastSelectedWeapon) {
    if (listWeaponBase.empty()) return;
    // The remainder wraps the last gun to the first: with four guns, index 3 gives 4 % 4 = 0. With
    // a single gun the index stays the same and ChangeGunTo returns early.
    ChangeGunTo((currentGunIndex + 1) % static_cast<int>(listWeaponBase.size()), setAsLastSelectedWeapon);
}

void Player::ChangeGunTo(int index, bool setAsLastSelectedWeapon) {
    if (listWeaponBase.empty() || index == currentGunIndex) return;
    ChangeGun(index, setAsLastSelectedWeapon);
}

// Unlike ChangeGunTo, this also acts on the index already held, which brings back a gun that
// LeaveAllWeapon has hidden.
void Player::ChangeGunToForcefully(int index, bool setAsLastSelectedWeapon) {
    if (listWeaponBase.empty()) return;
    ChangeGun(index, setAsLastSelectedWeapon);
}

void Player::ChangeGun(int index, bool setAsLastSelectedWeapon) {
    // Checked before anything changes, so a bad index leaves the present gun in hand.
    if (index < 0 || index >= static_cast<int>(listWeaponBase.size())) {
        platform::Log::Error("Player : no weapon at index ", index);
        return;
    }
    // The old gun has to be hidden before the index moves, because afterwards CurrentHandWeapon
    // returns the new one.
    SetObjectActive(CurrentHandWeapon(), false);
    currentGunIndex = index;
    // A switch made without this flag leaves the stored choice as it was, so the next Init starts
    // from the earlier gun.
    if (setAsLastSelectedWeapon)
        if (PlayerData* record = Record()) record->lastSelectedWeapon = static_cast<WeaponType>(index);
    currentWeapon = dynamic_cast<WeaponFireable*>(CurrentHandWeapon());
    SetGunAnimation(AnimatorBoolName(index));
    TellHudGunIndex(index);
    SetObjectActive(CurrentHandWeapon(), true);
}

// currentGunIndex is left alone, so deselecting the grenade shows the same gun again. The flag
// also stops walking from turning the character.
void Player::ToggleGrenade(bool isGreandeSelect) {
    isGrenadeSelected = isGreandeSelect;
    SetObjectActive(CurrentHandWeapon(), !isGreandeSelect);
    SetObjectActive(currentGrenade.get(), isGreandeSelect);
    if (!playerAnimationHandler) return;
    const std::string& gunBool = AnimatorBoolName(currentGunIndex);
    if (!gunBool.empty()) playerAnimationHandler->SetBoolAnimation(gunBool, !isGreandeSelect);
    playerAnimationHandler->SetBoolAnimation("Grenade Hold", isGreandeSelect);
}

std::vector<std::string> Player::GetAllGunBulletCount() const {
    std::vector<std::string> texts;
    // An empty slot still adds an empty text, which keeps each position equal to its gun index.
    for (const auto& weapon : listWeaponBase)
        texts.push_back(weapon ? weapon->ReturnCurrentBullet() : std::string());
    return texts;
}

void Player::PlayRandomWinAnimation() {
    if (playerAnimationHandler) playerAnimationHandler->PlayRandomWinAnimation();
}

void Player::GenerateArmour() {
    PlayerArmour* armour = _playerHealth ? _playerHealth->playerArmour.get() : nullptr;
    if (!armour) armour = GetComponent<PlayerArmour>();
    PlayerData* record = Record();
    PlayerExtraWeaponData* stored =
        record ? record->GetPlayerExtraWeaponData(ExtraWeaponType::Armour) : nullptr;
    // A non-zero count enables the armour even when remainingArmour is 0; in that case just the
    // visible object stays hidden.
    if (_playerHealth && armour && stored && stored->count != 0) {
        if (objectArmour) objectArmour->SetActive(stored->remainingArmour > 0);
        armour->Init(stored->remainingArmour);
        armour->SetEnabled(true);
    } else {
        if (objectArmour) objectArmour->SetActive(false);
        if (armour) armour->SetEnabled(false);
    }
}

void Player::SetInifiniteAmmoForRestArea() {
    for (const auto& weapon : listWeaponBase)
        if (weapon) weapon->SetRestAreaData();
}

// The index is kept although every weapon is hidden, so CurrentHandWeapon still returns the last
// gun.
void Player::LeaveAllWeapon() {
    for (const auto& weapon : listWeaponBase) SetObjectActive(weapon.get(), false);
    SetGunAnimation("");
}

void Player::RestoreAllWeaponsBullets() {
    for (const auto& weapon : listWeaponBase)
        if (weapon) weapon->RestoreBullets();
}

void Player::SetGunAnimation(const std::string& name) {
    if (!playerAnimationHandler) return;
    // Every gun's bool is cleared first so that two gun poses are not on together. An empty name,
    // as LeaveAllWeapon passes, then leaves them all off.
    if (const WeaponData* table = WeaponTable())
        for (const auto& config : table->_weaponDataConfigs)
            if (!config._animatorBoolName.empty())
                playerAnimationHandler->SetBoolAnimation(config._animatorBoolName, false);
    if (!name.empty()) playerAnimationHandler->SetBoolAnimation(name, true);
}

// The weapon lists and current picks are absent here because Init builds them at run time.
void Player::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("speed", speed);
    v("playerAnimationHandler", playerAnimationHandler);
    v("trajectory", trajectory);
    v("gunParent", gunParent);
    v("grenadeParent", grenadeParent);
    v("_playerHealth", _playerHealth);
    v("_characterController", _characterController);
    v("shieldObject", shieldObject);
    v("objectArmour", objectArmour);
    v("cameraFollowTarget", cameraFollowTarget);
    v("rescueNpcFollowTarget", rescueNpcFollowTarget);
    v("isPlayerImmune", isPlayerImmune);
    v("canThrowBomb", canThrowBomb);
}
