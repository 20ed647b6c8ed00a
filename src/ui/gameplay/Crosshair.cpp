/*
 * Chooses between the reticle and the system cursor in each LateUpdate, and moves the reticle to
 * the mouse while it shows. ShowReticle is the one place that switches both, which keeps them from
 * showing together.
 */
#include "ui/gameplay/Crosshair.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/InputManager.h"

namespace {
constexpr int kMousePointer = -1;

bool MouseSeen() {
    const auto& pointers = platform::Input::pointers();
    return std::any_of(pointers.begin(), pointers.end(),
                       [](const platform::Pointer& p) { return p.id == kMousePointer; });
}
}  // namespace

void Crosshair::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("reticle", reticle);
}

bool Crosshair::MouseOverBattlefield() {
    if (!InputManager::IsPcScheme() || platform::Time::timeScale == 0) return false;
    if (!MouseSeen() || platform::Input::touchCount() > 0) return false;
    // Without an event system there are no widgets to be over, so the mouse counts as aiming.
    platform::EventSystem* events = platform::EventSystem::Current();
    return !(events && events->IsPointerOverGameObject(kMousePointer));
}

void Crosshair::LateUpdate() {
    const bool visible = MouseOverBattlefield();
    ShowReticle(visible);
    if (!visible) return;
    auto* area = GetComponent<platform::RectTransform>();
    if (!area) return;
    if (auto local = area->ScreenToLocal(platform::Input::mousePosition())) reticle->PlacePivotAt(*local);
}

void Crosshair::OnDisable() {
    // LateUpdate stops with the component, so the cursor must be given back here.
    ShowReticle(false);
}

void Crosshair::ShowReticle(bool visible) {
    if (reticle) reticle->gameObject()->SetActive(visible);
    // With no reticle assigned the system cursor stays on, even while aiming.
    platform::Input::SetCursorVisible(!visible || !reticle);
}
