// Buying food at the bar: energy one point at a time up to the maximum, the price through the coin
// event and into the stored record, the dish served where it was ordered, and the shop when the
// coins run short.
#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

#include "core/Constants.h"
#include "core/EventManager.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "restarea/FoodItemView.h"
#include "restarea/RestAreaTestKit.h"
#include "support/KilledWrites.h"
#include "ui/menus/ShopView.h"

namespace zintra_test {
namespace {

// Kept outside the fixture because the event is given a plain function, which has no object to
// write to.
std::vector<int> coinChanges;
void RecordCoinChange(int value) {
    coinChanges.push_back(value);
}

class FoodPurchaseTest : public RestAreaTest {
protected:
    // Foods count from 0 but row names from 1, so Food(0) is shown in FoodItem_1.
    const RestAreaFoodData& Food(int i) const { return Menu()->foodsData->foods[i]; }
    static std::string Row(int i) {
        return std::string("RestAreaCanvas/FoodSelectionView/Panel/Items/FoodItem_")
            .append(std::to_string(i + 1));
    }
    // Parses the saved record instead of asking the running game, so it shows whether a purchase
    // was written. A record without a coin entry throws and fails the test.
    int StoredCoins() const {
        return nlohmann::json::parse(platform::PlayerPrefs::GetString("PDATA")).at("coin").get<int>();
    }
    bool ShopOpen() const { return GlobalUIManager::Find<ShopView>()->IsActive(); }
};

TEST_F(FoodPurchaseTest, EnergyComesUpToTheMaximumAndTheWholePriceIsPaid) {
    struct Case {
        int lives;
        int food;
        int livesAfter;  // the maximum is 8
    };
    // Lives rise by the food's energy and stop at 8. Food 2 gives 3, so 0 becomes 3 but 7 becomes
    // only 8; with 8 already, nothing is gained and the full price is still paid.
    const Case cases[] = {{4, 0, 5}, {0, 2, 3}, {7, 2, 8}, {8, 0, 8}, {1, 5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, food " << c.food);
        Visit(RestAreaVisitReason::Energy, c.lives, 500);
        ASSERT_TRUE(Menu()->IsActive());
        coinChanges.clear();
        // Added after the visit, so only the purchase is recorded, and removed in the same pass,
        // or the next case would record each change twice.
        EventManager::onCoinValueChanged.Add(&RecordCoinChange);
        Press(Row(c.food).append("/Buy"));
        EventManager::onCoinValueChanged.Remove(&RecordCoinChange);
        EXPECT_EQ(Lives(), c.livesAfter);
        EXPECT_EQ(platform::PlayerPrefs::GetInt(LivesSystem::kNumLivesKey, -1), c.livesAfter);
        EXPECT_EQ(Coins(), 500 - Food(c.food).cost);
        EXPECT_EQ(StoredCoins(), 500 - Food(c.food).cost) << "the price is saved at once";
        // One event carries the whole price as a negative number, even though energy arrives point
        // by point.
        EXPECT_EQ(coinChanges, std::vector<int>{-Food(c.food).cost});
        ASSERT_TRUE(BarMan::Instance->servedFood);
        EXPECT_EQ(BarMan::Instance->servedFood->name, Food(c.food).prefebFood->prototype().name);
        RunFor(0.5);
        EXPECT_FALSE(Menu()->IsActive());
        // Leaves the rest area so that the next case's visit begins from the main scene.
        GameManager::_instance->LoadMainScene();
        RunUntilLoaded();
    }
}

TEST_F(FoodPurchaseTest, TooFewCoinsSaysSoOpensTheShopAndChangesNothing) {
    Visit(RestAreaVisitReason::Energy, 2, 0);
    // One coin short, the closest failing amount, set directly on the player's data after the
    // visit.
    const int coins = Food(1).cost - 1;
    DataManager::_instance->playerData.coin = coins;
    Press(Row(1).append("/Buy"));
    EXPECT_EQ(PopupText(), Constants::MSG_NOT_ENOUGH_COIN);
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(BarMan::Instance->servedFood);
    EXPECT_TRUE(Menu()->IsActive()) << "the menu waits for the player to come back";
    RunFor(2.2);
    EXPECT_EQ(PopupText(), "") << "the message stays 2 s";
}

// With no coins at all the price is cut to what the player has, so the balance stays at 0 and does
// not go negative.
TEST_F(FoodPurchaseTest, TheTutorialPurchaseAlwaysSucceedsAndCostsNoMoreThanThePlayerHad) {
    Visit(RestAreaVisitReason::Energy, 3, 0);
    Menu()->OnBuyFoodFromTutorial();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Lives(), 3 + Food(0).energy);
    EXPECT_TRUE(BarMan::Instance->servedFood);
}

// Runs the meal again and again from the same seed, killing it before write 1, then write 2 and so
// on, and reads what each run left on disk. Coins must be 0 at each point, and lives either the
// old or the full new value.
TEST_F(FoodPurchaseTest, AKillAtAnyWriteOfTheTutorialMealLeavesNeitherFreeCoinsNorAFreeMeal) {
    Visit(RestAreaVisitReason::Energy, 3, 0);
    const auto seed = dir.path() / "seed.sqlite3";
    const auto work = dir.path() / "work.sqlite3";
    platform::PlayerPrefs::Close();  // each child opens its own copy
    platform::PlayerPrefs::Open(seed);
    DataManager::_instance->SavePlayerData();
    platform::PlayerPrefs::SetInt(LivesSystem::kNumLivesKey, 3);
    platform::PlayerPrefs::Close();
    const auto meal = [this] { Menu()->OnBuyFoodFromTutorial(); };
    // Opens the work file on its own, because PlayerPrefs is closed in this process while the
    // children run.
    auto stored = [&work] {
        platform::KeyValueStore store(work);
        return std::pair{nlohmann::json::parse(store.GetString("PDATA", "{}")).at("coin").get<int>(),
                         store.GetInt(LivesSystem::kNumLivesKey, -1)};
    };
    // Point 0 kills nothing: the meal runs to its end, which proves the expected result before the
    // kills begin.
    ASSERT_FALSE(RunKilledAt(seed, work, 0, meal));
    ASSERT_EQ(stored(), std::pair(0, 3 + Food(0).energy));
    int points = 0;
    // The loop ends at the first run that finishes, when the kill point lies beyond the last
    // write. The check on points afterwards makes sure at least one kill took place.
    while (RunKilledAt(seed, work, points + 1, meal)) {
        ++points;
        const auto [coins, lives] = stored();
        EXPECT_EQ(coins, 0) << "killed before write " << points;
        EXPECT_TRUE(lives == 3 || lives == 3 + Food(0).energy) << "killed before write " << points;
    }
    EXPECT_GT(points, 0);
    // Reopens the fixture's own store, which was closed above for the children.
    platform::PlayerPrefs::Open(prefsFile());
}

TEST_F(FoodPurchaseTest, TheRowsShowTheMenuAndAreBuiltOnce) {
    Visit(RestAreaVisitReason::Energy, 3);
    platform::Transform* items = Menu()->parent.get();
    const int count = static_cast<int>(Menu()->foodsData->foods.size());
    ASSERT_EQ(items->childCount(), count);
    Menu()->OnClose();
    // Showing the menu a second time must reuse the rows; building them again would double the
    // child count.
    Menu()->Show([](int) {});
    EXPECT_EQ(items->childCount(), count);
    for (int i = 0; i < count; ++i) {
        auto* row = At<FoodItemView>(Row(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->textName->text, Food(i).name);
        EXPECT_EQ(row->textCost->text, std::to_string(Food(i).cost));
        EXPECT_EQ(row->textEnergy->text, std::string(1, '+').append(std::to_string(Food(i).energy)));
        EXPECT_FALSE(row->image->sprite.empty());
    }
}

}  // namespace
}  // namespace zintra_test
