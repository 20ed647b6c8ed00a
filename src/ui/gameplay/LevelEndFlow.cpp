/*
 * Stateless steps that end-of-level views call to count labels, show messages, move the top bar
 * and start the next scene. Each helper looks its singleton or view up at the moment of the call,
 * and a lookup that finds nothing skips the step or gives a default. The two routines spread their
 * work over several frames, while the other helpers finish within the call.
 */
#include "ui/gameplay/LevelEndFlow.h"

#include <algorithm>
#include <cstdio>

#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/NoEnergyView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/GlobalUIManager.h"

namespace {
TopbarView* Topbar() {
    return GlobalUIManager::_instance ? GlobalUIManager::_instance->GetView<TopbarView>() : nullptr;
}
}  // namespace

void LevelEndFlow::ShowDoubleCoinClaimed(platform::GameObject* button, platform::GameObject* claimed,
                                         bool isClaimed) {
    if (button) button->SetActive(!isClaimed);
    if (claimed) claimed->SetActive(isClaimed);
}

// Reads the leading integer only: "120 coins" gives 120, while "x5", an empty label or a null
// pointer gives 0.
int LevelEndFlow::LabelValue(const platform::Text* text) {
    int n = 0;
    return text && std::sscanf(text->text.c_str(), "%d", &n) == 1 ? n : 0;
}

// The start value is read after the wait, so whatever the label shows by then is where the count
// begins. Going from 0 to 100 over 0.65 s, a frame of 0.13 s adds 0.2 to `i` and shows 20. A
// `time` of zero or less writes the target at once.
platform::Routine LevelEndFlow::AnimateTextCount(float time, platform::Ref<platform::Text> text,
                                                 int targetValue, float waitTime, bool canShowTopbarCoin) {
    if (waitTime > 0) co_await platform::WaitForSeconds{waitTime};
    const int start = LabelValue(text.get());
    float i = 0;
    while (text) {
        i += time > 0 ? platform::Time::deltaTime / time : 1;
        // A long last frame can push `i` past 1; the clamp keeps the label from running beyond the
        // target.
        const float t = std::min(i, 1.0f);
        text->text = std::to_string(static_cast<int>(start + (targetValue - start) * t));
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
    if (canShowTopbarCoin)
        if (TopbarView* topbar = Topbar()) topbar->PlayCoinFakeAnimation(0);
}

// `level` counts from zero, so level 2 of 20 reads "3/20". A zone outside the configured list
// leaves the name empty.
std::string LevelEndFlow::LevelLabel(int zone, int level) {
    std::string name;
    int levels = 0;
    if (DataManager::_instance && DataManager::_instance->levelData) {
        const LevelData& data = *DataManager::_instance->levelData;
        if (zone >= 0 && zone < static_cast<int>(data._zoneDataConfigs.size()))
            name = data._zoneDataConfigs[zone].zoneName;
        levels = data.LevelCount(zone);
    }
    return name + " : " + std::to_string(level + 1) + "/" + std::to_string(levels);
}

bool LevelEndFlow::IsShopNotification() {
    const DataManager* data = DataManager::_instance;
    if (!data) return false;
    return data->IsAnyWeaponAvailable(true) || data->IsAnyWeaponAvailable(false) ||
           data->IsAnyWeaponAmmoLow(true) || data->IsAnyWeaponAmmoLow(false);
}

void LevelEndFlow::ShowMessage(const std::string& text, float seconds) {
    if (!GlobalUIManager::_instance) return;
    if (auto* popup = GlobalUIManager::_instance->GetView<MessagePopupView>()) popup->ShowView(text, seconds);
}

void LevelEndFlow::ShowTopbar(bool refreshCoins) {
    TopbarView* topbar = Topbar();
    if (!topbar) return;
    if (refreshCoins)
        topbar->Show();
    else
        topbar->ShowView();
}

void LevelEndFlow::HideTopbar() {
    if (TopbarView* topbar = Topbar()) topbar->Hide();
}

// Without a lives system play is not limited, so the answer is true.
bool LevelEndFlow::HasEnergy() {
    return !LivesSystem::Instance || LivesSystem::Instance->GetCurrentLives() > 0;
}

void LevelEndFlow::ShowNoEnergyView() {
    if (!GlobalUIManager::_instance) return;
    if (auto* view = GlobalUIManager::_instance->GetView<NoEnergyView>()) view->Show();
}

// The life is taken only after the wait: if the routine is ended before that, no life is lost and
// no level loads.
platform::Routine LevelEndFlow::WaitAndStartGame(platform::Ref<BaseView> view, float time) {
    if (TopbarView* topbar = Topbar()) topbar->StartLossEnergyAnimation();
    co_await platform::WaitForSeconds{time};
    // The energy and the load come before the view goes: hiding it ends this routine.
    if (LivesSystem::Instance) LivesSystem::Instance->RemoveLife();
    if (GameManager::_instance) GameManager::_instance->LoadGameplayScene();
    if (view) view->Hide();
}

void LevelEndFlow::LoadMainScene() {
    if (GameManager::_instance) GameManager::_instance->LoadMainScene();
}
