#pragma once
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"

class UIAnimation;

// One entry of a UIAnimationGroup: which animation, and how long (scaled seconds) it waits first.
struct UIAnimationGroupData {
    platform::Ref<UIAnimation> uiAnimation;
    float groupWaitime = 0;

    void Fields(platform::FieldVisitor& v);
};
