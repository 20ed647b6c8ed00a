#pragma once
// The body's animators: every call goes to each animator whose object is active.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerAnimationHandler : public platform::Component {
    ZINTRA_COMPONENT(PlayerAnimationHandler)
public:
    static constexpr int kWinAnimationCount = 5;

    std::vector<platform::Ref<platform::Animator>> _animators;

    void SetBoolAnimation(const std::string& id, bool value);
    void SetTriggerAnimation(const std::string& id);
    void SetLayerWeight(int id, int v);
    // Fires one of "WinAnimation1".."WinAnimation5" and plays its win sound; returns the index 0..4.
    int PlayRandomWinAnimation();

    void Fields(platform::FieldVisitor& v) override;
};
