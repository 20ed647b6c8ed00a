#pragma once
// The combat knife: each swing fires the character's knife animation, and while its blade is out
// the swing hurts each enemy in the blade's volume once, those already touching it too. Outside
// a swing, an enemy that walks into the blade is hurt as it touches.
#include <cstdint>
#include <vector>

#include "weapons/WeaponHittable.h"

namespace Zintra::Weapon {

class WeaponKnife : public WeaponHittable {
    ZINTRA_COMPONENT(WeaponKnife)
public:
    float hitDelay = 0.1f;     // seconds from the start of a swing to the blade's reach
    float hitDuration = 0.2f;  // seconds the blade reaches

    void Attack() override;
    bool IsSwinging() const { return swingTime_ >= 0; }
    bool IsBladeOut() const;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

private:
    void HitOnce(platform::GameObject& target);

    float swingTime_ = -1;                    // seconds into the running swing, below 0 between swings
    std::vector<std::int64_t> hitThisSwing_;  // instance ids of the objects this swing has hurt
};

}  // namespace Zintra::Weapon
