#pragma once
// The survey's question 5: the most frustrating thing, in words.
#include "ui/menus/FeedbackTextQuestion.h"

class FeedbackQuestion5 : public FeedbackTextQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion5)
public:
    FeedbackQuestion5() : FeedbackTextQuestion(&Feedback::q5, &Feedback::a5) {}
};
