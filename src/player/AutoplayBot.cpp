/*
 * Plays the game by writing the move and aim sticks of TestInputState and by calling the HUD's own
 * button handlers. Each Update settles on one activity, in falling priority: closing an enemy
 * introduction, finishing a grenade throw, leading hostages, fetching a pickup, starting a throw,
 * and fighting. Health, gun choice and reloading are handled along the way without ending the
 * frame. An activity that takes the frame returns early, so the sticks keep what it wrote. Timers
 * and the remembered grenade target carry longer actions from one frame to the next.
 */
#include "player/AutoplayBot.h"

#include <algorithm>
#include <limits>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "core/DataManager.h"
#include "enemies/AIEnemy.h"
#include "enemies/EnemyHealth.h"
#include "levels/BaseLevel.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/TestInputState.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runner/RunOptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/AutoplayBulls.h"
#include "player/AutoplayDefence.h"
#include "player/AutoplayDrops.h"
#include "player/AutoplayGunners.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/EnemyIntroView.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"
#include "weapons/DroppedWeaponAmmo.h"
#include "weapons/WeaponFireable.h"
#include "weapons/WeaponThrowable.h"

using Foe = AutoplayTactics::Foe;
using platform::TestInputState;
using platform::Vector2;
using platform::Vector3;

// Hands the tuning values to the visitor by name. The running timers and the forced switch are not
// among them.
void AutoplayBot::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("keepDistance", keepDistance);
    v("minDistance", minDistance);
    v("lowHealth", lowHealth);
    v("pickupRange", pickupRange);
    v("fireRange", fireRange);
    v("safeDistance", safeDistance);
    v("lowClip", lowClip);
    v("grenadeGroup", grenadeGroup);
    v("farDistance", farDistance);
    v("chargeDistance", chargeDistance);
    v("readSeconds", readSeconds);
    v("sightMask", sightMask);
}

bool AutoplayBot::Active() const {
    return forced || platform::RunOptions::Current().autoplay;
}

// Drops the height and maps world x and z to the stick's x and y, at full length. From (0, 0, 0)
// to (3, 7, 4) gives (0.6, 0.8). Points closer than 0.0001 on the ground give a centred stick
// instead of a division by almost zero.
Vector2 AutoplayBot::StickToward(const Vector3& from, const Vector3& to) {
    Vector2 d(to.x - from.x, to.z - from.z);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : Vector2(0, 0);
}

void AutoplayBot::Update() {
    if (!Active()) return;
    // Comes before the session check, so an open introduction can be closed whether or not the
    // session counts as playing.
    if (ReadingIntroduction()) return;
    GameplayGameManager* session = GameplayGameManager::_instance;
    Player* player = session ? session->_player.get() : nullptr;
    if (!session || !player || !session->IsPlaying()) {
        TestInputState::move = Vector2(0, 0);
        TestInputState::aim = Vector2(0, 0);
        // Abandons a throw in progress, so it does not resume with an old target when play
        // continues.
        grenadeTimer_ = -1;
        return;
    }
    const Vector3 at = player->gameObject()->transform()->position();
    route_.Tick(platform::Time::deltaTime);
    UseHealthKitWhenLow(*player);
    KeepAGunWithAmmunition(*player);
    // A throw that has begun owns both sticks until it is over, so no target is chosen meanwhile.
    if (ThrowingGrenade(*player, at)) return;

    std::vector<Foe> enemies = LivingEnemies(at);
    // Filtering comes before the choice, so a foe that has been set aside cannot be picked, and
    // Track is then told which one was.
    setAside_.Filter(enemies);
    const int pick =
        AutoplayDefence::PickTarget(enemies, at, AutoplayTactics::PickTarget(enemies, at, farDistance));
    // Points into the enemies vector, so that vector must not change for the rest of this method.
    const Foe* enemy = pick >= 0 ? &enemies[static_cast<std::size_t>(pick)] : nullptr;
    setAside_.Track(enemy, at, enemy && InSight(at, enemy->position), platform::Time::deltaTime);
    // Covers every foe left after filtering, not just the target, because a closer foe matters for
    // reloading and pickups. It stays at the largest float when there are none.
    float nearest = std::numeric_limits<float>::max();
    for (const Foe& foe : enemies) nearest = std::min(nearest, glm::distance(at, foe.position));
    const float distance = enemy ? glm::distance(at, enemy->position) : nearest;
    ReloadWhenQuiet(*player, nearest);
    if (LeadHostages(enemies, at)) return;
    Vector3 pickup;
    // With a keepDistance of 6, pickups are fetched while the nearest foe is more than 9 away, or
    // when there is no target.
    const bool safe = !enemy || nearest > keepDistance + 3;
    if (safe && FindPickup(at, pickup)) {
        TestInputState::move = PathStick(at, pickup);
        TestInputState::aim = Vector2(0, 0);
        return;
    }
    if (!enemy) {
        TestInputState::move = Vector2(0, 0);
        TestInputState::aim = Vector2(0, 0);
        AutoplayDefence::HoldPost(at, nearest, TestInputState::move);
        return;
    }
    if (StartGrenade(*player, enemies, at)) return;
    Fight(*player, *enemy, at, distance);
    AutoplayDefence::HoldPost(at, nearest, TestInputState::move);
    AutoplayBulls::SidestepCharge(at, TestInputState::move);
    // Must come last, since it judges the final move stick and may replace it.
    StepAsideWhenStuck(at);
}

