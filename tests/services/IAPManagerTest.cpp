/*
 * Runs coin-pack purchases from the request through the local checkout to the stored player
 * record, with restarts of the game in between. Start builds the player record, the store and the
 * manager over the open preferences, Checkout presses a button in the checkout, and Kill throws
 * the world away and reopens the same preferences file. A paid purchase stays pending in the store
 * until a later frame hands it over, so the number of frames a test runs decides which side of the
 * handover it sees. Outcomes reach the tests through static events and counters, which SetUp
 * resets.
 */
#include "services/IAPManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/IAPData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/services/LocalCheckoutView.h"
#include "platform/services/LocalStoreService.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"

namespace {

using platform::LocalCheckoutView;
using platform::LocalStoreService;
using platform::LocalStoreSettings;
using platform::PlayerPrefs;

constexpr const char* kPouch = "zintra.coins.pouch";

// The start-up scene's purchase side: the player record, the store and the coin-pack manager,
// which can be torn down and started again over the same data folder, as a killed game would be.
class IAPManagerTest : public zintra_test::GameWorldTest {
protected:
    void SetUp() override {
        // The settings can take their failure from this variable, and one test starts the manager
        // without choosing a failure itself, so a value from the shell must not leak in.
        unsetenv(LocalStoreSettings::kFailureVariable);
        // The events are static and outlive a test, so they are emptied before adding; a leftover
        // handler would count each outcome twice.
        IAPManager::OnPurchaseSuccess.Clear();
        IAPManager::OnPurchaseCancel.Clear();
        IAPManager::OnPurchaseSuccess.Add(&OnSuccess);
        IAPManager::OnPurchaseCancel.Add(&OnCancel);
        successes().clear();
        cancels() = 0;
        // Added before Start, so lines logged while the store comes up are kept too.
        sink = platform::Log::AddSink(
            [this](platform::Log::Level, std::string_view line) { logs.emplace_back(line); });
        Start();
        DataManager::_instance->SavePlayerData();  // a player who has played: the record is stored
    }
    void TearDown() override {
        // The sink captured this fixture and must not outlive it.
        platform::Log::RemoveSink(sink);
        IAPManager::OnPurchaseSuccess.Clear();
        IAPManager::OnPurchaseCancel.Clear();
    }

    // Static, like the counter below, because the event handlers are static functions with no
    // fixture to write to.
    static std::vector<std::string>& successes() {
        static std::vector<std::string> list;
        return list;
    }
    static int& cancels() {
        static int count = 0;
        return count;
    }
    static void OnSuccess(const ProductData& product) { successes().push_back(product.productId); }
    static void OnCancel() { ++cancels(); }

    // A run of the game from its start until the store is up (or has given up).
    void Start(const std::string& failure = "none") {
        // The record has to exist before the store comes up, since a purchase left pending is paid
        // into it during this start.
        zintra_test::MakeDataManager(*world);
        store = LocalStoreService::Current();
        // Set before any frame runs, so that a failure of the initialization itself can take
        // effect.
        store->settings.failure = failure;
        platform::GameObject* go = world->CreateGameObject("IAPManager");
        // Kept inactive until iapData is loaded, so the manager is first activated with its
        // product list in place.
        go->SetActive(false);
        manager = go->AddComponent<IAPManager>();
        manager->iapData.Load("config/IAPData.json");
        go->SetActive(true);
        RunFor(store->settings.initializationDelay + 0.1);
    }
    // The process ends without another frame or save, and the game starts again.
    void Kill() {
        // The world goes first, while the preferences are still open. The manager pointer dangles
        // from here until a test or Start sets it again.
        world.reset();
        PlayerPrefs::Close();
        PlayerPrefs::Open(prefsFile());
        world = std::make_unique<platform::World>();
    }
    int Coins() const { return DataManager::_instance->playerData.coin; }
    // Reads the saved text, not the live record, so it shows what a restart would find. No stored
    // record, or one without a coin field, counts as 0 coins.
    static int StoredCoins() {
        return nlohmann::json::parse(PlayerPrefs::GetString("PDATA", "{\"coin\":0}")).value("coin", 0);
    }
    static std::size_t Pending() { return LocalStoreService::StoredPendingPurchases().size(); }
    // Takes the reward from the configuration, so changing a pack's coins needs no change here.
    // The id must be a configured one, as the result is dereferenced unchecked.
    static int Reward(const std::string& id) {
        return platform::AssetDatabase::LoadConfig<IAPData>("config/IAPData.json")
            ->GetProductData(id)
            ->coinReward;
    }
    // Asks for `id` and presses the checkout's button; the frame after the press the store takes it.
    void Checkout(const std::string& id, bool buy) {
        ASSERT_TRUE(manager->BuyProductID(id));
        // The checkout opens during a frame, not inside BuyProductID.
        Frames(1);
        ASSERT_NE(store->view(), nullptr) << "no checkout for " << id;
        buy ? store->view()->OnBuyButtonClick() : store->view()->OnCancelButtonClick();
        // Ends with a bought pack paid but not yet handed over; callers run one more frame to get
        // the coins.
        Frames(1);
    }

