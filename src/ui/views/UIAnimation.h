#pragma once
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/AnimationOutData.h"

// Moves and fades one element between its shown (in) and hidden (out) states.
// Position means the RectTransform's anchoredPosition (x, y) on a UI element, since a UI element's
// Transform position is not used for layout; on any other object it is the Transform's local
// position. Opacity is the element's CanvasGroup alpha.
class UIAnimation : public platform::Component {
    ZINTRA_COMPONENT(UIAnimation)
public:
    bool isUnscaledTime = false;
    AnimationOutData inAnimation;
    AnimationOutData outAnimation;
    bool isAnimationDone = false;
    platform::Ref<platform::Transform> thisTransform;
    platform::Ref<platform::CanvasGroup> _canvasGroup;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;

    void PlayInAnimation();
    void PlayOutAnimation();
    void SetAnimationOutData();
    void SetAnimationInData();
    // Authoring aid: the element's current position becomes both states' position.
    void SetCurrentPosition();

    // The position this kit animates on an object (see above), and its setter.
    static platform::Vector3 ElementPosition(const platform::GameObject& go);
    static void SetElementPosition(platform::GameObject& go, const platform::Vector3& p);

private:
    void Play(const AnimationOutData& target);
    void ApplyAlpha(float alpha);
    float Step(float t, float duration) const;
    platform::Routine Move(bool isShowIn);
    platform::Routine Fade(bool isShowIn);
};