// Pushing the stick without getting anywhere (a prop's corner the mesh does not know): a second
// to the side, alternating sides, before trying the way again.
void AutoplayBot::StepAsideWhenStuck(const Vector3& at) {
    constexpr float kCheckSeconds = 1.5f;
    constexpr float kMinProgress = 0.4f;
    constexpr float kAsideSeconds = 1;
    const float dt = platform::Time::deltaTime;
    // A sidestep under way overrides the stick chosen this frame. The timer only runs down on
    // frames that reach the fight.
    if (asideTimer_ > 0) {
        asideTimer_ -= dt;
        TestInputState::move = asideStick_;
        return;
    }
    const Vector2 stick = TestInputState::move;
    // A stick pushed less than halfway is not an attempt to get somewhere, so the measurement
    // starts over. The circling stick in Fight has length 0.6 and therefore counts.
    if (glm::length(stick) < 0.5f) {
        stuckTimer_ = 0;
        return;
    }
    // A timer of exactly 0 marks the start of a new measurement, which is why each path that ends
    // one resets it to 0.
    if (stuckTimer_ == 0) stuckFrom_ = at;
    stuckTimer_ += dt;
    if (stuckTimer_ < kCheckSeconds) return;
    stuckTimer_ = 0;
    // Height is ignored. Covering 0.3 in 1.5 seconds counts as stuck, while covering 0.4 does not.
    if (glm::distance(Vector2(at.x, at.z), Vector2(stuckFrom_.x, stuckFrom_.z)) >= kMinProgress) return;
    asideSign_ = -asideSign_;
    // Turns the stick by 90 degrees. A push of (0, 1) becomes (-1, 0) with sign 1 and (1, 0) with
    // sign -1.
    asideStick_ = Vector2(-stick.y, stick.x) * asideSign_;
    asideTimer_ = kAsideSeconds;
    TestInputState::move = asideStick_;
}

// Writes both sticks for one frame of combat: aim always points at the target, and move closes in,
// backs off or circles depending on sight and distance. Expects the target to come from this
// frame's list.
void AutoplayBot::Fight(Player& player, const Foe& enemy, const Vector3& at, float distance) {
    const Vector3 target = enemy.position;
    const Vector2 toward = StickToward(at, target);
    logTimer_ -= platform::Time::deltaTime;
    if (logTimer_ <= 0) {
        logTimer_ = 5;
        platform::Log::Debug("AutoplayBot : nearest enemy ", distance, " m at (", target.x, ", ", target.z,
                             "), player at (", at.x, ", ", at.z, ")");
    }
    const Zintra::Weapon::WeaponFireable* gun = player.currentWeapon.get();
    const bool reloading = gun && gun->isGunRealoding;
    const bool sight = InSight(at, target);
    const bool shoot = AutoplayTactics::ShouldFire(distance, fireRange, sight) && !reloading;
    // A light push on the stick turns the character without pulling the trigger. Aiming exactly
    // along an axis would leave the facing as it was, so nudge such a stick.
    Vector2 aim = toward * (shoot ? 1.0f : 0.5f);
    if (aim.x == 0) aim.x = 0.01f;
    if (aim.y == 0) aim.y = 0.01f;
    TestInputState::aim = aim;

    strafeTimer_ -= platform::Time::deltaTime;
    if (strafeTimer_ <= 0) {
        strafeSign_ = -strafeSign_;
        strafeTimer_ = 2.5f;
    }
    // A point 5 units away on the side opposite the target. It goes through PathStick, so the
    // retreat also bends around obstacles.
    const Vector3 away = at - Vector3(toward.x, 0, toward.y) * 5.0f;
    // A leaper or bomber is shot from as far as the gun reaches, never waited for.
    const float standOff = enemy.keepsFar ? std::max(keepDistance, fireRange - 2) : keepDistance;
    // Without a line of sight the bot closes in at any distance. Capping at fireRange keeps a
    // large keepDistance from holding it where it cannot hit.
    if (!sight || distance > std::min(standOff, fireRange)) {
        TestInputState::move = PathStick(at, target);  // close in, around what is in the way
    } else if (AutoplayTactics::ShouldBackOff(enemy, at, minDistance, farDistance, chargeDistance) ||
               (reloading && distance < safeDistance)) {
        TestInputState::move = PathStick(at, away);  // keep out of its reach
    } else {
        // Perpendicular to the target's direction, with the side swapped every 2.5 seconds. A
        // target at (0, 1) gives (-0.6, 0) or (0.6, 0).
        TestInputState::move = Vector2(-toward.y, toward.x) * strafeSign_ * 0.6f;  // circle it
    }
}

