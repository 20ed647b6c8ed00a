/*
 * Gives the zone blocks their details on each showing, then opens scrolled to the player's zone
 * with the current level's button selected. The blocks are filled first because the search for the
 * current button reads the flags of the buttons inside them. Closing the view brings the main menu
 * back.
 */
#include "ui/menus/LevelSelectionView.h"

#include <algorithm>

#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/MainView.h"
#include "ui/menus/ZoneItem.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/UIManager.h"

void LevelSelectionView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("listZoneItems", listZoneItems);
    v("zoneSprites", zoneSprites);
    v("tutorials", tutorials);
    v("scrollRect", scrollRect);
}

void LevelSelectionView::FillZoneBlocks() {
    // Blocks and pictures are matched by index; with three blocks and two pictures the third block
    // gets an empty name.
    for (std::size_t i = 0; i < listZoneItems.size(); ++i)
        if (listZoneItems[i])
            listZoneItems[i]->SetDetails(static_cast<int>(i), i < zoneSprites.size() ? zoneSprites[i] : "");
}

LevelItem* LevelSelectionView::CurrentLevelItem() const {
    for (const auto& zone : listZoneItems) {
        if (!zone) continue;
        for (const auto& level : zone->listLevelItem)
            if (level && !level->isLevelCleared && !level->isLevelLocked) return level.get();
    }
    return nullptr;
}

void LevelSelectionView::Show() {
    FillZoneBlocks();
    BaseView::Show();
    // The handler captures this view, so both Hide and OnDisable take it off the stack again.
    BackButtonStack::Push(this, [this] { OnBackButtonClick(); });
    ScrollToCurrentZone();
    if (auto* events = platform::EventSystem::Current()) {
        LevelItem* current = CurrentLevelItem();
        events->SetSelectedGameObject(current ? current->gameObject() : nullptr);
    }
    // The main menu's tutorial led here: it lets go of the manager so this screen's own can start.
    if (TutorialManager::instance) TutorialManager::instance->currentTutorial = nullptr;
    TutorialManager::Start(tutorials);
}

// Puts the top of the player's zone block at the top of the list (as far as the list goes).
void LevelSelectionView::ScrollToCurrentZone() {
    if (!scrollRect || !scrollRect->content || !DataManager::_instance) return;
    const int pz = DataManager::_instance->playerData.zone;
    if (pz < 0 || pz >= static_cast<int>(listZoneItems.size()) || !listZoneItems[pz]) return;
    auto* view = scrollRect->viewport ? scrollRect->viewport.get()
                                      : platform::RectTransform::Of(scrollRect->gameObject());
    auto* block = platform::RectTransform::Of(listZoneItems[pz]->gameObject());
    if (!view || !block) return;
    const float range = scrollRect->content->rect().height() - view->rect().height();
    scrollRect->StopMovement();
    // The content fits in the viewport, so it stays at the top (1), and the division below never
    // sees a zero range.
    if (range <= 0) return scrollRect->SetNormalizedPosition({0, 1});
    // The position runs from 1 at the top to 0 at the bottom. A block at y -600 with a range of
    // 1200 gives 1 - 0.5 = 0.5; one at -1500 is clamped to 0, the end of the list.
    const float blockTop = -block->anchoredPosition.y;
    scrollRect->SetNormalizedPosition({0, 1 - std::clamp(blockTop / range, 0.0f, 1.0f)});
}

void LevelSelectionView::Hide() {
    BackButtonStack::Remove(this);
    if (auto* main = UIManager::Find<MainView>()) main->Show();
    BaseView::Hide();
}

void LevelSelectionView::OnBackButtonClick() {
    Hide();
}

void LevelSelectionView::OnDisable() {
    BackButtonStack::Remove(this);
}
