#pragma once
// The three animator bools a simple enemy drives; their names are configured per template.
#include <string>

#include "platform/Fwd.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AIEnemyAnimatorHandler : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(AIEnemyAnimatorHandler)
public:
    platform::Ref<platform::Animator> _animator;
    std::string walkAnimation = "Walk Animation";
    std::string attackAnimation = "Bite Attack";
    std::string deathAnimation = "Run Forward";

    void SetWalk(bool value);
    void SetAttack(bool value);
    void SetDeath(bool value);
    // The attack clip's last frame: the controller leaves the attack state and is ready for the next one.
    void AnimEventAttackComplete() { SetAttack(false); }
    void AnimationEvents(platform::AnimationEventTable& t) override {
        t.Add("AnimEventAttackComplete", &AIEnemyAnimatorHandler::AnimEventAttackComplete);
    }

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;

private:
    void SetBool(const std::string& name, bool value);
};
