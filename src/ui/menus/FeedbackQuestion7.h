#pragma once
// The survey's question 7: would the player recommend the game.
#include "ui/menus/FeedbackChoiceQuestion.h"

class FeedbackQuestion7 : public FeedbackChoiceQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion7)
public:
    FeedbackQuestion7()
        : FeedbackChoiceQuestion(&Feedback::q7, &Feedback::a7, Feedback::Constants::VeryLikely,
                                 Feedback::Constants::HighlyUnlikely) {}
};
