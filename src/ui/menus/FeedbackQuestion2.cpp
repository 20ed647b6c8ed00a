/*
 * Calls SetQ2 before the base Show, which copies the title out of the record.
 */
#include "ui/menus/FeedbackQuestion2.h"

void FeedbackQuestion2::Show() {
    if (Feedback* record = CurrentFeedback()) record->SetQ2();
    FeedbackTextQuestion::Show();
}
