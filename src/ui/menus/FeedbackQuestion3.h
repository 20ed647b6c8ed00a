#pragma once
// The survey's question 3: what the player did not like, in words.
#include "ui/menus/FeedbackTextQuestion.h"

class FeedbackQuestion3 : public FeedbackTextQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion3)
public:
    FeedbackQuestion3() : FeedbackTextQuestion(&Feedback::q3, &Feedback::a3) {}
};
