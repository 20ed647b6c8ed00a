#pragma once
// The overlay the tutorials teach through: a dimmed background, the guide, a typed message with a
// "tap here to continue" prompt, and a ring, hand and arrow over what the step points at. The ring,
// hand and arrow are placed on their targets every frame, so they stay on a widget or a world
// object whatever the window's size.
#include <functional>
#include <memory>

#include "platform/Fwd.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialSpotlight.h"
#include "tutorial/TutorialViewData.h"
#include "ui/views/BaseView.h"

class TextWriterSingle;

class TutorialView : public BaseView {
    ZINTRA_COMPONENT(TutorialView)
public:
    static constexpr float kTimePerCharacter = 0.02f;
    static constexpr const char* kTapToContinue = "tap here to continue";
    // Around a widget the ring hugs it with this margin (an ellipse round a long bar), never
    // smaller than kMinRingSize a side; round a world object it has kWorldRingSize.
    static constexpr float kRingMargin = 44;
    static constexpr float kMinRingSize = 96;
    static constexpr float kWorldRingSize = 150;

    platform::Ref<platform::Image> imageBg;
    platform::Ref<platform::Animator> animChar;
    platform::Ref<platform::GameObject> goMsg;
    platform::Ref<platform::Text> textMsg;
    platform::Ref<platform::Text> textTapHereTapToContinue;
    platform::Ref<platform::Transform> msgPosBottom;
    platform::Ref<platform::Transform> msgPosCenter;
    platform::Ref<platform::GameObject> goCircle;
    platform::Ref<platform::GameObject> goArrow;
    platform::Ref<platform::GameObject> goHand;
    platform::AnimationCurve curveBlink;

    void Show(const TutorialViewData& data, std::function<void()> actionCircleClick);
    void Hide() override;
    void SetView(const TutorialViewData& data);
    void StartTextBlinkEffect();
    void AnimateTapHereToContinue();
    void OnCircleClick();
    void OnTapHereToContinueClick();

    const TutorialViewData& Data() const { return data; }

    void Fields(platform::FieldVisitor& v) override;
    void LateUpdate() override;
    void OnDisable() override;

    // The widget lifted over the dimmed background now (the ringed one), or null.
    platform::GameObject* SpotlitWidget() const { return spotlight_.Lifted(); }

private:
    platform::Routine Blink();
    void Type(platform::Text* label, const std::string& value, std::function<void()> onDone);
    // Puts an overlay object on a target: a widget's centre, or a world point seen by the camera.
    // Returns the target's size in the overlay's units (0 for a world point).
    platform::Vector2 PlaceOn(platform::GameObject* item, platform::Transform* target) const;
    void FollowTargets();
    // With the background dimmed, the ringed widget stays bright; a world object has no widget.
    void UpdateSpotlight();

    TutorialViewData data;
    std::function<void()> actionCircleClick;
    std::shared_ptr<TextWriterSingle> textWriterSingle;
    platform::RoutineHandle blink_;
    TutorialSpotlight spotlight_;
};
