/*
 * Registers the settings and options components, then the button handlers that can be reached by
 * class and name. RegisterSettingsTypes does it all in one pass and keeps no state of its own.
 */
#include "ui/menus/SettingsTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/menus/KeyBindingRow.h"
#include "ui/menus/OptionRow.h"
#include "ui/menus/OptionsView.h"
#include "ui/menus/SettingsView.h"

void RegisterSettingsTypes() {
    using platform::ActionRegistry;
    using platform::TypeRegistry;
    TypeRegistry::Register<SettingsView>();
    TypeRegistry::Register<OptionsView>();
    TypeRegistry::Register<OptionRow>();
    TypeRegistry::Register<KeyBindingRow>();
    // Only handlers without parameters are listed. The music, sound and joystick buttons need a
    // bool, so SettingsView::Awake wires them in code, and OptionsView::Awake does the same for
    // its tabs.
    ActionRegistry::Register<SettingsView>("OnStaticJoystickEditClick",
                                           &SettingsView::OnStaticJoystickEditClick);
    ActionRegistry::Register<SettingsView>("OnOptionsButtonClick", &SettingsView::OnOptionsButtonClick);
    ActionRegistry::Register<SettingsView>("OnClose", &SettingsView::OnClose);
    ActionRegistry::Register<SettingsView>("ClearData", &SettingsView::ClearData);
    ActionRegistry::Register<OptionsView>("OnResetKeysButtonClick", &OptionsView::OnResetKeysButtonClick);
    ActionRegistry::Register<OptionsView>("OnCloseButtonClick", &OptionsView::OnCloseButtonClick);
    ActionRegistry::Register<OptionRow>("OnLessButtonClick", &OptionRow::OnLessButtonClick);
    ActionRegistry::Register<OptionRow>("OnMoreButtonClick", &OptionRow::OnMoreButtonClick);
    ActionRegistry::Register<KeyBindingRow>("OnKeyButtonClick", &KeyBindingRow::OnKeyButtonClick);
}
