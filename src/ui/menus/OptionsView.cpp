/*
 * Runs the paged options screen and the prompt that rebinds a key. Clicking a tab calls ShowPage,
 * which opens one page and lights its highlight. ListenForKey marks a row as waiting, Update polls
 * the keyboard from the next frame on, and TakeKey passes the pressed key to DesktopOptions and
 * reports the outcome in the status line. The listening_ reference is the whole state of the
 * prompt, and changing page, hiding the screen or resetting the keys clears it through
 * StopListening.
 */
#include "ui/menus/OptionsView.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/DesktopOptions.h"
#include "services/KeyBindingRules.h"
#include "ui/menus/KeyBindingRow.h"
#include "ui/views/BackButtonStack.h"

namespace {

// Falls back to the raw action name when the rules do not know it.
std::string CaptionOf(const std::string& action) {
    const auto* a = KeyBindingRules::Find(action);
    return a ? a->caption : action;
}

// The other action is read only for a conflict; the remaining results ignore it.
std::string Refusal(KeyBindingRules::Result result, const std::string& key, const std::string& other) {
    std::string text = key;
    switch (result) {
        case KeyBindingRules::Result::Conflict:
            text += " is already on ";
            text += CaptionOf(other);
            text += ": choose another key or change that one first";
            break;
        case KeyBindingRules::Result::Reserved:
            text += " is kept for the menus";
            break;
        default:
            text += " cannot be used";
            break;
    }
    return text;
}

}  // namespace

void OptionsView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("pages", pages);
    v("tabHighlights", tabHighlights);
    v("textStatus", textStatus);
}

// The click handler goes on the button that is the highlight's parent. The index is captured by
// value, so each tab keeps its own page number; a missing highlight or button is passed over.
void OptionsView::Awake() {
    for (std::size_t i = 0; i < tabHighlights.size(); ++i) {
        const auto& lit = tabHighlights[i];
        platform::Transform* tab = lit ? lit->transform()->parent() : nullptr;
        auto* button = tab ? tab->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (button) button->onClick.AddListener([this, i] { ShowPage(static_cast<int>(i)); });
    }
}

void OptionsView::Show() {
    StopListening();
    SetStatus("");
    ShowPage(0);
    BaseView::Show();
    // Escape gives up a key prompt first; pressed again it closes the screen.
    BackButtonStack::Push(this, [this] {
        if (listening_) {
            StopListening();
            SetStatus("");
        } else {
            OnCloseButtonClick();
        }
    });
}

void OptionsView::Hide() {
    StopListening();
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void OptionsView::ShowPage(int index) {
    if (pages.empty()) return;
    // A waiting row would be hidden with its page, so its prompt is given up before the switch.
    StopListening();
    // An index out of range opens the nearest page: with 4 pages, 9 opens page 3 and -1 opens page
    // 0.
    page_ = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool open = static_cast<int>(i) == page_;
        if (pages[i]) pages[i]->SetActive(open);
        if (i < tabHighlights.size() && tabHighlights[i]) tabHighlights[i]->SetActive(open);
    }
    if (auto* events = platform::EventSystem::Current();
        events && page_ < static_cast<int>(tabHighlights.size()))
        if (const auto& lit = tabHighlights[page_])
            events->SetSelectedGameObject(lit->transform()->parent()->gameObject());
}

void OptionsView::ListenForKey(KeyBindingRow* row) {
    // Ends the prompt of any earlier row first, so at most one row is waiting.
    StopListening();
    listening_ = platform::Ref<KeyBindingRow>(row);
    listenFrame_ = platform::Time::frameCount;
    row->ShowWaiting();
    SetStatus("Press the new key (Escape keeps the old one)");
}

void OptionsView::Update() {
    if (!listening_) return;
    // The press that opened the prompt (Enter on a controller or keyboard) is not the answer.
    if (platform::Time::frameCount == listenFrame_) return;
    const auto key = platform::Keyboard::AnyKeyDown();
    if (!key) return;
    const std::string name = platform::Keyboard::NameOf(*key);
    if (name == "Escape") return;  // the way back: handled by the back-button stack
    TakeKey(name);
}

void OptionsView::TakeKey(const std::string& keyName) {
    if (!listening_ || !DesktopOptions::Instance) return;
    // Taken before StopListening empties listening_, because the row's action is still needed for
    // the status text.
    KeyBindingRow* row = listening_.get();
    std::string other;
    const auto result = DesktopOptions::Instance->BindKey(row->action, keyName, &other);
    // Comes after BindKey, so the row is refreshed once the attempt to bind is over.
    StopListening();
    if (result == KeyBindingRules::Result::Bound || result == KeyBindingRules::Result::Unchanged) {
        std::string text = CaptionOf(row->action);
        text += ": ";
        text += KeyBindingRules::Canonical(keyName);
        SetStatus(text);
    } else {
        SetStatus(Refusal(result, keyName, other));
    }
}

void OptionsView::StopListening() {
    // The row drops its waiting display here; with no row listening the call does nothing harmful
    // and can be repeated.
    if (auto* row = listening_.get()) row->Refresh();
    listening_ = {};
}

void OptionsView::OnResetKeysButtonClick() {
    StopListening();
    if (DesktopOptions::Instance) DesktopOptions::Instance->ResetKeys();
    SetStatus("Every key is back on its default");
}

void OptionsView::OnCloseButtonClick() {
    Hide();
}

void OptionsView::SetStatus(const std::string& text) {
    if (textStatus) textStatus->text = text;
}
