/*
 * Shows one message at a time: the text is set, the view is shown, and a routine sizes the
 * background, waits and hides the view again.
 */
#include "ui/gameplay/MessagePopupView.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void MessagePopupView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textPopupDetail", textPopupDetail);
    v("imageParent", imageParent);
}

void MessagePopupView::ShowView(const std::string& s, float time) {
    // A call made while a message is up changes neither its text nor its remaining time.
    if (IsActive()) return;
    if (textPopupDetail) textPopupDetail->text = s;
    Show();
    StartRoutine(ShowFor(time));
}

platform::Routine MessagePopupView::ShowFor(float time) {
    co_await platform::EndOfFrame{};  // the label has its new text laid out by now
    FitBackground();
    co_await platform::WaitForSeconds{time};
    Hide();
}

// The background is the preferred text size plus padding: text 200 wide gives 240. In height the
// label is the lower limit: with a label 36 high, text of 20 keeps 36, and text of 60 gives 74.
void MessagePopupView::FitBackground() {
    if (!textPopupDetail || !imageParent) return;
    auto* background = platform::RectTransform::Of(imageParent->gameObject());
    auto* label = platform::RectTransform::Of(textPopupDetail->gameObject());
    if (!background || !label) return;
    using Axis = platform::RectTransform::Axis;
    const platform::Vector2 text = textPopupDetail->PreferredSize();
    background->SetSizeWithCurrentAnchors(Axis::Horizontal, text.x + kBackgroundPadding);
    // One line keeps the label's height; a message of several lines (a loading error) grows it.
    background->SetSizeWithCurrentAnchors(
        Axis::Vertical, std::max(label->rect().height(), text.y + kBackgroundVerticalPadding));
}
