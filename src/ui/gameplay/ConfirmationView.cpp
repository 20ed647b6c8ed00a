#include "ui/gameplay/ConfirmationView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Text.h"
#include "ui/views/BackButtonStack.h"

void ConfirmationView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textMsg", textMsg);
}

void ConfirmationView::Show(const std::string& msg, Action yes, Action no) {
    if (textMsg) textMsg->text = msg;
    actionYes = std::move(yes);
    actionNo = std::move(no);
    BaseView::Show();
    // Escape (or a controller's B) answers no, before the screen under the question closes.
    BackButtonStack::Push(this, [this] { OnNoClick(); });
}

void ConfirmationView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void ConfirmationView::OnDisable() {
    BackButtonStack::Remove(this);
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
