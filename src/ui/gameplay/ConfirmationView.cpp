#include "ui/gameplay/ConfirmationView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Text.h"

void ConfirmationView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textMsg", textMsg);
}

void ConfirmationView::Show(const std::string& msg, Action yes, Action no) {
    if (textMsg) textMsg->text = msg;
    actionYes = std::move(yes);
    actionNo = std::move(no);
    BaseView::Show();
}

void ConfirmationView::OnYesClick() {
    Answer(actionYes);
}
void ConfirmationView::OnNoClick() {
    Answer(actionNo);
}

void ConfirmationView::Answer(const Action& action) {
    // A copy: the callback may ask a new question, which replaces the stored callbacks.
    const Action run = action;
    if (run) run();
    Hide();
}