// Gathers the level's simple enemies and then the behaviour-driven creatures into one list. The
// session instance is used unchecked, so call this only after Update has confirmed it exists.
// Without a current level the list is empty, creatures included.
std::vector<Foe> AutoplayBot::LivingEnemies(const Vector3& at) const {
    std::vector<Foe> living;
    const BaseLevel* level = GameplayGameManager::_instance->GetCurrentLevel();
    if (!level) return living;
    for (const auto& enemy : level->_listEnemy) {
        if (!enemy || !enemy->IsAlive() || !enemy->gameObject()->activeInHierarchy()) continue;
        Foe foe;
        foe.position = enemy->gameObject()->transform()->position();
        foe.bites = enemy->_EnemyAttackType == EnemyAttackType::Melee;
        foe.awake = true;  // a simple enemy hunts as soon as it spawns
        living.push_back(foe);
    }
    AddCreatures(at, living);
    return living;
}

void AutoplayBot::AddCreatures(const Vector3& at, std::vector<Foe>& foes) const {
    const BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
    const BaseBehaviourLevel* level = manager ? manager->currentLevel.get() : nullptr;
    if (!level) return;
    for (const auto& creature : level->enemies) {
        if (!creature || !creature->enemyHealth || !creature->enemyHealth->isAlive ||
            !creature->gameObject()->activeInHierarchy())
            continue;
        Foe foe;
        foe.position = creature->transform()->position();
        if (creature->agent) foe.velocity = creature->agent->velocity();
        const BehaviourAllClassEnemyType type = creature->allClassEnemyType;
        foe.keepsFar = type == BehaviourAllClassEnemyType::Garoo_Jump ||
                       type == BehaviourAllClassEnemyType::Sicklus_SelfExplosive;
        foe.bites = !foe.keepsFar;
        // A creature counts as awake once it was called by another, has lost health, or approaches
        // faster than 0.5. The foe is passed along here, so its position and velocity must be
        // filled in first.
        foe.awake = creature->isCallReceivedFromClass3 || creature->NormalizedHealth() < 1 ||
                    AutoplayTactics::ClosingSpeed(foe, at) > 0.5f;
        AutoplayGunners::Describe(*creature, foe);
        foes.push_back(foe);
    }
}

// The introduction view stops the game; a player reads it and presses its close button.
bool AutoplayBot::ReadingIntroduction() {
    auto* view = GameplayUIManager::Find<EnemyIntroView>();
    if (!view || !view->IsActive()) {
        readTimer_ = 0;
        return false;
    }
    TestInputState::move = Vector2(0, 0);
    TestInputState::aim = Vector2(0, 0);
    // Uses unscaled time, because scaled time may stand still while the view holds the game.
    readTimer_ += platform::Time::unscaledDeltaTime;
    if (readTimer_ < readSeconds) return true;
    readTimer_ = 0;
    if (auto* close = view->gameObject()->transform()->Find("Panel/Hide")) {
        if (auto* button = close->gameObject()->GetComponent<platform::Button>()) {
            platform::Log::Info("AutoplayBot : closes the introduction of ",
                                view->textEnemyName ? view->textEnemyName->text : std::string("?"));
            button->Press();
            return true;
        }
    }
    // Reached when the panel has no such button, so the bot cannot wait on the introduction
    // forever.
    view->Hide();
    return true;
}

