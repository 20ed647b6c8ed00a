#pragma once
// One panel of the survey. Subclasses know their widgets, when their answer is good enough and
// where it goes in the record; the title comes from the record's matching question.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/menus/Feedback.h"

class FeedbackView;

class FeedbackQuestion : public platform::Component {
    ZINTRA_COMPONENT(FeedbackQuestion)
public:
    platform::Ref<platform::Text> textTitle;
    platform::Ref<FeedbackView> view;

    virtual void Show();
    virtual void Hide();
    virtual bool IsAnswerValid();
    virtual void OnQuestionOver();
    // Empties the widgets, for a survey started afresh.
    virtual void ClearAnswer() {}

    void Fields(platform::FieldVisitor& v) override;

protected:
    // The record being filled (null with no survey view above the panel).
    Feedback* CurrentFeedback();
    // The question's title in the record; null when the panel has none.
    virtual const std::string* Question(Feedback&) { return nullptr; }
};
