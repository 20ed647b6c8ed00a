/*
 * Draws one level as cleared, current or locked, and starts it when pressed. SetDetails compares
 * the level's place with the player's progress and sets the two flags that OnLevelButtonClick
 * reads later. A press on the current level passes the lives check and the questions before the
 * start, then reaches StartLevel, whose routine plays the energy animation, takes a life and loads
 * the gameplay scene. The flag starting_ blocks a second start until the component is disabled.
 */
#include "ui/menus/LevelItem.h"

#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/NoEnergyView.h"
#include "ui/menus/NpcComfirmationView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/GlobalUIManager.h"

using platform::Log;

void LevelItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("clearedColor", clearedColor);
    v("currentColor", currentColor);
    v("lockedColor", lockedColor);
    v("imageBg", imageBg);
    v("imageLevel", imageLevel);
    v("textLevelNumber", textLevelNumber);
    v("textLevelStatus", textLevelStatus);
    v("objectCheckmark", objectCheckmark);
    v("objectLevelLock", objectLevelLock);
    v("imageGunUnlock", imageGunUnlock);
    v("objectSelected", objectSelected);
    v("isLevelCleared", isLevelCleared);
    v("isLevelLocked", isLevelLocked);
}

// The routine ends with the component; a later press may start again.
void LevelItem::OnDisable() {
    starting_ = false;
}

void LevelItem::Update() {
    if (!objectSelected) return;
    auto* events = platform::EventSystem::Current();
    const bool selected = events && events->currentSelectedGameObject() == gameObject();
    // The selection is polled each frame, but SetActive is called only when the state really
    // changes.
    if (objectSelected->activeSelf() != selected) objectSelected->SetActive(selected);
}

namespace {
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// For components, whose game object is switched. A Ref to a GameObject is passed with .get() so
// that it reaches the overload above instead of this one.
template <class T> void SetShown(const platform::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void LevelItem::SetDetails(int zoneIndex, int levelNumber, const std::string& levelSprite,
                           const std::string& gunLockSprite) {
    zoneIndex_ = zoneIndex;
    levelNumber_ = levelNumber;
    // Levels count from 0 in the data and from 1 on the screen: levelNumber 0 reads "Level 1".
    if (textLevelNumber) textLevelNumber->text = "Level " + std::to_string(levelNumber + 1);
    if (imageLevel && !levelSprite.empty()) {
        imageLevel->sprite = levelSprite;
        // A white tint shows the picture in its own colours. With no sprite name, the earlier
        // picture and tint both stay.
        imageLevel->color = {1, 1, 1, 1};
    }
    // Set even when the name is empty: ShowLocked then keeps the picture hidden, and the other two
    // states hide it in any case.
    if (imageGunUnlock) imageGunUnlock->sprite = gunLockSprite;

    // Without player data these zeros make level 0 of zone 0 the current one and lock the others.
    int pz = 0, pl = 0;
    if (DataManager::_instance) {
        pz = DataManager::_instance->playerData.zone;
        pl = DataManager::_instance->playerData.level;
    } else {
        Log::Error("LevelItem : no DataManager, the levels are shown from the first one");
    }
    // The zone is compared first, then the level. With the player at zone 1, level 3, zone 0 level
    // 9 and zone 1 level 2 are cleared, zone 1 level 3 is current, and zone 1 level 4 and zone 2
    // level 0 are locked.
    if (zoneIndex < pz || (zoneIndex == pz && levelNumber < pl))
        ShowCleared();
    else if (zoneIndex == pz && levelNumber == pl)
        ShowCurrent();
    else
        ShowLocked(!gunLockSprite.empty());
}

void LevelItem::ShowCleared() {
    if (imageBg) imageBg->color = clearedColor;
    SetShown(objectCheckmark.get(), true);
    SetShown(textLevelStatus, false);
    SetShown(objectLevelLock.get(), false);
    SetShown(imageGunUnlock, false);
    isLevelCleared = true;
    isLevelLocked = false;
}

void LevelItem::ShowCurrent() {
    if (imageBg) imageBg->color = currentColor;
    SetShown(textLevelStatus, true);
    if (textLevelStatus) textLevelStatus->text = "Continue";
    SetShown(objectCheckmark.get(), false);
    SetShown(objectLevelLock.get(), false);
    SetShown(imageGunUnlock, false);
    isLevelCleared = false;
    isLevelLocked = false;
}

void LevelItem::ShowLocked(bool hasGunPicture) {
    if (imageBg) imageBg->color = lockedColor;
    isLevelCleared = false;
    isLevelLocked = true;
    SetShown(textLevelStatus, false);
    SetShown(objectCheckmark.get(), false);
    SetShown(objectLevelLock.get(), true);
    SetShown(imageGunUnlock, hasGunPicture);
}

void LevelItem::ShowMessage(const char* message) {
    auto* popup = GlobalUIManager::Find<MessagePopupView>();
    if (popup)
        popup->ShowView(message, kMessageTime);
    else
        Log::Error("LevelItem : no MessagePopupView to say \"", message, "\"");
}

void LevelItem::OnLevelButtonClick() {
    if (isLevelCleared) return ShowMessage(kMsgAlreadyCompleted);
    if (isLevelLocked) return ShowMessage(kMsgCompletePrevious);
    if (starting_) return;
    // A missing LivesSystem counts as having no lives, so the level does not start without one.
    if (!LivesSystem::Instance || LivesSystem::Instance->GetCurrentLives() <= 0) {
        auto* noEnergy = GlobalUIManager::Find<NoEnergyView>();
        if (noEnergy)
            noEnergy->Show();
        else
            Log::Error("LevelItem : no NoEnergyView to show");
        return;
    }
    // Owned allies before a defence level ask first; then, in the first zone from its fourth level,
    // the weapon recommendation; going on from the last of them starts the level.
    NpcComfirmationView::ShowBeforeStart(false, [self = platform::Ref<LevelItem>(this)] {
        // The answer may come after this item is gone, so the Ref is tested before use.
        if (self) self->StartLevel();
    });
}

void LevelItem::StartLevel() {
    // The check in OnLevelButtonClick ran before the questions were answered; by now another start
    // may be under way or the item may be disabled.
    if (starting_ || !isActiveAndEnabled()) return;
    StartRoutine(StartLevelRoutine());
}

platform::Routine LevelItem::StartLevelRoutine() {
    starting_ = true;
    auto* topbar = GlobalUIManager::Find<TopbarView>();
    if (topbar) topbar->StartLossEnergyAnimation();
    // The wait follows a constant, not the end of the animation, so a change to the length of one
    // calls for a change to the other.
    co_await platform::WaitForSeconds{kEnergyAnimationTime};
    // The life is taken after the wait, so a routine cut short by disabling the item during the
    // animation costs nothing.
    if (LivesSystem::Instance) LivesSystem::Instance->RemoveLife();
    if (GameManager::_instance)
        GameManager::_instance->LoadGameplayScene();
    else
        Log::Error("LevelItem : no GameManager to load the level");
}
