#pragma once
// A small bot for tests and demonstrations (--autoplay): it plays the level through the test input
// source and the HUD's own buttons only, as a player would: it closes in on the nearest enemy until
// it is in range and in sight and only then holds the trigger, backs away from biting enemies and
// while it reloads, reloads when the clip runs low and nobody is near, takes a gun that still has
// ammunition when the one in hand is dry, throws grenades at groups, uses a health kit when low and
// picks up dropped ammunition when safe. Against creatures it keeps well away from leapers and
// bombers, finishes an alerted group before waking the next, and reads each creature's
// introduction for a moment before closing it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "player/AutoplayRoute.h"
#include "player/AutoplaySetAside.h"
#include "player/AutoplayTactics.h"

class Player;

class AutoplayBot : public platform::Component {
    ZINTRA_COMPONENT(AutoplayBot)
public:
    float keepDistance = 7;     // close enough to hit, far enough to dodge bites
    float minDistance = 4.5f;   // backs off when a biting enemy gets closer than this
    float lowHealth = 0.35f;    // fraction of health at which a kit is used
    float pickupRange = 14;     // dropped ammunition this close is collected when safe
    float fireRange = 16;       // shots further than this mostly miss or fade
    float safeDistance = 10;    // no enemy this close: time to reload
    float lowClip = 0.5f;       // share of the clip below which a quiet moment is used to reload
    int grenadeGroup = 3;       // enemies a grenade must be able to catch
    float farDistance = 8;      // leapers and bombers are kept at least this far
    float chargeDistance = 13;  // a leaper or bomber charging from this close is run from
    float readSeconds = 1;      // an introduction stays open this long (real time) before it is closed
    int sightMask = platform::LayerMask::GetMask({0, 13});  // what blocks a shot: walls and cover

    // Whether the bot drives this run (the --autoplay option), or `forced` (tests).
    bool forced = false;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

    // The stick a player would push: toward `to` from `from` on the ground plane, length 1.
    static platform::Vector2 StickToward(const platform::Vector3& from, const platform::Vector3& to);

private:
    bool Active() const;
    std::vector<AutoplayTactics::Foe> LivingEnemies(const platform::Vector3& at) const;
    void AddCreatures(const platform::Vector3& at, std::vector<AutoplayTactics::Foe>& foes) const;
    bool ReadingIntroduction();
    bool FindPickup(const platform::Vector3& from, platform::Vector3& at) const;
    platform::Vector2 PathStick(const platform::Vector3& from, const platform::Vector3& to);
    bool InSight(const platform::Vector3& from, const platform::Vector3& to) const;
    void UseHealthKitWhenLow(Player& player);
    void KeepAGunWithAmmunition(Player& player);
    void ReloadWhenQuiet(Player& player, float nearest);
    bool StartGrenade(Player& player, const std::vector<AutoplayTactics::Foe>& enemies,
                      const platform::Vector3& at);
    bool ThrowingGrenade(Player& player, const platform::Vector3& at);
    void Fight(Player& player, const AutoplayTactics::Foe& enemy, const platform::Vector3& at,
               float distance);
    void StepAsideWhenStuck(const platform::Vector3& at);
    // Rescue levels (AutoplayRescue.cpp): true while it walks to a hostage or leads them home.
    bool LeadHostages(const std::vector<AutoplayTactics::Foe>& enemies, const platform::Vector3& at);

    AutoplaySetAside setAside_;
    AutoplayRoute route_;
    float kitCooldown_ = 0;
    float readTimer_ = 0;
    float stuckTimer_ = 0;
    platform::Vector3 stuckFrom_{0, 0, 0};
    float asideTimer_ = 0;
    float asideSign_ = 1;
    platform::Vector2 asideStick_{0, 0};
    float strafeSign_ = 1;
    float strafeTimer_ = 0;
    float logTimer_ = 0;
    float grenadeCooldown_ = 0;
    float grenadeTimer_ = -1;  // seconds into a throw; negative: no throw under way
    platform::Vector3 grenadeTarget_{0, 0, 0};
};
