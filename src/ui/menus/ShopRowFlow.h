#pragma once
// Steps the shop's weapon and extra-item rows share: the lock text, paying, refusing for want of
// coins, the counting label, and laying the rows out under their list.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class ShopRowFlow {
public:
    ShopRowFlow() = delete;

    static constexpr float kCountTime = 0.35f;
    static constexpr float kMessageTime = 1.5f;

    // "Unlock in Zone 3" while the player's zone is before the item's, else "Unlock after Level 5".
    static std::string LockText(int playerZone, int unlockZone, int unlockLevel);
    // The player's coins cover `price`.
    static bool CanPay(int price);
    // Not enough coins: says so and turns the shop to its coin packs.
    static void RefuseForCoins();
    static void ShowMessage(const std::string& text, float seconds);
    // The end of a purchase whose record changes are made: the price is taken (the top bar hears
    // it), the shop's listeners are told, the record saved and the purchase reported. The caller
    // holds the purchase's transaction.
    static void PayForUnlock(int price, const std::string& itemName);
    static void PayForMore(int price, const std::string& itemName);
    // At least two digits: 7 shows as "07".
    static std::string TwoDigits(int value);
    // Counts `text` from `from` to `to` over kCountTime of real time (the shop also opens over a
    // paused game); two digits, rounded, or the plain integer part.
    static platform::Routine CountLabel(platform::Ref<platform::Text> text, int from, int to,
                                        bool isTwoDigits);
    static void SetActive(const platform::Ref<platform::GameObject>& object, bool isActive);
    static void SetText(const platform::Ref<platform::Text>& text, const std::string& value);
    // Row `index` of a list hangs from the top of its parent, one under the other; the parent
    // grows to hold `count` rows.
    static void PlaceRow(platform::GameObject* row, int index, float rowHeight, float rowSpacing);
    static void FitContent(platform::RectTransform* parent, int count, float rowHeight, float rowSpacing);
};
