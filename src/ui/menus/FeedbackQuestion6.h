#pragma once
// The survey's question 6: other ideas for the game, in words.
#include "ui/menus/FeedbackTextQuestion.h"

class FeedbackQuestion6 : public FeedbackTextQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion6)
public:
    FeedbackQuestion6() : FeedbackTextQuestion(&Feedback::q6, &Feedback::a6) {}
};
