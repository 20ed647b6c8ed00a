#pragma once
// One action on the options screen's key page: its key, and a button that asks for a new one.
// The options screen listens for the key and tells the row when it is done.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class KeyBindingRow : public platform::Component {
    ZINTRA_COMPONENT(KeyBindingRow)
public:
    std::string action;  // as in settings.json's "keys" section
    platform::Ref<platform::Text> textCaption;
    platform::Ref<platform::Text> textKey;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void OnKeyButtonClick();
    void ShowWaiting();
    void Refresh();

private:
    int seenRevision_ = -1;
};
