#pragma once
#include <functional>
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/BaseView.h"

// Presents an item with its picture: OK closes, go-to-shop closes and then runs the action.
// The buttons call OnMessageOkButton / OnGoToShopButtonClick through their configured onClick.
class ClaimPopupView : public BaseView {
    ZINTRA_COMPONENT(ClaimPopupView)
public:
    using Action = std::function<void()>;

    platform::Ref<platform::Image> messageImage;
    platform::Ref<platform::Text> textPopupTitle;
    Action OKAction;

    void Fields(platform::FieldVisitor& v) override;

    // `icon` is an atlas sprite name.
    void ShowMessage(const std::string& msg, const std::string& icon, Action action);
    void ShowMessageWithDelay(const std::string& msg, const std::string& icon, float waitTime, Action action);
    void OnMessageOkButton();
    void OnGoToShopButtonClick();

private:
    void Fill(const std::string& msg, const std::string& icon, Action action);
    static platform::Routine ShowAfter(platform::Ref<ClaimPopupView> view, float waitTime);
};
