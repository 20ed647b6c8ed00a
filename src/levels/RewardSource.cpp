/*
 * Turns a random draw into one pick-up with a type and a count. GiveReward runs the whole path: it
 * looks the draw up in the table, redraws if ammunition would be of no use, and passes the index
 * to GivePlayerReward, which picks the ammunition or the item branch. Both branches reuse the
 * single pick-up object the component refers to, call PlaceReward before SetDetails, and do
 * nothing when that reference is unset.
 */
#include "levels/RewardSource.h"

#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "levels/CrateDroppedItem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "weapons/DroppedWeaponAmmo.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

namespace {
constexpr int kMinCoins = 5;
constexpr int kMaxCoins = 9;
constexpr int kLastItemIndex = 4;  // energy: the highest index the fallback draws
}  // namespace

void RewardSource::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("droppedWeaponAmmo", droppedWeaponAmmo);
    v("crateDroppedItem", crateDroppedItem);
    v("rewardProbability", rewardProbability);
}

int RewardSource::RewardIndexFor(const std::vector<int>& table, int r) {
    int previous = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Both bounds are inclusive, so on a shared boundary the earlier entry wins. With {30, 50,
        // 0, 70}, a draw of 30 gives index 0, 31 gives 1 and 60 gives 3; the zero entry is never
        // picked but does reset the lower bound to 0.
        if (table[i] != 0 && previous <= r && r <= table[i]) return static_cast<int>(i);
        previous = table[i];
    }
    // No match shares index 0 with ammunition, so an empty table also leads to the ammunition
    // path.
    return 0;
}

int RewardSource::GenerateRandomReward() const {
    return RewardIndexFor(rewardProbability,
                          GenerateRandomNumberWithProbabilty::GenerateRandomNumber(1, 101));
}

void RewardSource::GiveReward() {
    int index = GenerateRandomReward();
    platform::Log::Debug("Return ", index);
    if (index == 0) {
        // A missing DataManager counts as owning no other gun. The redraw stops at kLastItemIndex,
        // which leaves NPC, index 5, outside it.
        const bool ownsMoreGuns =
            DataManager::_instance && !DataManager::_instance->GetCurrentUnlockWeaponsList().empty();
        // With only the first gun (infinite rounds) ammunition would be worth nothing.
        if (!ownsMoreGuns)
            index = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(FallbackFirstIndex(),
                                                                             kLastItemIndex + 1);
    }
    GivePlayerReward(index);
}

void RewardSource::GivePlayerReward(int index) {
    switch (index) {
        case 0:
            GivePlayerRandomAmmo();
            break;
        case 1:
            GiveItem(DroppedItemType::Coins,
                     GenerateRandomNumberWithProbabilty::GenerateRandomNumber(kMinCoins, kMaxCoins + 1));
            break;
        case 2:
            GiveItem(DroppedItemType::Healthkit, 1);
            break;
        case 3:
            GiveItem(DroppedItemType::Grenade, 1);
            break;
        case 4:
            GiveItem(DroppedItemType::Energy, 1);
            break;
        case 5:
            GiveItem(DroppedItemType::NPC, 1);
            break;
        default:
            platform::Log::Warn("RewardSource : no reward has the index ", index);
            break;
    }
}

void RewardSource::GivePlayerRandomAmmo() {
    if (!DataManager::_instance || !droppedWeaponAmmo) return;
    const std::vector<PlayerWeaponData*> owned = DataManager::_instance->GetCurrentUnlockWeaponsList();
    // With an empty list there is no index to draw, and owned[...] below would read past its end.
    if (owned.empty()) return;
    const int n = static_cast<int>(owned.size());
    const WeaponType type = owned[GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, n)]->type;
    PlaceReward(*droppedWeaponAmmo->gameObject());
    droppedWeaponAmmo->SetDetails(type, AmmoCountFor(type));
}

int RewardSource::AmmoCountFor(WeaponType /*type*/) const {
    return 1;
}

void RewardSource::GiveItem(DroppedItemType type, int count) {
    if (!crateDroppedItem) return;
    PlaceReward(*crateDroppedItem->gameObject());
    crateDroppedItem->SetDetails(type, count);
}