    LocalStoreService* store = nullptr;
    IAPManager* manager = nullptr;
    std::vector<std::string> logs;
    platform::Log::SinkId sink{};
};

TEST_F(IAPManagerTest, ThreePacksOfTheShopEachWithAPriceAndCoins) {
    const auto& products = manager->Products();
    ASSERT_EQ(products.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The configured order has to follow the ProductType values 0, 1 and 2, with coins rising
        // strictly from pack to pack.
        EXPECT_EQ(products[i].type, static_cast<ProductType>(i));
        EXPECT_FALSE(products[i].priceText.empty());
        EXPECT_GT(products[i].coinReward, 0);
        if (i > 0) {
            EXPECT_GT(products[i].coinReward, products[i - 1].coinReward);
        }
        ASSERT_NE(store->FindProduct(products[i].productId), nullptr);
        EXPECT_EQ(store->FindProduct(products[i].productId)->priceText, products[i].priceText);
    }
}

TEST_F(IAPManagerTest, TheStoreComesUpOnlyAfterItsDelay) {
    // Drops the store that SetUp already brought up, then starts by hand because Start would wait
    // out the delay.
    Kill();
    zintra_test::MakeDataManager(*world);
    store = LocalStoreService::Current();
    platform::GameObject* go = world->CreateGameObject("IAPManager");
    manager = go->AddComponent<IAPManager>();
    manager->iapData.Load("config/IAPData.json");
    Frames(1);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->BuyProductID(kPouch));
    RunFor(store->settings.initializationDelay);
    EXPECT_TRUE(manager->IsInitialized());
}

