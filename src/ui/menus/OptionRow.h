#pragma once
// One line of the options screen: its option's value, a fill for levels, and the less / more
// buttons (a switch flips with either). The option is named as in settings.json
// ("audio.masterVolume"); OptionSteps knows how it moves.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class OptionRow : public platform::Component {
    ZINTRA_COMPONENT(OptionRow)
public:
    std::string option;
    platform::Ref<platform::Text> textValue;
    platform::Ref<platform::Image> imageFill;  // levels only

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void OnLessButtonClick();
    void OnMoreButtonClick();
    void Refresh();

private:
    void Step(int direction);
    int seenRevision_ = -1;
};
