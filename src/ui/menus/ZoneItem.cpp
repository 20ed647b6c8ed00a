#include "ui/menus/ZoneItem.h"

#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menus/LevelItem.h"

namespace {
const std::string& At(const std::vector<std::string>& list, std::size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}
}  // namespace

void ZoneItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageZone", imageZone);
    v("textZoneName", textZoneName);
    v("listLevelItem", listLevelItem);
    v("spritesLevel", spritesLevel);
    v("spritesWeaponsUnlock", spritesWeaponsUnlock);
    v("zoneIndex", zoneIndex);
}

std::string ZoneItem::ZoneName(int index) {
    if (!DataManager::_instance || !DataManager::_instance->levelData) return "";
    const auto& zones = DataManager::_instance->levelData->_zoneDataConfigs;
    if (index < 0 || index >= static_cast<int>(zones.size())) return "";
    return zones[index].zoneName;
}

std::string ZoneItem::ZoneTitle(int index) { return "Zone " + std::to_string(index + 1) + " : " + ZoneName(index); }

void ZoneItem::SetDetails(int index, const std::string& s) {
    zoneIndex = index;
    if (textZoneName) textZoneName->text = ZoneTitle(index);
    if (imageZone && !s.empty()) imageZone->sprite = s;
    for (std::size_t j = 0; j < listLevelItem.size(); ++j)
        if (listLevelItem[j])
            listLevelItem[j]->SetDetails(index, static_cast<int>(j), At(spritesLevel, j), At(spritesWeaponsUnlock, j));
}
