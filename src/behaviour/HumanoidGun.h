#pragma once
// The humanoid's rifle as its clips use it: each shot event fires an enemy bullet from the
// muzzle, lights the muzzle flash for a moment and cracks; the roll clips thud as they start.
#include <string>

#include "platform/Fwd.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class FireEnemyBullet;

class HumanoidGun : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(HumanoidGun)
public:
    platform::Ref<FireEnemyBullet> bullet;
    platform::Ref<platform::GameObject> muzzleFlash;  // inactive in the template
    float flashSeconds = 0.07f;
    std::string shotSound;
    std::string rollSound;

    void AnimEventShoot();
    void AnimEventRollStart();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;

private:
    platform::Routine Flash();
    void Play(const std::string& sound);

    platform::RoutineHandle flash_;
};
