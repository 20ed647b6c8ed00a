/*
 * Holds the settings and state of a scale animation whose passes run as coroutines. The public
 * methods return nothing, so a caller learns of a finished pass through the two event lists. The
 * private routines carry the timed work, and a single delayed routine serves both directions.
 */
#pragma once
#include <vector>
#include "platform/Fwd.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/PersistentCall.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// Grows an element from startSize to endSize along introCurve (and back along outroCurve), in
// unscaled time, optionally looping; raises onClickEvent / onOutEvent after each pass.
class AnimateScale : public platform::Component {
    ZINTRA_COMPONENT(AnimateScale)
public:
    platform::AnimationCurve introCurve;
    platform::AnimationCurve outroCurve;
    // Holds a duration, so a larger value gives a slower pass: 2 means two seconds.
    float introSpeed = 1;  // seconds
    float outroSpeed = 1;  // seconds
    float loopWaitTime = 0;
    platform::Vector3 startSize{0, 0, 0};
    platform::Vector3 endSize{1, 1, 1};
    bool animateOnEnabled = false;
    bool useLoop = false;
    bool isAnimating = false;
    std::vector<platform::PersistentCall> onClickEvent;
    std::vector<platform::PersistentCall> onOutEvent;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void ScaleIn();
    void ScaleOut();
    void SetMySize(float size);
    void WaitAndCallIntro(float waitTime);
    void WaitAndCallOutro(float waitTime);

private:
    platform::Routine Intro();
    platform::Routine Outro();
    // The flag picks the pass that follows the wait: true for Intro, false for Outro.
    platform::Routine CallAfter(float waitTime, bool intro);
    void ApplyScale(float factor);

    platform::Ref<platform::Transform> cachedTransform_;
    float loopWait_ = 0;
};