// Casts a ray between points raised 1 unit above both positions, so low ground does not block it.
// A hit on a layer in sightMask means no sight. Positions that almost coincide count as visible,
// which also avoids dividing by a zero length.
bool AutoplayBot::InSight(const Vector3& from, const Vector3& to) const {
    const Vector3 eye = from + Vector3(0, 1, 0);
    const Vector3 line = to + Vector3(0, 1, 0) - eye;
    const float length = glm::length(line);
    if (length < 1e-3f) return true;
    return !platform::Physics::Raycast(eye, line / length, length, sightMask);
}

void AutoplayBot::KeepAGunWithAmmunition(Player& player) {
    // Switching guns now would take the grenade out of the player's hand in the middle of a throw.
    if (player.isGrenadeSelected || !DataManager::_instance) return;
    const auto& records = DataManager::_instance->playerData.weapons;
    std::vector<AutoplayTactics::Gun> guns;
    for (std::size_t i = 0; i < player.listWeaponBase.size(); ++i) {
        AutoplayTactics::Gun gun;
        const auto* fireable =
            dynamic_cast<const Zintra::Weapon::WeaponFireable*>(player.listWeaponBase[i].get());
        if (fireable && i < records.size() && records[i].isUnlocked) {
            gun.owned = true;
            gun.infinite = fireable->isAmmoInfinite;
            gun.clip = fireable->totalClipBullets;
            gun.reserve = fireable->playerWeaponData ? fireable->playerWeaponData->bullets : 0;
            const float pellets = static_cast<float>(std::max(1, fireable->subBulletCount));
            // fireRate serves as the time between shots: 10 damage with 5 pellets every 0.5 gives
            // 100 per second. The floor of 0.01 prevents a division by zero.
            gun.damagePerSecond = fireable->bulletDamage * pellets / std::max(fireable->fireRate, 0.01f);
        }
        // Locked or unsuitable weapons are added too, as not owned, so that an index in guns
        // equals the index in listWeaponBase that ChangeGunTo expects.
        guns.push_back(gun);
    }
    const int pick = AutoplayTactics::PickGun(guns, player.currentGunIndex);
    if (pick >= 0 && pick != player.currentGunIndex) player.ChangeGunTo(pick, true);  // as the wheel does
}

// Reloads through the HUD's handler when ShouldReload agrees, given the clip, the reserve and the
// distance of the nearest foe.
void AutoplayBot::ReloadWhenQuiet(Player& player, float nearest) {
    const Zintra::Weapon::WeaponFireable* gun = player.currentWeapon.get();
    if (!gun || gun->isGunRealoding || player.isGrenadeSelected) return;
    AutoplayTactics::Gun state;
    state.infinite = gun->isAmmoInfinite;
    state.clip = gun->totalClipBullets;
    state.reserve = gun->playerWeaponData ? gun->playerWeaponData->bullets : 0;
    if (!AutoplayTactics::ShouldReload(state, gun->weaponClipCapacity, lowClip, nearest, safeDistance))
        return;
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->OnGunReloadButtonClick();
}

bool AutoplayBot::StartGrenade(Player& player, const std::vector<Foe>& enemies, const Vector3& at) {
    // Counts down only on frames that get this far, so time spent on pickups or hostages does not
    // shorten the wait.
    grenadeCooldown_ -= platform::Time::deltaTime;
    Zintra::Weapon::WeaponThrowable* grenade = player.currentGrenade.get();
    auto* hud = GameplayUIManager::Find<GameplayView>();
    if (grenadeCooldown_ > 0 || !grenade || grenade->GrenadeCount() <= 0 || !hud || !hud->buttonGrenade ||
        !hud->buttonGrenade->gameObject()->activeInHierarchy())
        return false;
    std::vector<Vector3> positions;
    for (const Foe& enemy : enemies) positions.push_back(enemy.position);
    // Fills grenadeTarget_, which ThrowingGrenade keeps aiming at even if the group moves on.
    if (!AutoplayTactics::GrenadeTarget(positions, at, grenade->weaponThrowRange, grenade->weaponDamageRadius,
                                        grenadeGroup, grenadeTarget_))
        return false;
    hud->OnGrenadeButtonClick();  // the HUD's grenade button
    // Any value from 0 up marks a throw in progress, and a negative one marks none. The call below
    // then performs the first aiming step in this same frame.
    grenadeTimer_ = 0;
    return ThrowingGrenade(player, at);
}

