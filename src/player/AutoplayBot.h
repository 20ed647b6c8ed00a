#pragma once
// A small bot for tests and demonstrations (--autoplay): it plays the level through the test input
// source only, as a player's sticks would: walks toward the nearest enemy while keeping its
// distance, aims at it (which fires), uses a health kit when low and picks up dropped ammunition.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Player;
class AIEnemy;

class AutoplayBot : public platform::Component {
    ZINTRA_COMPONENT(AutoplayBot)
public:
    float keepDistance = 7;    // close enough to hit, far enough to dodge bites
    float minDistance = 4.5f;  // backs off when an enemy gets closer than this
    float lowHealth = 0.35f;   // fraction of health at which a kit is used
    float pickupRange = 14;    // dropped ammunition this close is collected when safe

    // Whether the bot drives this run (the --autoplay option), or `forced` (tests).
    bool forced = false;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

    // The stick a player would push: toward `to` from `from` on the ground plane, length 1.
    static platform::Vector2 StickToward(const platform::Vector3& from, const platform::Vector3& to);

private:
    bool Active() const;
    AIEnemy* NearestEnemy(const platform::Vector3& from, float& distance) const;
    bool FindPickup(const platform::Vector3& from, platform::Vector3& at) const;
    platform::Vector2 PathStick(const platform::Vector3& from, const platform::Vector3& to) const;
    void UseHealthKitWhenLow(Player& player);

    float kitCooldown_ = 0;
    float strafeSign_ = 1;
    float strafeTimer_ = 0;
    float logTimer_ = 0;
};
