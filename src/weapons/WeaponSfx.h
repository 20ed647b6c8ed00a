#pragma once
// A weapon's sounds: a one-shot per shot, an optional loop while firing, and the reload sound.
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/Component.h"

namespace Zintra::Weapon {

class WeaponSfx : public platform::Component {
    ZINTRA_COMPONENT(WeaponSfx)
public:
    std::string fire;      // empty: none
    std::string fireLoop;  // empty: none
    std::string relode;    // empty: none

    void OnFire();
    void OnFireStart();
    void OnFireEnd();
    void OnRelode();
    bool IsLoopPlaying() const { return isLoopPlaying_; }

    void Fields(platform::FieldVisitor& v) override;
    void OnDisable() override;

private:
    platform::AudioHandle loopHandle_;
    bool isLoopPlaying_ = false;
};

}  // namespace Zintra::Weapon
