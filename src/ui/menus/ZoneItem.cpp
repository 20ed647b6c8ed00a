/*
 * Fills one zone block from the level configuration and the player record. SetDetails is the entry
 * point: it makes the level buttons if the list is still empty, writes the title and progress,
 * then passes each button its level index and sprites. Zone and level indices count from 0 here
 * and gain 1 only in names and texts shown to people. The progress rules are shared with
 * ZoneViewItem, so both screens give the same figures.
 */
#include "ui/menus/ZoneItem.h"

#include <algorithm>

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/ZoneViewItem.h"

namespace {
// Sprite lists may be shorter than the level list, so a missing entry reads as an empty string.
// The static string keeps the returned reference valid after the call.
const std::string& At(const std::vector<std::string>& list, std::size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}
}  // namespace

void ZoneItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageZone", imageZone);
    v("textZoneName", textZoneName);
    v("textProgress", textProgress);
    v("listLevelItem", listLevelItem);
    v("spritesLevel", spritesLevel);
    v("spritesWeaponsUnlock", spritesWeaponsUnlock);
    v("zoneIndex", zoneIndex);
    v("levelItemPrefeb", levelItemPrefeb);
    v("levelParent", levelParent);
    v("levelColumns", levelColumns);
    v("levelItemStep", levelItemStep);
}

// The buttons are made once: the configuration does not change while the game runs.
void ZoneItem::MakeLevelItems(int index) {
    // Buttons already in the list are kept, so repeated SetDetails calls refresh them instead of
    // adding a second set.
    if (!listLevelItem.empty() || !levelItemPrefeb) return;
    if (!levelParent || !DataManager::_instance || !DataManager::_instance->levelData) {
        platform::Log::Error("ZoneItem : no level grid or no level configuration; zone ", index + 1,
                             " shows no levels");
        return;
    }
    const int levels = DataManager::_instance->levelData->LevelCount(index);
    // At least one column, because the grid below divides by this number.
    const int columns = std::max(1, levelColumns);
    for (int l = 0; l < levels; ++l) {
        platform::GameObject* go = platform::Instantiate(levelItemPrefeb, levelParent->transform());
        auto* item = go ? go->GetComponent<LevelItem>() : nullptr;
        if (!item) {
            platform::Log::Error("ZoneItem : the level template has no LevelItem");
            // Every copy comes from the same template, so the first one without a LevelItem ends
            // the loop, and the useless instance is removed.
            if (go) platform::Destroy(go);
            return;
        }
        go->name = "LevelItem_" + std::to_string(index + 1) + "_" + std::to_string(l + 1);
        // Level index 7 in five columns lands in column 2, row 1: with the default step that is x
        // = 364, y = -96. Y is negative because rows grow downwards.
        if (auto* r = platform::RectTransform::Of(go))
            r->anchoredPosition = {static_cast<float>(l % columns) * levelItemStep.x,
                                   -static_cast<float>(l / columns) * levelItemStep.y};
        listLevelItem.push_back(item);
    }
}

// A missing configuration and an index out of range both give an empty name rather than an error,
// so callers can build texts without checking first.
std::string ZoneItem::ZoneName(int index) {
    if (!DataManager::_instance || !DataManager::_instance->levelData) return "";
    const auto& zones = DataManager::_instance->levelData->_zoneDataConfigs;
    if (index < 0 || index >= static_cast<int>(zones.size())) return "";
    return zones[index].zoneName;
}

std::string ZoneItem::ZoneTitle(int index) {
    return "Zone " + std::to_string(index + 1) + " : " + ZoneName(index);
}

// The buttons must exist before the loop at the end hands out their details, so MakeLevelItems
// runs early. Without player data or a level configuration the progress text keeps what it had.
void ZoneItem::SetDetails(int index, const std::string& s) {
    zoneIndex = index;
    MakeLevelItems(index);
    if (textZoneName) textZoneName->text = ZoneTitle(index);
    const DataManager* data = DataManager::_instance;
    if (textProgress && data && data->levelData) {
        const int levels = data->levelData->LevelCount(index);
        const int won = ZoneViewItem::LevelsWon(index, levels, data->playerData.zone, data->playerData.level);
        textProgress->text = ZoneViewItem::ProgressText(won, levels);
    }
    // An empty sprite name leaves the current picture in place.
    if (imageZone && !s.empty()) imageZone->sprite = s;
    for (std::size_t j = 0; j < listLevelItem.size(); ++j)
        if (listLevelItem[j])
            listLevelItem[j]->SetDetails(index, static_cast<int>(j), At(spritesLevel, j),
                                         At(spritesWeaponsUnlock, j));
}
