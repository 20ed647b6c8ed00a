#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "ui/views/UIAnimationGroupData.h"

// Plays the in or out animations of a view's elements together, each after its own delay, and
// switches the view's object off once every out animation has finished.
class UIAnimationGroup : public platform::Component {
    ZINTRA_COMPONENT(UIAnimationGroup)
public:
    std::vector<UIAnimationGroupData> group;

    void Fields(platform::FieldVisitor& v) override;

    void PlayGroupIn();
    void PlayGroupOut();
    bool IsAllAnimationDone() const;
    void SetAnimationInData();
    void SetAnimationOutData();
    // Authoring aid: every UIAnimation below this object (inactive ones too), each without delay.
    void GetAllChildUITween();

private:
    void PlayAll(bool in);
    platform::Routine PlayAfter(platform::Ref<UIAnimation> animation, float waitTime, bool in);
    platform::Routine HideWhenDone();
};
