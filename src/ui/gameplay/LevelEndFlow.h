#pragma once
// Steps shared by the level-complete and game-over views: labels that count up, the shop dot,
// the level label and the way into the next level.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class BaseView;

class LevelEndFlow {
public:
    LevelEndFlow() = delete;

    static constexpr float kCountTime = 0.65f;

    // Waits, then counts the label from the number it shows to `targetValue` over `time`; at the
    // end the top bar may count its coins up to the player's total.
    static platform::Routine AnimateTextCount(float time, platform::Ref<platform::Text> text, int targetValue,
                                              float waitTime, bool canShowTopbarCoin);
    // "Zone name : 3/20", counted against the zone's configured levels.
    static std::string LevelLabel(int zone, int level);
    // Something in the shop to unlock, or ammunition and items running out.
    static bool IsShopNotification();
    static void ShowMessage(const std::string& text, float seconds);
    static void ShowTopbar(bool refreshCoins);
    static void HideTopbar();
    static bool HasEnergy();
    static void ShowNoEnergyView();
    // Hides the view and loads the next level one second after the energy-loss animation starts.
    static platform::Routine WaitAndStartGame(platform::Ref<BaseView> view, float time);
    static void LoadMainScene();
    // The double-coin offer or, once taken, the claimed plate in its place, so the panel keeps no hole.
    static void ShowDoubleCoinClaimed(platform::GameObject* button, platform::GameObject* claimed,
                                      bool isClaimed);
    // The integer a label shows; 0 when it shows none.
    static int LabelValue(const platform::Text* text);
};
