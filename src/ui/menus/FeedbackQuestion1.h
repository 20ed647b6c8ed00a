#pragma once
// The survey's question 1: was the game exciting or boring.
#include "ui/menus/FeedbackChoiceQuestion.h"

class FeedbackQuestion1 : public FeedbackChoiceQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion1)
public:
    FeedbackQuestion1()
        : FeedbackChoiceQuestion(&Feedback::q1, &Feedback::a1, Feedback::Constants::Exciting,
                                 Feedback::Constants::Boring) {}
};
