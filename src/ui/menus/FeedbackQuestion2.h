#pragma once
// The survey's question 2: what the player liked, asked in words that follow the first answer.
#include "ui/menus/FeedbackTextQuestion.h"

class FeedbackQuestion2 : public FeedbackTextQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion2)
public:
    FeedbackQuestion2() : FeedbackTextQuestion(&Feedback::q2, &Feedback::a2) {}
    void Show() override;
};
