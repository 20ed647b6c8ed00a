// A coin pack bought through the local store's checkout in the real binary adds its coins once,
// also when the game is killed with SIGKILL just after the Buy press.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

constexpr int kPouchCoins = 1200;  // the first pack of assets/config/IAPData.json
constexpr int kStartCoins = 300;

// Leaves the tutorial flag at 0 so the game opens on the menu that the scripts wait for. The store
// is closed again before the game process opens the same file.
void PrepareStore(const TempDir& dir) {
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::Close();
}

// The script name is relative, so it is found only when the process runs in the test folder, which
// the tests pass as its working directory.
std::vector<std::string> Args(const TempDir& dir) {
    return {ZINTRA_BINARY, "--headless", "--data-dir", (dir.path() / "data").string(),
            "--script",    "script.txt"};
}

// The record's coins and the store's pending purchases as the data folder holds them.
struct Stored {
    // Stays -1 when there is no record or it has no coin member, which keeps that apart from a
    // balance of 0.
    int coins = -1;
    int pending = 0;
};

Stored ReadStored(const TempDir& dir) {
    Stored stored;
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    const std::string record = platform::PlayerPrefs::GetString("PDATA", "");
    if (!record.empty()) stored.coins = nlohmann::json::parse(record).value("coin", -1);
    for (const auto& entry : platform::PlayerPrefs::All())
        if (entry.key.starts_with("LocalStore.Pending.")) ++stored.pending;
    platform::PlayerPrefs::Close();
    return stored;
}

// Changes the coin member alone and writes the rest of the record back as it was read.
void SetCoins(const TempDir& dir, int coins) {
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    auto record = nlohmann::json::parse(platform::PlayerPrefs::GetString("PDATA", "{}"));
    record["coin"] = coins;
    platform::PlayerPrefs::SetString("PDATA", record.dump());
    platform::PlayerPrefs::Close();
}

const char* kMenuReady = "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n";
const char* kBuyPouch =
    "{\"call\": \"IAPManager\", \"method\": \"IAPManager.PurchaseCoinPack1\"}\n"
    "{\"waitUntil\": \"LocalCheckoutView/Sheet/BuyButton\", \"timeout\": 5}\n"
    "{\"click\": \"LocalCheckoutView/Sheet/BuyButton\"}\n";

// A first run makes the record; it then holds a known balance.
void FirstRun(const TempDir& dir) {
    PrepareStore(dir);
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(dir.path() / "script.txt") << kMenuReady;
    ASSERT_EQ(ZintraProcess(Args(dir), dir.path()).Wait().exitCode, 0);
    SetCoins(dir, kStartCoins);
}

TEST(CoinPackPurchaseTest, APackBoughtInTheCheckoutAddsItsCoinsOnce) {
    TempDir dir;
    FirstRun(dir);
    std::ofstream(dir.path() / "script.txt") << kMenuReady << kBuyPouch << "{\"wait\": 1}\n";
    const ProcessResult run = ZintraProcess(Args(dir), dir.path()).Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Stored stored = ReadStored(dir);
    EXPECT_EQ(stored.coins, kStartCoins + kPouchCoins);
    EXPECT_EQ(stored.pending, 0);
}

TEST(CoinPackPurchaseTest, AKillJustAfterBuyNeitherLosesNorDoublesTheCoins) {
    TempDir dir;
    FirstRun(dir);
    // The long wait keeps the game running after the purchase, so that the kill ends it and not
    // the end of the script.
    std::ofstream(dir.path() / "script.txt") << kMenuReady << kBuyPouch << "{\"wait\": 3600}\n";
    ZintraProcess game(Args(dir), dir.path());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool paid = false;
    while (!paid && std::chrono::steady_clock::now() < deadline) {
        // Polls both outputs every millisecond, so the kill lands as soon as possible after the
        // payment is logged.
        paid = (ReadWhole(dir.path() / "stdout.txt") + ReadWhole(dir.path() / "stderr.txt"))
                   .find("zintra.coins.pouch paid as purchase") != std::string::npos;
        if (!paid) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so the game gets no chance to save on its way out. Waiting for it
    // afterwards means the store is read only once the process is gone.
    game.Signal(SIGKILL);
    game.Wait();
    ASSERT_TRUE(paid) << "the Buy press was never taken";
    const Stored killed = ReadStored(dir);
    // Two states are allowed: 300 coins with one pending purchase, or 1500 with none; both add up
    // to 1500. Coins added with the purchase still pending would give 2700, and a lost purchase
    // 300.
    EXPECT_EQ(killed.coins + killed.pending * kPouchCoins, kStartCoins + kPouchCoins)
        << "the kill left the coins either saved or pending, never both or neither";

    // This run buys nothing, so a purchase left pending has to be settled by the game's own start.
    // If the coins were already saved, the balance must stay at 1500.
    std::ofstream(dir.path() / "script.txt") << kMenuReady;
    ASSERT_EQ(ZintraProcess(Args(dir), dir.path()).Wait().exitCode, 0);
    const Stored after = ReadStored(dir);
    EXPECT_EQ(after.coins, kStartCoins + kPouchCoins);
    EXPECT_EQ(after.pending, 0);
}

}  // namespace
}  // namespace zintra_test