// Holds the aim stick toward the group long enough to draw the arc, lets go (the throw), then
// takes the gun back.
bool AutoplayBot::ThrowingGrenade(Player& player, const Vector3& at) {
    if (grenadeTimer_ < 0) return false;
    constexpr float kAimSeconds = 0.3f;
    constexpr float kPutAwaySeconds = 0.5f;
    grenadeTimer_ += platform::Time::deltaTime;
    TestInputState::move = Vector2(0, 0);
    const Zintra::Weapon::WeaponThrowable* grenade = player.currentGrenade.get();
    if (grenadeTimer_ < kAimSeconds && grenade && grenade->weaponThrowRange > 0) {
        // The stick's length sets the throw's reach: a target 6 away with a range of 12 asks for
        // 0.5, which is then held between kMinAim and 1.
        const float reach = glm::distance(at, grenadeTarget_) / grenade->weaponThrowRange;
        TestInputState::aim = StickToward(at, grenadeTarget_) *
                              std::clamp(reach, Zintra::Weapon::WeaponThrowable::kMinAim, 1.0f);
        return true;
    }
    // From 0.3 seconds the stick is centred, which releases the throw, and it stays so until 0.8
    // seconds. A grenade that disappears while aiming also leads here.
    TestInputState::aim = Vector2(0, 0);
    if (grenadeTimer_ < kAimSeconds + kPutAwaySeconds) return true;
    grenadeTimer_ = -1;
    grenadeCooldown_ = 3;
    // Pressed only while the grenade is still selected, since the gun may already be back in hand.
    if (player.isGrenadeSelected)
        if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->OnChangeGunButtonClick();
    return false;
}

bool AutoplayBot::FindPickup(const Vector3& from, Vector3& at) const {
    if (!GameplayGameManager::_instance->GetCurrentLevel()) return false;
    // Shrinks with each closer clip, so the nearest one wins, and then goes to NearestItem along
    // with the position found so far.
    float best = pickupRange;
    bool found = false;
    // A dropped clip leaves its enemy's hierarchy when it lands, so it is found where it lies.
    for (platform::Collider* collider : platform::Physics::OverlapSphere(
             from, pickupRange, platform::kAllLayers, platform::QueryTriggers::Collide)) {
        if (!collider->gameObject()->GetComponent<Zintra::Weapon::DroppedWeaponAmmo>()) continue;
        const Vector3 p = collider->gameObject()->transform()->position();
        const float d = glm::distance(from, p);
        if (d < best) {
            best = d;
            at = p;
            found = true;
        }
    }
    // NearestItem stands on the left so that it runs even when a clip was found. With the operands
    // swapped, other items would be ignored whenever a clip lies in range.
    return AutoplayDrops::NearestItem(from, best, at) || found;
}

// Follows the navigation mesh around cover instead of walking into it, keeping to the way chosen.
Vector2 AutoplayBot::PathStick(const Vector3& from, const Vector3& to) {
    auto* nav = gameObject()->world()->GetSystem<platform::NavMeshSystem>();
    std::vector<Vector3> corners;
    // A partial path still leads around what is in the way, as far as the mesh goes.
    if (nav) nav->CalculatePath(from, to, corners);
    // With no navigation system the corner list stays empty, and route_ has only the two end
    // points to work from.
    return StickToward(from, route_.Next(from, to, corners));
}

void AutoplayBot::UseHealthKitWhenLow(Player& player) {
    kitCooldown_ -= platform::Time::deltaTime;
    PlayerHealth* health = player._playerHealth.get();
    // The check on the maximum protects the division below.
    if (!health || kitCooldown_ > 0 || health->playerMaxHealth <= 0) return;
    // With lowHealth at 0.35, a player at 30 of 100 uses a kit and one at 40 does not.
    if (health->CurrentHealth() / health->playerMaxHealth > lowHealth) return;
    auto* hud = GameplayUIManager::Find<GameplayView>();
    if (!hud) return;
    hud->OnHealthKitButtonClick();  // the same handler the HUD's button calls
    // Leaves 2 seconds before the next attempt, so one low reading does not use up several kits in
    // a row.
    kitCooldown_ = 2;
}
