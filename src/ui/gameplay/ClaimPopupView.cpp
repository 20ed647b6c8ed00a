/*
 * Fills a popup with text, a picture name and an action, then shows it at once or after a wait.
 * Both entry points call Fill first, so a delayed popup already holds its new content while it
 * waits. The stored action runs only from the shop button, after the popup has closed.
 */
#include "ui/gameplay/ClaimPopupView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/views/GlobalUIManager.h"

void ClaimPopupView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("messageImage", messageImage);
    v("textPopupTitle", textPopupTitle);
}

void ClaimPopupView::Fill(const std::string& msg, const std::string& icon, Action action) {
    if (textPopupTitle) textPopupTitle->text = msg;
    if (messageImage) {
        messageImage->SetSprite(nullptr);
        messageImage->sprite = icon;
    }
    OKAction = std::move(action);
}

void ClaimPopupView::ShowMessage(const std::string& msg, const std::string& icon, Action action) {
    Fill(msg, icon, std::move(action));
    Show();
}

void ClaimPopupView::ShowMessageWithDelay(const std::string& msg, const std::string& icon, float waitTime,
                                          Action action) {
    Fill(msg, icon, std::move(action));
    // A hidden view cannot run routines, so the wait runs on the always-active global manager.
    platform::Component* owner =
        isActiveAndEnabled() ? static_cast<platform::Component*>(this) : GlobalUIManager::_instance;
    if (!owner || !owner->isActiveAndEnabled()) {
        platform::Log::Warn("ClaimPopupView : nothing active to wait on, showing at once");
        Show();
        return;
    }
    // ShowAfter is static and takes a Ref because the routine may run on the manager and outlast
    // this view.
    owner->StartRoutine(ShowAfter(this, waitTime));
}

platform::Routine ClaimPopupView::ShowAfter(platform::Ref<ClaimPopupView> view, float waitTime) {
    co_await platform::WaitForSeconds{waitTime};
    if (view) view->Show();
}

void ClaimPopupView::OnMessageOkButton() {
    Hide();
}

void ClaimPopupView::OnGoToShopButtonClick() {
    Hide();
    // The copy keeps the running function alive if it fills this popup again and so replaces
    // OKAction. Hiding first means a popup reopened by the action stays open.
    const Action run = OKAction;
    if (run) run();
}
