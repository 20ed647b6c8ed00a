// Picking up what crates and houses drop: each kind's reward, where it is kept, and the pick-up's
// text and clearing away.
#include <filesystem>
#include "DropsTestKit.h"
#include "core/PlayerData.h"

#include "platform/assets/RecordJson.h"
#include "player/Player.h"
#include "session/GameplayGameManager.h"
#include "weapons/WeaponThrowable.h"

using namespace drops_test;

namespace {

class CrateDroppedItemTest : public DropsWorldTest {
protected:
    // Makes an item and walks the player past it, so the reward comes through contact and not a
    // direct call. Going to z 0 first gives every call the same starting point, wherever an
    // earlier one left the player.
    CrateDroppedItem* Collect(DroppedItemType type, int count) {
        CrateDroppedItem* item = MakeItem();
        item->SetDetails(type, count);
        WalkPlayerTo({0, 0.9f, 0});
        WalkPlayerTo({0, 0.9f, 6});
        return item;
    }
    // Parses the stored text afresh, so it shows what was last saved even when the record in
    // memory has moved on.
    PlayerData Stored() const {
        PlayerData stored;
        platform::FromJsonText(platform::PlayerPrefs::GetString("PDATA"), stored, "PDATA");
        return stored;
    }

public:
    // The listeners are public because TEST_F bodies belong to a derived class, which may not form
    // a pointer to a protected member through the base class's name.
    void OnCoins(int value) { coinEvents.push_back(value); }
    void OnGrenades(int value) { grenadeEvents.push_back(value); }
    std::vector<int> coinEvents, grenadeEvents;
};

TEST_F(CrateDroppedItemTest, CoinsRaiseTheCoinEventAndAreSavedAtOnce) {
    // Inside a test, this points to the derived class that TEST_F generates. The cast gives the
    // object the same type as the method pointer's class.
    EventManager::onCoinValueChanged.Add(static_cast<CrateDroppedItemTest*>(this),
                                         &CrateDroppedItemTest::OnCoins);
    const int before = data->playerData.coin;
    Collect(DroppedItemType::Coins, 7);
    EventManager::onCoinValueChanged.Remove(static_cast<CrateDroppedItemTest*>(this),
                                            &CrateDroppedItemTest::OnCoins);
    EXPECT_EQ(coinEvents, std::vector<int>{7});
    EXPECT_EQ(data->playerData.coin, before + 7);
    EXPECT_EQ(Stored().coin, before + 7);
}

TEST_F(CrateDroppedItemTest, ItemsGoIntoTheRecordAndReachTheStoreWithTheNextSave) {
    struct Case {
        DroppedItemType type;
        ExtraWeaponType extra;
    };
    const Case cases[] = {{DroppedItemType::Healthkit, ExtraWeaponType::HealthKit},
                          {DroppedItemType::Grenade, ExtraWeaponType::Grenade},
                          {DroppedItemType::NPC, ExtraWeaponType::NpcCharacter}};
    // Saving first gives Stored a record to read and makes it agree with memory before the first
    // case.
    data->SavePlayerData();
    for (const Case& c : cases) {
        const int before = Extra(c.extra).count;
        Collect(c.type, 2);
        EXPECT_EQ(Extra(c.extra).count, before + 2) << EnumName(c.type);
        // Memory already holds two more, but the store must still show the old count. Coins
        // differ: they are saved by the pick-up itself.
        EXPECT_EQ(Stored().GetPlayerExtraWeaponData(c.extra)->count, before) << "not saved by the pick-up";
        data->SavePlayerData();
        EXPECT_EQ(Stored().GetPlayerExtraWeaponData(c.extra)->count, before + 2) << EnumName(c.type);
    }
}

TEST_F(CrateDroppedItemTest, AGrenadeRefreshesTheCountTheHeldGrenadeAnnounces) {
    auto* session = world->CreateGameObject("GameplayGameManager")->AddComponent<GameplayGameManager>();
    auto* character = world->CreateGameObject("Character")->AddComponent<::Player>();
    auto* throwable = world->CreateGameObject("Grenade")->AddComponent<Zintra::Weapon::WeaponThrowable>();
    // The held grenade points at the player's own record entry, so the count raised by the pick-up
    // is the one it announces: 1 + 1 = 2.
    throwable->_playerThrowableData = &Extra(ExtraWeaponType::Grenade);
    character->currentGrenade = throwable;
    session->_player = character;
    Extra(ExtraWeaponType::Grenade).count = 1;
    auto* self = static_cast<CrateDroppedItemTest*>(this);
    EventManager::onGrenadeThrow.Add(self, &CrateDroppedItemTest::OnGrenades);
    Collect(DroppedItemType::Grenade, 1);
    EventManager::onGrenadeThrow.Remove(self, &CrateDroppedItemTest::OnGrenades);
    EXPECT_EQ(grenadeEvents, std::vector<int>{2});
}

TEST_F(CrateDroppedItemTest, EnergyAddsOnePointBelowTheMaximumAndNothingAtIt) {
    struct Case {
        int livesBefore, count, livesAfter;
    };
    const int max = lives->maxLives;
    // The item's count does not matter for energy. With a maximum of 5, an item of 3 picked up at
    // 2 lives gives 3, not 5.
    for (const Case& c : {Case{max - 3, 3, max - 2}, Case{max - 1, 1, max}, Case{max, 1, max}}) {
        platform::PlayerPrefs::SetInt(LivesSystem::kNumLivesKey, c.livesBefore);
        CrateDroppedItem* item = Collect(DroppedItemType::Energy, c.count);
        EXPECT_EQ(lives->GetCurrentLives(), c.livesAfter) << c.livesBefore;
        EXPECT_TRUE(item->IsCollected()) << "consumed even when it gives nothing";
        // Waits out the removal delay so that the spent item is gone before the next case makes
        // its own.
        RunFor(CrateDroppedItem::kDestroyDelay + 0.1);
    }
}

TEST_F(CrateDroppedItemTest, TheAmountRisesAndFadesAndThePickUpClearsAway) {
    CrateDroppedItem* item = Collect(DroppedItemType::Healthkit, 1);
    // Read after the pick-up, so the comparison below catches a second reward when the player
    // crosses the same spot again.
    const int kits = Extra(ExtraWeaponType::HealthKit).count;
    EXPECT_FALSE(item->spriteItem->gameObject()->activeSelf());
    EXPECT_TRUE(item->textMesh->gameObject()->activeSelf());
    EXPECT_EQ(item->textMesh->text, "+1");
    EXPECT_EQ(sounds->PlayCount("ItemCollect"), 1);
    WalkPlayerTo({0, 0.9f, 0});
    EXPECT_EQ(Extra(ExtraWeaponType::HealthKit).count, kits) << "collected once";
    RunFor(CrateDroppedItem::kTextTime / 2 - 4 * kFrame);
    // Sampled near the middle of the animation, where the text is half risen and half faded. The
    // tolerances are wide because both values are still moving.
    EXPECT_NEAR(item->textMesh->transform()->localPosition().y, CrateDroppedItem::kTextRise / 2, 0.3);
    EXPECT_NEAR(item->textMesh->color.a, 0.5, 0.1);
    RunFor(CrateDroppedItem::kTextTime / 2);
    EXPECT_NEAR(item->textMesh->transform()->localPosition().y, CrateDroppedItem::kTextRise, 1e-3);
    EXPECT_NEAR(item->textMesh->color.a, 0, 1e-3);
    // The text has finished by now, so what is left is the delay's remainder with a small margin.
    RunFor(CrateDroppedItem::kDestroyDelay - CrateDroppedItem::kTextTime + 0.05);
    // The search by name must come back empty, so the object has to be destroyed and not merely
    // hidden.
    EXPECT_TRUE(world->FindAllByName("CrateDroppedItem").empty());
}

TEST_F(CrateDroppedItemTest, ThePictureShowsTheItemKind) {
    CrateDroppedItem* item = MakeItem();
    // The pictures are indexed by the item type's number, so their order must follow the enum, and
    // a new kind needs both a picture here and a wider loop.
    ASSERT_EQ(item->rewardItemSprite.size(), 5u);
    for (int type = 0; type < 5; ++type) {
        item->SetDetails(static_cast<DroppedItemType>(type), 1);
        EXPECT_EQ(item->spriteItem->sprite, item->rewardItemSprite[static_cast<std::size_t>(type)]);
        EXPECT_TRUE(std::filesystem::exists(platform::AssetDatabase::Resolve(item->spriteItem->sprite)))
            << item->spriteItem->sprite;
    }
}

}  // namespace
