/*
 * Keeps an object parented to one level button, looked up afresh on each frame step, and passes
 * presses on to that button. Settling and pressing both go through Target, so the spot on screen
 * and the press follow the same choice of level.
 */
#include "ui/menus/LevelItemAnchor.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelSelectionView.h"
#include "ui/menus/ZoneItem.h"

void LevelItemAnchor::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("levelSelection", levelSelection);
    v("zoneIndex", zoneIndex);
    v("levelNumber", levelNumber);
    v("part", part);
}

LevelItem* LevelItemAnchor::Target() const {
    if (!levelSelection) return nullptr;
    // Any negative zone selects the current level; levelNumber is then ignored.
    if (zoneIndex < 0) return levelSelection->CurrentLevelItem();
    const auto& zones = levelSelection->listZoneItems;
    if (zoneIndex >= static_cast<int>(zones.size()) || !zones[zoneIndex]) return nullptr;
    const auto& levels = zones[zoneIndex]->listLevelItem;
    if (levelNumber < 0 || levelNumber >= static_cast<int>(levels.size())) return nullptr;
    return levels[levelNumber].get();
}

// Moved in the frame step rather than when enabled: the screen is still switching its objects on
// then, and the current level may have changed since the last showing.
void LevelItemAnchor::Update() {
    Settle();
}

void LevelItemAnchor::Settle() {
    LevelItem* item = Target();
    if (!item) return;
    platform::Transform* on = item->transform();
    // A part the button has no child for leaves the anchor on the whole button.
    if (!part.empty())
        if (platform::Transform* child = on->Find(part)) on = child;
    // Already settled: reparenting and stretching run only when the target has changed.
    if (transform()->parent() == on) return;
    transform()->SetParent(on, false);
    if (auto* rt = platform::RectTransform::Of(gameObject())) rt->Stretch();
}

void LevelItemAnchor::OnLevelButtonClick() {
    if (LevelItem* item = Target()) item->OnLevelButtonClick();
}