// Each failure a run can be set to, from the player's Buy to what the game hears.
TEST_F(IAPManagerTest, EachConfiguredFailureEndsAsTheGameExpects) {
    struct Case {
        const char* failure;
        bool initialized;
        bool checkoutShown;
        int successes;
        int cancels;
        bool coinsAdded;
    };
    // With "initialization" the request is refused and no event fires. With "purchase" the
    // checkout opens, yet pressing Buy ends as a cancel. With "cancel" the purchase ends without a
    // checkout.
    const Case cases[] = {
        {"none", true, true, 1, 0, true},
        {"initialization", false, false, 0, 0, false},
        {"purchase", true, true, 0, 1, false},
        {"cancel", true, false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        Kill();
        successes().clear();
        cancels() = 0;
        Start(c.failure);
        EXPECT_EQ(manager->IsInitialized(), c.initialized);
        // Kill keeps the stored record, so coins won in the first case carry over into the later
        // ones; only the difference is compared.
        const int before = Coins();
        const ProductData* finished = nullptr;
        bool called = false;
        const bool started = manager->BuyProductID(kPouch, [&](const ProductData* p) {
            called = true;
            finished = p;
        });
        EXPECT_EQ(started, c.initialized);
        Frames(1);
        EXPECT_EQ(store->view() != nullptr, c.checkoutShown);
        if (store->view()) store->view()->OnBuyButtonClick();
        // The first frame lets the store take the button press, the second hands the purchase
        // over.
        Frames(2);
        EXPECT_EQ(static_cast<int>(successes().size()), c.successes);
        EXPECT_EQ(cancels(), c.cancels);
        EXPECT_EQ(Coins() - before, c.coinsAdded ? Reward(kPouch) : 0);
        EXPECT_EQ(StoredCoins(), Coins());
        // The callback runs exactly when the request was accepted, and gets a null product if the
        // purchase did not go through.
        EXPECT_EQ(called, started);
        EXPECT_EQ(finished != nullptr, c.coinsAdded);
        EXPECT_EQ(Pending(), 0u);
        EXPECT_EQ(store->view(), nullptr);
    }
}

TEST_F(IAPManagerTest, CancelInTheCheckoutAddsNothing) {
    const int before = Coins();
    Checkout(kPouch, false);
    Frames(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(cancels(), 1);
    EXPECT_TRUE(successes().empty());
}

TEST_F(IAPManagerTest, OnePurchaseAtATime) {
    // No button is pressed, so this purchase is still open when the next requests arrive.
    ASSERT_TRUE(manager->BuyProductID(kPouch));
    Frames(1);
    EXPECT_FALSE(manager->BuyProductID("zintra.coins.chest"));
    EXPECT_FALSE(manager->BuyProductID("zintra.coins.unknown"));
}

TEST_F(IAPManagerTest, APurchaseAddsItsPacksCoinsAndSavesThemWithItsEnd) {
    const int before = Coins();
    Checkout("zintra.coins.vault", true);
    EXPECT_EQ(Pending(), 1u) << "paid, handed over at the next update";
    // In this one frame the coins are added and saved and the pending entry disappears.
    Frames(1);
    EXPECT_EQ(Coins(), before + Reward("zintra.coins.vault"));
    EXPECT_EQ(StoredCoins(), Coins());
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(successes(), std::vector<std::string>{"zintra.coins.vault"});
}

// Killed after the payment was taken and before its coins were saved: the next start adds them, once.
TEST_F(IAPManagerTest, APurchasePaidBeforeAKillIsFinishedAtTheNextStartOnce) {
    const int before = StoredCoins();
    Checkout(kPouch, true);
    ASSERT_EQ(Pending(), 1u);
    Kill();
    EXPECT_EQ(StoredCoins(), before) << "the coins were not saved before the kill";
    EXPECT_EQ(Pending(), 1u) << "the paid purchase survived the kill";
    Start();
    EXPECT_EQ(Coins(), before + Reward(kPouch));
    EXPECT_EQ(StoredCoins(), Coins());
    EXPECT_EQ(Pending(), 0u);
    // If the handover had left the entry behind, this start would pay the pouch a second time.
    Kill();
    Start();
    EXPECT_EQ(StoredCoins(), before + Reward(kPouch)) << "a second start adds nothing";
}

// Killed just after the coins were saved: they and the purchase's end were one write.
TEST_F(IAPManagerTest, APurchaseFinishedBeforeAKillIsNotAddedAgain) {
    const int before = StoredCoins();
    Checkout(kPouch, true);
    // One frame more than in the test above, so the handover is done before the kill.
    Frames(1);
    Kill();
    EXPECT_EQ(StoredCoins(), before + Reward(kPouch));
    EXPECT_EQ(Pending(), 0u);
    Start();
    EXPECT_EQ(Coins(), before + Reward(kPouch));
}

TEST_F(IAPManagerTest, WithoutAPlayerRecordThePurchaseWaitsForTheNextStart) {
    Checkout(kPouch, true);
    // Removed between payment and handover: with no record to pay into, the purchase must stay
    // pending, not be lost.
    world->DestroyImmediate(DataManager::_instance->gameObject());
    Frames(1);
    EXPECT_EQ(Pending(), 1u);
    Kill();
    const int before = StoredCoins();
    Start();
    EXPECT_EQ(StoredCoins(), before + Reward(kPouch));
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(IAPManagerTest, AStoredPurchaseOfAnUnknownPackIsDroppedWithALogLine) {
    // A pending purchase is a preference whose key begins with the prefix and whose value is the
    // product id, so one can be planted by hand for the next start to find.
    PlayerPrefs::SetString(std::string(LocalStoreService::kPendingPrefix) + "000000000000001-1",
                           "zintra.coins.gone");
    const int before = StoredCoins();
    Kill();
    Start();
    EXPECT_EQ(StoredCoins(), before);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_NE(std::find(logs.begin(), logs.end(),
                        "ProcessPurchase: FAIL. Unrecognized product: 'zintra.coins.gone'"),
              logs.end());
}

TEST(LocalStoreSettingsTest, TheFailureComesFromTheEnvironmentWhenItNamesOne) {
    struct Case {
        const char* variable;
        LocalStoreSettings::Failure expected;
    };
    // An unrecognised word such as "sometimes" falls back to no failure.
    const Case cases[] = {{"purchase", LocalStoreSettings::Failure::Purchase},
                          {"cancel", LocalStoreSettings::Failure::Cancel},
                          {"initialization", LocalStoreSettings::Failure::Initialization},
                          {"none", LocalStoreSettings::Failure::None},
                          {"sometimes", LocalStoreSettings::Failure::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        setenv(LocalStoreSettings::kFailureVariable, c.variable, 1);
        EXPECT_EQ(LocalStoreSettings::Load().failureMode(), c.expected);
    }
    // The environment belongs to the whole process, so the last value is removed for the tests
    // that follow.
    unsetenv(LocalStoreSettings::kFailureVariable);
}

}  // namespace
