/*
 * Holds the stateless helpers that shop rows use for buying, messages, number labels and layout. A
 * purchase asks CanPay first, then goes on to PayForUnlock or PayForMore, or to RefuseForCoins.
 * Both payment methods change the coins, raise their event, save and report, in that order.
 * CountLabel is a routine that the caller starts and may stop, and PlaceRow and FitContent share
 * one spacing formula.
 */
#include "ui/menus/ShopRowFlow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/ShopView.h"
#include "ui/views/GlobalUIManager.h"

std::string ShopRowFlow::LockText(int playerZone, int unlockZone, int unlockLevel) {
    if (playerZone < unlockZone) {
        std::string text = "Unlock in Zone ";
        // Zones are stored from 0 but shown from 1, so unlockZone 2 reads "Zone 3". The level is
        // shown as stored.
        text += std::to_string(unlockZone + 1);
        return text;
    }
    std::string text = "Unlock after Level ";
    text += std::to_string(unlockLevel);
    return text;
}

bool ShopRowFlow::CanPay(int price) {
    // A price equal to the coins held can be paid. Without a DataManager nothing can be bought.
    return DataManager::_instance && DataManager::_instance->playerData.coin >= price;
}

void ShopRowFlow::RefuseForCoins() {
    ShowMessage(Constants::MSG_NOT_ENOUGH_COIN, kMessageTime);
    if (auto* shop = GlobalUIManager::Find<ShopView>()) shop->OnTabButtonClick(ShopView::kCoinPackTab);
}

void ShopRowFlow::PayForUnlock(int price, const std::string& itemName) {
    // Needs a live DataManager, which a true result from CanPay has already established. The price
    // is passed as a negative change.
    DataManager::_instance->AddCoins(-price, true);
    // ShopView listens to this event while enabled and works out its notification dots again, so
    // the item's record must be up to date before this call.
    EventManager::RaiseOnWeaponUnlock();
    DataManager::_instance->SavePlayerData();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->WeaponUnlock(itemName);
}

void ShopRowFlow::PayForMore(int price, const std::string& itemName) {
    DataManager::_instance->AddCoins(-price, true);
    EventManager::RaiseOnWeaponAmmoBuy();
    DataManager::_instance->SavePlayerData();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->WeaponAmmoBought(itemName);
}

void ShopRowFlow::ShowMessage(const std::string& text, float seconds) {
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>()) popup->ShowView(text, seconds);
}

std::string ShopRowFlow::TwoDigits(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

platform::Routine ShopRowFlow::CountLabel(platform::Ref<platform::Text> text, int from, int to,
                                          bool isTwoDigits) {
    float i = 0;
    // The step is added after the test and the blend is capped at 1, so the last pass writes
    // exactly `to`. Counting from 10 to 30 shows 20 halfway.
    while (i <= 1) {
        i += platform::Time::unscaledDeltaTime / kCountTime;
        const float value = static_cast<float>(from) + static_cast<float>(to - from) * std::min(i, 1.0f);
        // The label is tested on every pass because it may go away while the routine waits between
        // frames.
        if (!text) co_return;
        text->text = isTwoDigits ? TwoDigits(static_cast<int>(std::lround(value)))
                                 : std::to_string(static_cast<int>(value));
        co_await platform::NextFrame{};
    }
}

void ShopRowFlow::SetActive(const platform::Ref<platform::GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void ShopRowFlow::SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void ShopRowFlow::PlaceRow(platform::GameObject* row, int index, float rowHeight, float rowSpacing) {
    auto* r = platform::RectTransform::Of(row);
    if (!r) return;
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    // One gap comes before the first row and one between rows. With height 120 and spacing 12, row
    // 0 sits at -12, row 1 at -144 and row 2 at -276.
    r->anchoredPosition = {0, -(rowSpacing + static_cast<float>(index) * (rowHeight + rowSpacing))};
    r->sizeDelta = {r->sizeDelta.x, rowHeight};
}

void ShopRowFlow::FitContent(platform::RectTransform* parent, int count, float rowHeight, float rowSpacing) {
    if (!parent) return;
    // The extra spacing at the end leaves a gap below the last row: 3 rows of 120 with spacing 12
    // need 3 * 132 + 12 = 408. An empty list keeps one spacing.
    parent->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                      static_cast<float>(count) * (rowHeight + rowSpacing) + rowSpacing);
}
