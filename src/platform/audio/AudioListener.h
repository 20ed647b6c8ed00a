#pragma once
#include "platform/core/Component.h"

namespace platform {

// The ears of the scene: positional sounds fade with their distance to the enabled listener and
// pan by its right-hand side. The most recently enabled listener is the one that hears.
class AudioListener final : public Component {
    ZINTRA_COMPONENT(AudioListener)
public:
    static AudioListener* Active();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
