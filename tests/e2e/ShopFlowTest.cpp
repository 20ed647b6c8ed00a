// The shop in the real binary: a player at the tenth level of the first zone opens the shop from
// the main menu, unlocks the shotgun and buys a clip for it; the stored record holds both and the
// coins paid, and in the next level the shotgun can be taken on the weapon wheel.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameTypes.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "e2e/ZintraProcess.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ConfigRef.h"
#include "platform/assets/RecordJson.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

constexpr int kCoins = 1000;
constexpr int kShotgun = static_cast<int>(WeaponType::Shotgun);

const WeaponDataConfig& Shotgun(const GameData& game) {
    return *game.weaponData->GetConfig(WeaponType::Shotgun);
}

// A player past the tutorial in the first zone at level index 9, owning only the pistol.
void PrepareStore(const TempDir& dir, const GameData& game) {
    PlayerData record = PlayerData::GetDefaultPlayerData(game);
    record.zone = 0;
    record.level = 9;
    record.coin = kCoins;
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::SetString("PDATA", platform::ToJsonText(record));
    platform::PlayerPrefs::Close();
}

nlohmann::json Dump(const TempDir& dir, const char* name) {
    return nlohmann::json::parse(ReadWhole(dir.path() / name));
}
nlohmann::json Record(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
}
// The value of `field` of the dumped object's component of type `type`.
nlohmann::json Field(const nlohmann::json& dump, const char* type, const char* field) {
    for (const auto& c : dump.at("object").at("components"))
        if (c.value("type", "") == type) return c.at("fields").at(field);
    ADD_FAILURE() << "no " << type << " on the dumped object";
    return {};
}

const char* kRow = "GlobalCanvas/ShopView/WeaponsTabView/Scroll/Viewport/Content/WeaponViewItem_2/";

TEST(ShopFlowTest, AShotgunBoughtInTheShopIsStoredAndTakenIntoTheNextLevel) {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    platform::ConfigRef<GameData> game("config/GameData.json");
    const WeaponDataConfig& shotgun = Shotgun(*game);
    TempDir dir;
    PrepareStore(dir, *game);

    const std::string row = kRow;
    std::ofstream(dir.path() / "script.txt")
        << "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
           "{\"click\": \"Canvas/MainView/ShopButton\"}\n{\"wait\": 0.5}\n"
           "{\"click\": \""
        << row << "WeaponUnlock\"}\n{\"wait\": 0.3}\n"
        << "{\"click\": \"" << row << "BuyWeaponAmmo\"}\n{\"wait\": 0.5}\n"
        << "{\"dump\": \"shop.json\", \"object\": \"" << row << "Ammo/Count\"}\n"
        << "{\"click\": \"GlobalCanvas/ShopView/BackButton\"}\n{\"wait\": 0.5}\n"
           "{\"click\": \"StartButton\"}\n{\"wait\": 1}\n"
           "{\"click\": \"LevelItem_1_10\"}\n"
           "{\"waitUntil\": \"GlobalCanvas/WeaponRecommendationView\", \"timeout\": 10}\n{\"wait\": 0.5}\n"
           "{\"click\": \"NoButton\"}\n"
           "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 20}\n{\"wait\": 1}\n"
           "{\"key\": \"Tab\"}\n{\"wait\": 0.3}\n"
           "{\"dump\": \"wheel.json\", \"object\": \"Canvas/WeaponWheelView/Disc/Item_2/Icon\"}\n"
           "{\"quit\": true}\n";
    const ProcessResult run = RunZintra(
        {"--headless", "--seed", "3", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"},
        dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto shop = Dump(dir, "shop.json");
    const auto record = Record(shop);
    const int bullets = shotgun.initialBullets + shotgun.weaponBulletClipCapacity;
    EXPECT_TRUE(record.at("weapons").at(kShotgun).at("isUnlocked"));
    EXPECT_EQ(record.at("weapons").at(kShotgun).at("bullets"), bullets);
    EXPECT_EQ(record.at("coin"), kCoins - shotgun.unlockPrice - shotgun.ammoBuyPrice);
    EXPECT_EQ(Field(shop, "Text", "text"), std::to_string(bullets)) << "the count ended on the rounds owned";

    const auto wheel = Dump(dir, "wheel.json");
    EXPECT_EQ(wheel.at("scene"), "Gameplay Scene");
    EXPECT_EQ(Field(wheel, "Image", "sprite"), shotgun.unlockedSprite) << "the shotgun is on the wheel";
}

// Keys walk down the gun list and back up; the list follows the row chosen.
TEST(ShopFlowTest, TheKeysScrollTheChosenRowIntoView) {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    platform::ConfigRef<GameData> game("config/GameData.json");
    TempDir dir;
    PrepareStore(dir, *game);  // the shotgun and the knife, first and last of the list, are on sale
    const std::string content = "GlobalCanvas/ShopView/WeaponsTabView/Scroll/Viewport/Content";
    std::string script =
        "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
        "{\"click\": \"Canvas/MainView/ShopButton\"}\n{\"wait\": 0.5}\n";
    for (int i = 0; i < 10; ++i) script += "{\"key\": \"Down\"}\n{\"wait\": 0.1}\n";
    script += "{\"wait\": 0.5}\n{\"dump\": \"down.json\", \"object\": \"" + content + "\"}\n";
    for (int i = 0; i < 10; ++i) script += "{\"key\": \"Up\"}\n{\"wait\": 0.1}\n";
    script += "{\"wait\": 0.5}\n{\"dump\": \"up.json\", \"object\": \"" + content + "\"}\n";
    std::ofstream(dir.path() / "script.txt") << script;
    const ProcessResult run = RunZintra(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto down = Field(Dump(dir, "down.json"), "RectTransform", "anchoredPosition");
    const auto up = Field(Dump(dir, "up.json"), "RectTransform", "anchoredPosition");
    EXPECT_GT(down.at(1).get<float>(), 0) << "the list scrolled down to the last rows";
    EXPECT_LT(up.at(1).get<float>(), down.at(1).get<float>()) << "and back up to the first row on sale";
}

}  // namespace
}  // namespace zintra_test
