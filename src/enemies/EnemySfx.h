#pragma once
// An enemy's sounds: attack, a chase loop that follows it, retreat and death. Empty names play nothing.
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/Component.h"

class EnemySfx : public platform::Component {
    ZINTRA_COMPONENT(EnemySfx)
public:
    std::string attack;
    std::string chaseLoop;
    std::string retreat;
    std::string died;

    void OnAttack();
    void OnChaseStart();
    void OnChaseEnd();
    void OnRetreat();
    void OnDied();
    bool IsChaseLoopPlaying() const;

    void Fields(platform::FieldVisitor& v) override;
    void OnDisable() override;

private:
    void PlayOnce(const std::string& name);
    platform::AudioHandle chaseHandle_;
};
