#pragma once
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/BaseView.h"

// A message shown for a while, its background fitted to the text. The message on screen wins: another one
// asked for while it shows is dropped. Its time runs in scaled seconds, so a message shown during a pause
// stays up until its time has passed after the game resumes.
class MessagePopupView : public BaseView {
    ZINTRA_COMPONENT(MessagePopupView)
public:
    static constexpr float kBackgroundPadding = 40;
    // Small enough that one line keeps the label's own height (a 36-unit strip for 22-point text).
    static constexpr float kBackgroundVerticalPadding = 14;

    platform::Ref<platform::Text> textPopupDetail;
    platform::Ref<platform::Image> imageParent;

    void Fields(platform::FieldVisitor& v) override;
    void ShowView(const std::string& s, float time);

private:
    platform::Routine ShowFor(float time);
    void FitBackground();
};
