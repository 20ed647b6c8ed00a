#pragma once
// The desktop options screen, opened from the settings: sound, display, game and key pages, each
// change applied and saved at once through DesktopOptions. On the key page a row's button waits
// for the next key; a key the rules refuse is named in the status line and the old one stays.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class KeyBindingRow;

class OptionsView : public BaseView {
    ZINTRA_COMPONENT(OptionsView)
public:
    std::vector<platform::Ref<platform::GameObject>> pages;
    // Lit on the open page's tab; each sits on its tab's button.
    std::vector<platform::Ref<platform::GameObject>> tabHighlights;
    platform::Ref<platform::Text> textStatus;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void Show() override;
    void Hide() override;

    void ShowPage(int index);
    int currentPage() const { return page_; }
    void ListenForKey(KeyBindingRow* row);
    bool listening() const { return static_cast<bool>(listening_); }
    // The key pressed for the row waiting (by SDL name): bound, or refused with the reason shown.
    void TakeKey(const std::string& keyName);
    void OnResetKeysButtonClick();
    void OnCloseButtonClick();

private:
    void StopListening();
    void SetStatus(const std::string& text);

    int page_ = 0;
    platform::Ref<KeyBindingRow> listening_;
    std::int64_t listenFrame_ = -1;
};
