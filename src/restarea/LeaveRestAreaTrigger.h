#pragma once
// The way out: walking into it stops the game and asks whether to leave the rest area.
#include "platform/core/Component.h"
#include "ui/gameplay/TimeFreeze.h"

class LeaveRestAreaTrigger : public platform::Component {
    ZINTRA_COMPONENT(LeaveRestAreaTrigger)
public:
    void AskToLeave();

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnDisable() override;

private:
    TimeFreeze freeze_;
};
