/*
 * Runs the shop panel: it opens on a tab, switches between tabs and keeps the notification dots
 * current. Show and ShowView lead to ShowTab, and a tab button goes through OnTabButtonClick; both
 * paths record the tab in previousTabIndex, which later calls use to know what to hide. While
 * enabled, the view also listens for unlocks and ammunition purchases, so the dots follow each
 * one. Tab views and tab buttons are parallel lists matched by index.
 */
#include "ui/menus/ShopView.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "tutorial/TutorialManager.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/UIAnimation.h"

void ShopView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("listTabViews", listTabViews);
    v("listButtonTab", listButtonTab);
    v("listTutorial", listTutorial);
    v("listNotificationObjects", listNotificationObjects);
    v("previousTabIndex", previousTabIndex);
}

void ShopView::OnEnable() {
    EventManager::onWeaponUnlock.Add(this, &ShopView::CheckForNotification);
    EventManager::onWeaponAmmoBuy.Add(this, &ShopView::CheckForNotification);
}

void ShopView::OnDisable() {
    // Also done in Hide; repeating it here covers a shop that is disabled without being hidden,
    // whose back-button callback would otherwise still hold `this`.
    BackButtonStack::Remove(this);
    EventManager::onWeaponUnlock.Remove(this, &ShopView::CheckForNotification);
    EventManager::onWeaponAmmoBuy.Remove(this, &ShopView::CheckForNotification);
}

void ShopView::Show() {
    ShowView(kCoinPackTab);
}

void ShopView::ShowView(int tabIndex) {
    // The dots are worked out on opening too, because the purchase events reach the shop only
    // while it is enabled.
    CheckForNotification();
    BaseView::Show();
    BackButtonStack::Push(this, [this] { Hide(); });
    // Opened again while open (the top bar's button): one tab stays shown.
    if (tabIndex != previousTabIndex && IsTabShown(previousTabIndex)) HideTab(previousTabIndex);
    ShowTab(tabIndex);
    previousTabIndex = tabIndex;
    FocusTabButton(tabIndex);
    // The routine is started only on an active, enabled component, as the panel may still sit
    // under an inactive parent after Show.
    if (isActiveAndEnabled()) StartRoutine(StartTutorialsAtEndOfFrame());
}

platform::Routine ShopView::StartTutorialsAtEndOfFrame() {
    // Once the tab's rows are laid out, so a ring can find the row it points at.
    co_await platform::EndOfFrame{};
    TutorialManager::Start(listTutorial);
}

void ShopView::OnTabButtonClick(int index) {
    // Pressing the button of the current tab does nothing, so its view and button animation do not
    // restart.
    if (index == previousTabIndex) return;
    HideTab(previousTabIndex);
    ShowTab(index);
    previousTabIndex = index;
}

// A keyboard or a controller starts on the tab shown (its highlight is a child of the button).
void ShopView::FocusTabButton(int index) {
    auto* events = platform::EventSystem::Current();
    // Leaves the current selection alone when there is no event system or no button entry for this
    // tab.
    if (!events || index < 0 || index >= static_cast<int>(listButtonTab.size()) || !listButtonTab[index])
        return;
    platform::Transform* button = listButtonTab[index]->transform()->parent();
    events->SetSelectedGameObject(button ? button->gameObject() : nullptr);
}

void ShopView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
    // Hides every tab, not just the current one, so none is left active for the next opening.
    // previousTabIndex keeps its value; ShowView copes with that by asking IsTabShown first.
    for (auto& tab : listTabViews)
        if (tab) tab->Hide();
    for (auto& button : listButtonTab)
        if (button) button->SetAnimationOutData();
}

void ShopView::CheckForNotification() {
    if (!DataManager::_instance) return;
    const DataManager& data = *DataManager::_instance;
    // A list shorter than the tabs, or an empty entry, simply means that tab has no dot.
    auto setDot = [this](size_t i, bool on) {
        if (i < listNotificationObjects.size() && listNotificationObjects[i])
            listNotificationObjects[i]->SetActive(on);
    };
    // A dot lights when something in the tab can be unlocked or its ammunition is low. The
    // argument selects the group: true for the guns tab, false for the extra items.
    setDot(kWeaponsTab, data.IsAnyWeaponAvailable(true) || data.IsAnyWeaponAmmoLow(true));
    setDot(kExtraWeaponsTab, data.IsAnyWeaponAvailable(false) || data.IsAnyWeaponAmmoLow(false));
}

// The range is checked because previousTabIndex is also a visited field and may hold a value that
// does not fit the list.
bool ShopView::IsTabShown(int index) const {
    return index >= 0 && index < static_cast<int>(listTabViews.size()) && listTabViews[index] &&
           listTabViews[index]->IsActive();
}

void ShopView::ShowTab(int index) {
    if (index < 0 || index >= static_cast<int>(listTabViews.size())) return;
    if (listTabViews[index]) listTabViews[index]->Show();
    // The button list may be shorter than the tab list, so it gets its own bounds check; the tab
    // then shows without a button animation.
    if (index < static_cast<int>(listButtonTab.size()) && listButtonTab[index])
        listButtonTab[index]->PlayInAnimation();
}

void ShopView::HideTab(int index) {
    if (index < 0 || index >= static_cast<int>(listTabViews.size())) return;
    if (listTabViews[index]) listTabViews[index]->Hide();
    if (index < static_cast<int>(listButtonTab.size()) && listButtonTab[index])
        listButtonTab[index]->PlayOutAnimation();
}
