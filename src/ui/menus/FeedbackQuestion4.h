#pragma once
// The survey's question 4: how the game could be better, in words.
#include "ui/menus/FeedbackTextQuestion.h"

class FeedbackQuestion4 : public FeedbackTextQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion4)
public:
    FeedbackQuestion4() : FeedbackTextQuestion(&Feedback::q4, &Feedback::a4) {}
};
