/*
 * Builds the zone list each time the view is shown and tears it down when the player goes back.
 * Init makes a render texture and a row for each preview clip, and the row's ZoneViewItem wires
 * the texture to its picture and preview player. Lock and progress come from the zone and level in
 * the player record. The view also registers a back action, which has to be removed before the
 * view goes away because it captures this.
 */
#include "ui/menus/ZoneSelectionView.h"

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/MainView.h"
#include "ui/menus/ZoneViewItem.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/UIManager.h"

void ZoneSelectionView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("zoneitemPrefeb", zoneitemPrefeb);
    v("contentParent", contentParent);
    v("listVideoClip", listVideoClip);
    v("textureWidth", textureWidth);
    v("textureHeight", textureHeight);
    v("rowHeight", rowHeight);
    v("rowSpacing", rowSpacing);
}

void ZoneSelectionView::Show() {
    BaseView::Show();
    Init();
    BackButtonStack::Push(this, [this] { OnBackButtonClick(); });
    // Moves the selection to the back button; without a child of that name the selection is
    // cleared.
    if (auto* events = platform::EventSystem::Current()) {
        platform::Transform* back = transform()->Find("BackButton");
        events->SetSelectedGameObject(back ? back->gameObject() : nullptr);
    }
}

// Starts by removing the old rows, so showing the view twice doesn't double the list. A row that
// can't be made is skipped, but its texture stays in listRenderTexture, so the indices of that
// list and of zoneItems need not match.
void ZoneSelectionView::Init() {
    DestroyRows();
    if (!zoneitemPrefeb || !contentParent) {
        platform::Log::Error("ZoneSelectionView : the row template or the content parent is missing");
        return;
    }
    const DataManager* data = DataManager::_instance;
    // Without player data the record counts as zone 0, which leaves just the first zone unlocked.
    const int pz = data ? data->playerData.zone : 0;
    for (std::size_t a = 0; a < listVideoClip.size(); ++a) {
        const int index = static_cast<int>(a);
        auto texture = std::make_shared<platform::RenderTexture>(textureWidth, textureHeight);
        listRenderTexture.push_back(texture);
        platform::GameObject* row = platform::Instantiate(zoneitemPrefeb, contentParent->transform());
        if (!row) continue;
        row->name = "ZoneViewItem_" + std::to_string(index + 1);
        PlaceRow(row, index);
        auto* item = row->GetComponent<ZoneViewItem>();
        if (!item) {
            platform::Log::Error("ZoneSelectionView : the row template has no ZoneViewItem");
            platform::Destroy(row);
            continue;
        }
        zoneItems.push_back(item);
        // The row wants a zone number from 1, while the clip list, PlaceRow and the level data
        // count from 0. With the record in zone 1, zones 0 and 1 are unlocked and zone 2 stays
        // locked.
        item->SetDetails(index + 1, listVideoClip[a], texture, pz >= index);
        if (data && data->levelData) {
            const int levels = data->levelData->LevelCount(index);
            item->SetProgress(ZoneViewItem::LevelsWon(index, levels, pz, data->playerData.level), levels);
        }
    }
    // The height allows one gap above each row and one below the last: five rows at the default
    // sizes need 5 * (176 + 16) + 16 = 976. Skipped rows are counted too, since later rows keep
    // their places.
    const float count = static_cast<float>(listVideoClip.size());
    contentParent->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                             count * (rowHeight + rowSpacing) + rowSpacing);
}

// Rows hang from the top of the list, one under the other.
void ZoneSelectionView::PlaceRow(platform::GameObject* row, int index) const {
    auto* r = platform::RectTransform::Of(row);
    if (!r) return;
    // Anchored to both top corners, the row stretches with the list's width, and sizeDelta.x keeps
    // the template's side margins. With the default sizes row 2 starts at -(16 + 2 * 192) = -400.
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->anchoredPosition = {0, -(rowSpacing + static_cast<float>(index) * (rowHeight + rowSpacing))};
    r->sizeDelta = {r->sizeDelta.x, rowHeight};
}

// Entries may already be null if a row was destroyed elsewhere, hence the test. Clearing the
// texture list drops just this view's share; a texture lives on while a row's picture or player
// still holds it.
void ZoneSelectionView::DestroyRows() {
    for (auto& item : zoneItems)
        if (item) platform::Destroy(item->gameObject());
    zoneItems.clear();
    listRenderTexture.clear();
}

// Takes back the registration first, then shows the main view, if there is one, before hiding this
// one. The rows go last, which also ends their previews.
void ZoneSelectionView::OnBackButtonClick() {
    BackButtonStack::Remove(this);
    if (auto* main = UIManager::Find<MainView>()) main->Show();
    Hide();
    DestroyRows();
}

// Covers the ways of closing that don't pass through the back button, so the stack never keeps a
// callback into a disabled view.
void ZoneSelectionView::OnDisable() {
    BackButtonStack::Remove(this);
}
