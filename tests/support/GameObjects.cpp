/*
 * Builds managers in code for tests that load no scene. Both functions keep the object inactive
 * while it is being filled and activate it last, so that it wakes with its parts in place.
 */
#include "support/GameObjects.h"

#include "core/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"

namespace zintra_test {

DataManager* MakeDataManager(platform::World& world, const std::string& gameData,
                             const std::string& levelData) {
    platform::GameObject* go = world.CreateGameObject("DataManager");
    // Added to an active object, the component would wake at once, before its tables are loaded.
    go->SetActive(false);
    auto* data = go->AddComponent<DataManager>();
    if (!gameData.empty()) data->gameData.Load(gameData);
    if (!levelData.empty()) data->levelData.Load(levelData);
    go->SetActive(true);
    return data;
}

MessagePopupView* MakeMessagePopup(platform::World& world, platform::Text** label) {
    platform::GameObject* global = world.CreateGameObject("GlobalUIManager");
    global->SetActive(false);
    platform::GameObject* root = world.CreateGameObject("MessagePopupView", global->transform());
    root->AddComponent<platform::RectTransform>();
    platform::GameObject* text = world.CreateGameObject("Label", root->transform());
    text->AddComponent<platform::RectTransform>()->sizeDelta = {900, 64};
    auto* popupText = text->AddComponent<platform::Text>();
    root->SetActive(false);
    auto* popup = root->AddComponent<MessagePopupView>();
    popup->textPopupDetail = popupText;
    // Called by hand, after the label is set, while the popup's own object is still inactive.
    popup->Init();
    // The view is listed before the manager's object becomes active, so the manager finds it on
    // waking.
    global->AddComponent<GlobalUIManager>()->views.push_back(popup);
    global->SetActive(true);
    if (label) *label = popupText;
    return popup;
}

}  // namespace zintra_test
