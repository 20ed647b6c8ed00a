#pragma once
#include <functional>
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

// A yes/no question. Each answer runs its callback (when there is one) and closes the view.
// The buttons call OnYesClick / OnNoClick through their configured onClick.
class ConfirmationView : public BaseView {
    ZINTRA_COMPONENT(ConfirmationView)
public:
    using Action = std::function<void()>;

    platform::Ref<platform::Text> textMsg;
    Action actionYes;
    Action actionNo;

    void Fields(platform::FieldVisitor& v) override;

    using BaseView::Show;
    void Show(const std::string& msg, Action yes, Action no);
    void OnYesClick();
    void OnNoClick();
    void Hide() override;
    void OnDisable() override;

private:
    void Answer(const Action& action);
};
