// The stored form of the player record: exact text, tolerant reading, and a record that cannot be
// read at all.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/PlayerData.h"
#include "core/Utility.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/RecordJson.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

using platform::PlayerPrefs;

namespace {

// The stored text of a fresh record over two guns (the first owned) and one extra item.
const char* kGolden =
    R"({"zone":0,"level":0,"coin":200,"lastSelectedWeapon":0,"weapons":[{"type":0,"bullets":0,"isUnlocked":true,)"
    R"("isAvailable":false},{"type":1,"bullets":0,"isUnlocked":false,"isAvailable":false}],"extraWeapons":[{"type":0,)"
    R"("count":0,"remainingArmour":0.0,"isUnlocked":false,"isAvailable":false}],"joystickData":{"isStatic":true,)"
    R"("movementPos":{"x":-255.0,"y":-283.0},"aimFirePos":{"x":255.0,"y":-283.0}}})";

class PlayerRecordTest : public zintra_test::WorldTest {
protected:
    PlayerRecordTest() {
        platform::AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
        PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
    }
    ~PlayerRecordTest() override {
        PlayerPrefs::Close();
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    }
    // A data manager over the two-gun tables, woken (and so loaded) now.
    DataManager* MakeManager() {
        return zintra_test::MakeDataManager(*world, "config/RecordGameData.json", "config/RecordLevelData.json");
    }

    zintra_test::TempDir dir;
};

TEST_F(PlayerRecordTest, FreshRecordIsStoredExactlyAsTheGoldenText) {
    DataManager* m = MakeManager();
    EXPECT_FALSE(PlayerPrefs::HasKey("PDATA"));  // the default reaches the store at the first save
    m->SavePlayerData();
    EXPECT_EQ(PlayerPrefs::GetString("PDATA"), kGolden);
}

TEST(PlayerRecordFloats, ShortestRoundTripWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{-255.0f, "-255.0"}, {0.1f, "0.1"}, {0.0f, "0.0"}, {37.5f, "37.5"},
                          {1.0f / 3.0f, "0.33333334"}, {100.0f, "100.0"}};
    for (const auto& c : cases) {
        CustomVector2 v{c.value, 0};
        const std::string json = platform::ToJsonText(v);
        EXPECT_EQ(json, std::string("{\"x\":") + c.text + ",\"y\":0.0}") << c.value;
        EXPECT_EQ(Utility::DeserializeObject<CustomVector2>(json).x, c.value);
    }
}

TEST_F(PlayerRecordTest, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    PlayerPrefs::SetString("PDATA", R"({"zone":1,"level":7,"coin":950,"future":{"a":1},)"
                                    R"("weapons":[{"type":1,"bullets":30,"isUnlocked":true}]})");
    DataManager* m = MakeManager();
    const PlayerData& p = m->playerData;
    EXPECT_EQ(p.zone, 1);
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.coin, 950);
    ASSERT_EQ(p.weapons.size(), 1u);  // no migration: the stored list stands as it was
    EXPECT_EQ(p.weapons[0].type, WeaponType::Shotgun);
    EXPECT_EQ(p.weapons[0].bullets, 30);
    EXPECT_FALSE(p.weapons[0].isAvailable);
    EXPECT_TRUE(p.extraWeapons.empty());
    EXPECT_TRUE(p.joystickData.isStatic);
    EXPECT_EQ(p.joystickData.movementPos.x, -255.0f);
    EXPECT_EQ(p.joystickData.aimFirePos.y, -283.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::kBackupKey));
}

TEST_F(PlayerRecordTest, UnreadableRecordIsKeptAsideAndTheGameStartsFresh) {
    const std::string cases[] = {"{\"zone\":1,", "not json", R"({"zone":"three"})", "[1,2]"};
    for (const auto& damaged : cases) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("PDATA", damaged);
        DataManager* m = MakeManager();
        EXPECT_EQ(m->playerData.coin, 200) << damaged;
        EXPECT_EQ(m->playerData.weapons.size(), 2u) << damaged;
        EXPECT_EQ(PlayerPrefs::GetString(DataManager::kBackupKey), damaged);
        EXPECT_EQ(PlayerPrefs::GetString("PDATA"), damaged);  // untouched until the next save
        platform::Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(PlayerRecordTest, SecondDifferentDamagedRecordDoesNotOverwriteTheFirstBackup) {
    PlayerPrefs::SetString(DataManager::kBackupKey, "older damage");
    PlayerPrefs::SetString("PDATA", "new damage");
    MakeManager();
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::kBackupKey), "older damage");
    EXPECT_EQ(PlayerPrefs::GetString(std::string(DataManager::kBackupKey) + "_2"), "new damage");
}

TEST_F(PlayerRecordTest, ObjectFilesRoundTripAndAMissingFileIsNothing) {
    PlayerData p;
    p.coin = 1234;
    p.joystickData.isStatic = false;
    const auto file = dir.path() / "record.json";
    Utility::SaveObjectToFile(p, file);
    auto back = Utility::GetObjectFromFile<PlayerData>(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->coin, 1234);
    EXPECT_FALSE(back->joystickData.isStatic);
    EXPECT_FALSE(Utility::GetObjectFromFile<PlayerData>(dir.path() / "absent.json").has_value());
    Utility::WriteTextFile(file, "{oops");
    EXPECT_THROW(Utility::GetObjectFromFile<PlayerData>(file), platform::AssetError);
}

}  // namespace
