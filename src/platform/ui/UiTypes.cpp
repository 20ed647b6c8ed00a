/*
 * Registers the UI component classes with the type registry in one function, and includes each
 * component's full header because Register is instantiated with the concrete class.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/MinimapImage.h"
#include "platform/ui/MinimapMarkers.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

// A new UI component needs its header included above and its own line here to be registered by
// this call. Nothing here runs by itself, so call it before loading a template or scene that names
// one of these components.
void RegisterUiTypes() {
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<RectMask>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<RawImage>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Toggle>();
    TypeRegistry::Register<ToggleGroup>();
    TypeRegistry::Register<InputField>();
    TypeRegistry::Register<Dropdown>();
    TypeRegistry::Register<ScrollRect>();
    TypeRegistry::Register<Joystick>();
    TypeRegistry::Register<MinimapImage>();
    TypeRegistry::Register<MinimapMarkers>();
}

}  // namespace platform
