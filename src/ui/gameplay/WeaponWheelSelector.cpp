/*
 * Turns pointer positions on a ring into a choice of wheel item. Pointer down, drag and up all go
 * through Handle, which maps the screen position into the disc's local space and passes it to
 * PointAt. That finds the sector with ItemIndexAt, moves the selection and, on release, changes
 * the gun and hides the wheel. Init supplies the view and the starting selection.
 */
#include "ui/gameplay/WeaponWheelSelector.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "ui/gameplay/WeaponWheelItemView.h"
#include "ui/gameplay/WeaponWheelView.h"

void WeaponWheelSelector::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("wheel", wheel);
    v("centreRadius", centreRadius);
}

void WeaponWheelSelector::Init(WeaponWheelView* view) {
    wheel = view;
    pointerItem = nullptr;
    selectedItem = nullptr;
    Player* player = Player::Active();
    const int index = player ? player->currentGunIndex : 0;
    if (view && index >= 0 && index < static_cast<int>(view->items.size())) {
        selectedItem = view->items[static_cast<std::size_t>(index)];
        if (selectedItem) selectedItem->SelectMe();
    }
}

int WeaponWheelSelector::ItemIndexAt(platform::Vector2 point, int itemCount) {
    if (itemCount <= 0) return -1;
    const float atan = glm::degrees(std::atan2(point.y, point.x));
    // Turns the counter-clockwise angle from the positive x axis into a clockwise one from
    // straight up: for (1, 0) atan is 0, and 450 mod 360 gives 90.
    const float angle = std::fmod(360.0f - std::fmod(atan + 360.0f, 360.0f) + 90.0f, 360.0f);
    const float sector = 360.0f / static_cast<float>(itemCount);
    // Adding half a sector centres each sector on its item: with 8 items, 90 gives 112.5 / 45 =
    // 2.5, so index 2, while 350 wraps to 12.5 and gives index 0.
    const int index = static_cast<int>(std::floor(std::fmod(angle + sector / 2, 360.0f) / sector));
    return std::min(index, itemCount - 1);
}

bool WeaponWheelSelector::PointAt(platform::Vector2 local, bool isRelease) {
    localPoint = local;
    pointerItem = nullptr;
    const float distance = glm::length(local);
    platform::RectTransform* disc = platform::RectTransform::Of(gameObject());
    const bool onDisc =
        (!disc || disc->rect().Contains(local)) && distance < kDiscRadius && distance >= centreRadius;
    if (onDisc && wheel) {
        const int index = ItemIndexAt(local, static_cast<int>(wheel->items.size()));
        if (index >= 0) pointerItem = wheel->items[static_cast<std::size_t>(index)];
    }
    if (pointerItem && pointerItem->state == WeaponWheelItemState::Unlocked) {
        if (selectedItem) selectedItem->UnselectMe();
        pointerItem->SelectMe();
        selectedItem = pointerItem;
    }
    // An unlocked item was selected just above, so releasing on it passes. Releasing on an
    // unselected item, the hub or outside the disc leaves the wheel open.
    if (!isRelease || !pointerItem || pointerItem != selectedItem) return false;
    if (Player* player = Player::Active())
        player->ChangeGunTo(static_cast<int>(selectedItem->weaponType), true);
    if (wheel) wheel->Hide();
    return true;
}

void WeaponWheelSelector::Handle(platform::PointerEventData& e, bool isRelease) {
    platform::RectTransform* disc = platform::RectTransform::Of(gameObject());
    const auto local = disc ? disc->ScreenToLocal(e.position) : std::nullopt;
    // Without a local point nothing counts as pointed at, but selectedItem keeps its last value.
    if (!local) {
        pointerItem = nullptr;
        return;
    }
    PointAt(*local, isRelease);
}

void WeaponWheelSelector::OnPointerDown(platform::PointerEventData& e) {
    Handle(e, false);
}
void WeaponWheelSelector::OnDrag(platform::PointerEventData& e) {
    Handle(e, false);
}
void WeaponWheelSelector::OnPointerUp(platform::PointerEventData& e) {
    Handle(e, true);
}
void WeaponWheelSelector::OnInitializePotentialDrag(platform::PointerEventData& e) {
    e.useDragThreshold = false;
}
