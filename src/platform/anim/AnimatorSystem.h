#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace platform {

class Animator;

// Steps every enabled animator once a frame after Update and the routines: by the frame's scaled
// delta (frozen while the time scale is 0) or, for UnscaledTime animators, the real one, times
// the animator's speed. Animators enter and leave the list as they are enabled and disabled.
class AnimatorSystem final : public WorldSystem {
public:
    void AfterUpdate() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    std::size_t count() const { return animators_.size() - holes_; }

private:
    void Compact();

    std::vector<Animator*> animators_;
    std::size_t holes_ = 0;  // removed during a pass, taken out after it
    bool stepping_ = false;
};

}  // namespace platform
