#pragma once
// What crates and houses share: a cumulative percentage table picks the reward, which is either an
// ammunition pick-up for one of the player's guns or an item pick-up (coins, a health kit, a
// grenade, energy or an ally).
#include <vector>

#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CrateDroppedItem;
namespace Zintra::Weapon {
class DroppedWeaponAmmo;
}

class RewardSource : public platform::Component {
    ZINTRA_COMPONENT(RewardSource)
public:
    platform::Ref<Zintra::Weapon::DroppedWeaponAmmo> droppedWeaponAmmo;  // inactive until used
    platform::Ref<CrateDroppedItem> crateDroppedItem;                    // inactive until used
    std::vector<int> rewardProbability;                                  // cumulative percentages

    // The table's pick for a draw r in 1..100: the first non-zero entry with previous bound <= r
    // <= entry, the previous bound starting at 0 and taking every entry in turn; 0 when none.
    static int RewardIndexFor(const std::vector<int>& table, int r);
    int GenerateRandomReward() const;
    void GiveReward();
    void GivePlayerReward(int index);
    void GivePlayerRandomAmmo();

    void Fields(platform::FieldVisitor& v) override;

protected:
    // The first item index drawn instead of ammunition when the player owns only the first gun.
    virtual int FallbackFirstIndex() const { return 1; }
    // The round count handed to the ammunition pick-up (which decides its own amount).
    virtual int AmmoCountFor(WeaponType type) const;
    // Where the pick-up is put before it is released; by default it stays where it is.
    virtual void PlaceReward(platform::GameObject& /*pickup*/) {}

private:
    void GiveItem(DroppedItemType type, int count);
};
