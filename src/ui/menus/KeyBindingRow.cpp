/*
 * Shows one action's caption and key, and compares revision numbers each frame so that the key
 * text is rewritten only after the options change.
 */
#include "ui/menus/KeyBindingRow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/DesktopOptions.h"
#include "services/KeyBindingRules.h"
#include "ui/menus/OptionsView.h"
#include "ui/views/GlobalUIManager.h"

void KeyBindingRow::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("action", action);
    v("textCaption", textCaption);
    v("textKey", textKey);
}

void KeyBindingRow::OnEnable() {
    const auto* a = KeyBindingRules::Find(action);
    if (!a) platform::Log::Error("KeyBindingRow : no action named '", action, "'");
    if (a && textCaption) textCaption->text = a->caption;
    Refresh();
}

void KeyBindingRow::Update() {
    if (seenRevision_ != DesktopOptions::revision) Refresh();
}

void KeyBindingRow::OnKeyButtonClick() {
    if (auto* view = GlobalUIManager::Find<OptionsView>()) view->ListenForKey(this);
}

void KeyBindingRow::ShowWaiting() {
    // The prompt stays until Refresh runs, whether called directly or through a new revision.
    if (textKey) textKey->text = "Press a key";
}

void KeyBindingRow::Refresh() {
    // Noted even when the action is unknown, so such a row does not search again every frame.
    seenRevision_ = DesktopOptions::revision;
    const auto* a = KeyBindingRules::Find(action);
    // The action holds a pointer to a member of keys, so one line serves whichever binding it
    // names.
    if (a && textKey) textKey->text = DesktopOptions::Current().keys.*(a->key);
}
