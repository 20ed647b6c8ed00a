// The stored form of the player record: exact text, tolerant reading, and a record that cannot be
// read at all.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>

#include "core/DataManager.h"
#include "core/PlayerData.h"
#include "core/Utility.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/RecordJson.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"

using platform::PlayerPrefs;

namespace {

// The stored text of a fresh record over two guns (the first owned) and one extra item.
const std::string kGolden =
    R"({"zone":0,"level":0,"coin":200,"lastSelectedWeapon":0,"weapons":[{"type":0,"bullets":0,"isUnlocked":true,)"
    R"("isAvailable":false},{"type":1,"bullets":0,"isUnlocked":false,"isAvailable":false}],"extraWeapons":[{"type":0,)"
    R"("count":0,"remainingArmour":0.0,"isUnlocked":false,"isAvailable":false}],"joystickData":{"isStatic":true,)"
    R"("movementPos":{"x":-255.0,"y":-283.0},"aimFirePos":{"x":255.0,"y":-283.0}}})";

// Drives the record through its real path: a test puts text under "PDATA" in PlayerPrefs, makes a
// manager, which loads that text at once, and then looks at playerData and at what the store
// holds. The order matters, since text stored after MakeManager would not be seen by that manager.
// Besides the record itself, the tests watch the backup key, whose presence shows that loading
// found something it had to mend or could not read.
class PlayerRecordTest : public zintra_test::GameWorldTest {
protected:
    PlayerRecordTest() : zintra_test::GameWorldTest(ZINTRA_TEST_ASSETS) {}
    // A data manager over the two-gun tables, woken (and so loaded) now.
    DataManager* MakeManager() {
        return zintra_test::MakeDataManager(*world, "config/RecordGameData.json",
                                            "config/RecordLevelData.json");
    }
};

TEST_F(PlayerRecordTest, FreshRecordIsStoredExactlyAsTheGoldenText) {
    DataManager* m = MakeManager();
    EXPECT_FALSE(PlayerPrefs::HasKey("PDATA"));  // the default reaches the store at the first save
    m->SavePlayerData();
    // The whole text is compared, so a change in member order, spacing, number form or a default
    // value fails here.
    EXPECT_EQ(PlayerPrefs::GetString("PDATA"), kGolden);
}

// Plain TEST without the fixture, because converting a vector to text and back needs neither a
// world nor a store.
TEST(PlayerRecordFloats, ShortestRoundTripWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that give back the same float: a third needs eight (0.33333334),
    // while 0.1f needs one and must not show the extra digits it would have as a double. Whole
    // numbers keep ".0".
    const Case cases[] = {{-255.0f, "-255.0"},         {0.1f, "0.1"},    {0.0f, "0.0"}, {37.5f, "37.5"},
                          {1.0f / 3.0f, "0.33333334"}, {100.0f, "100.0"}};
    for (const auto& c : cases) {
        CustomVector2 v{c.value, 0};
        const std::string json = platform::ToJsonText(v);
        EXPECT_EQ(json, std::string("{\"x\":") + c.text + ",\"y\":0.0}") << c.value;
        // Exact equality is intended here, since a round trip that is off by the last bit would
        // make a record drift with each save and load.
        EXPECT_EQ(Utility::DeserializeObject<CustomVector2>(json).x, c.value);
    }
}

TEST_F(PlayerRecordTest, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    // Both lists are as long as the tables ask (two guns, one item), so only single members and
    // the joystick block are missing. A list that is absent or too short would count as mended and
    // leave a backup.
    PlayerPrefs::SetString("PDATA", R"({"zone":1,"level":7,"coin":950,"future":{"a":1},)"
                                    R"("weapons":[{"type":0,"bullets":4,"isUnlocked":true},)"
                                    R"({"type":1,"bullets":30,"isUnlocked":true}],)"
                                    R"("extraWeapons":[{"type":0,"count":2}]})");
    DataManager* m = MakeManager();
    const PlayerData& p = m->playerData;
    EXPECT_EQ(p.zone, 1);
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.coin, 950);
    ASSERT_EQ(p.weapons.size(), 2u);
    EXPECT_EQ(p.weapons[1].type, WeaponType::Shotgun);
    EXPECT_EQ(p.weapons[1].bullets, 30);
    EXPECT_FALSE(p.weapons[1].isAvailable);
    ASSERT_EQ(p.extraWeapons.size(), 1u);
    EXPECT_EQ(p.extraWeapons[0].count, 2);
    EXPECT_FLOAT_EQ(p.extraWeapons[0].remainingArmour, 0);
    EXPECT_TRUE(p.joystickData.isStatic);
    EXPECT_EQ(p.joystickData.movementPos.x, -255.0f);
    EXPECT_EQ(p.joystickData.aimFirePos.y, -283.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::kBackupKey));  // missing members are not damage
}

// A stored record that does not fit the tables (two guns, one item, three zones) is mended, not
// dropped: the game starts with what can be kept, and the original text is kept aside.
TEST_F(PlayerRecordTest, RecordThatDoesNotFitTheTablesIsMendedAndKeptAside) {
    // Swaps the first match of a fragment in the golden text, so each case differs from a fitting
    // record in one chosen place. A fragment that is not found fails the test and returns the text
    // unchanged, because replace would throw on npos.
    const auto golden = [](const std::string& from, const std::string& to) {
        std::string text = kGolden;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::string pistol = R"({"type":0,"bullets":0,"isUnlocked":true,"isAvailable":false})";
    const std::string shotgun = R"({"type":1,"bullets":30,"isUnlocked":true,"isAvailable":true})";
    // Must match the weapons list in kGolden character for character, since it is searched for
    // there. A change to the stored form of a gun has to be made in both places.
    const std::string guns =
        "\"weapons\":[" + pistol + R"(,{"type":1,"bullets":0,"isUnlocked":false,"isAvailable":false}])";
    const auto withGuns = [&](const std::string& list) { return golden(guns, "\"weapons\":[" + list + "]"); };
    const std::string progress = R"("zone":0,"level":0)";
    // The mended flag decides whether the original text must appear under the backup key or the
    // key must be absent.
    struct Case {
        const char* what;
        std::string stored;
        bool mended;
        std::function<void(const PlayerData&)> check;
    };
    // In the case of an owned gun chosen, the second replacement uses an offset found in kGolden,
    // not in the edited text. It still fits because turning the selected gun from 0 into 1 keeps
    // the length the same.
    const Case cases[] = {
        {"a record that fits", kGolden, false, [](const PlayerData& p) { EXPECT_EQ(p.zone, 0); }},
        {"zone past the table", R"({"zone":5,"level":0})", true,
         [](const PlayerData& p) {
             // Three zones allow 0 to 2, so 5 is lowered to 2. Level 0 is valid there and stays.
             EXPECT_EQ(p.zone, 2);
             EXPECT_EQ(p.level, 0);
             EXPECT_EQ(p.weapons.size(), 2u);  // the missing lists come from the defaults
             EXPECT_EQ(p.extraWeapons.size(), 1u);
         }},
        {"negative zone", golden(progress, R"("zone":-1,"level":3)"), true,
         [](const PlayerData& p) {
             // Only the bad value is corrected: the zone rises to 0 while level 3 is kept, not
             // reset along with it.
             EXPECT_EQ(p.zone, 0);
             EXPECT_EQ(p.level, 3);
         }},
        {"zone beyond the int range", golden(progress, R"("zone":1e30,"level":3)"), true,
         [](const PlayerData& p) {
             EXPECT_EQ(p.zone, 2);
             EXPECT_EQ(p.level, 3);
         }},
        {"negative level", golden(progress, R"("zone":1,"level":-4)"), true,
         [](const PlayerData& p) {
             EXPECT_EQ(p.zone, 1);
             EXPECT_EQ(p.level, 0);
         }},
        {"level 20 before the last zone", golden(progress, R"("zone":0,"level":20)"), true,
         [](const PlayerData& p) {
             EXPECT_EQ(p.zone, 0);
             // Level 20 is valid only in the last zone, so here it falls back to 19, the zone's
             // last level. It is not carried over into zone 1.
             EXPECT_EQ(p.level, 19);
         }},
        {"the all-won state", golden(progress, R"("zone":2,"level":20)"), false,
         [](const PlayerData& p) {
             // Zone 2 with level 20 is what winning the very last level leaves behind, so it must
             // pass as it is, without a backup.
             EXPECT_EQ(p.zone, 2);
             EXPECT_EQ(p.level, 20);
         }},
        {"past the all-won state", golden(progress, R"("zone":2,"level":57)"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.level, 20); }},
        {"a gun not owned chosen", golden("\"lastSelectedWeapon\":0", "\"lastSelectedWeapon\":1"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.lastSelectedWeapon, WeaponType::Pistol); }},
        {"a gun not configured chosen", golden("\"lastSelectedWeapon\":0", "\"lastSelectedWeapon\":5"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.lastSelectedWeapon, WeaponType::Pistol); }},
        {"no such gun chosen", golden("\"lastSelectedWeapon\":0", "\"lastSelectedWeapon\":99"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.lastSelectedWeapon, WeaponType::Pistol); }},
        {"an owned gun chosen",
         golden("\"lastSelectedWeapon\":0", "\"lastSelectedWeapon\":1")
             .replace(kGolden.find(guns), guns.size(), "\"weapons\":[" + pistol + "," + shotgun + "]"),
         false, [](const PlayerData& p) { EXPECT_EQ(p.lastSelectedWeapon, WeaponType::Shotgun); }},
        {"guns out of order", withGuns(shotgun + "," + pistol), true,
         [](const PlayerData& p) {
             // A failed ASSERT in this lambda leaves only the lambda, so the remaining checks and
             // cases still run. It is needed before the entries are indexed.
             ASSERT_EQ(p.weapons.size(), 2u);
             EXPECT_EQ(p.weapons[0].type, WeaponType::Pistol);
             EXPECT_EQ(p.weapons[1].type, WeaponType::Shotgun);
             EXPECT_EQ(p.weapons[1].bullets, 30);  // the stored entry, moved to its place
             EXPECT_TRUE(p.weapons[1].isUnlocked);
         }},
        {"a gun the tables lack", withGuns(pistol + "," + shotgun + R"(,{"type":6,"bullets":9})"), true,
         [](const PlayerData& p) {
             // The entry of type 6 is dropped because the tables have no such gun, and the two
             // known guns keep their stored values.
             ASSERT_EQ(p.weapons.size(), 2u);
             EXPECT_EQ(p.weapons[1].bullets, 30);
         }},
        {"a gun missing",
         R"({"zone":1,"weapons":[{"type":0,"bullets":7,"isUnlocked":true}],"extraWeapons":[{}]})", true,
         [](const PlayerData& p) {
             // The missing gun is filled in from the defaults as not owned, while the stored
             // pistol keeps its 7 bullets and the zone is untouched.
             ASSERT_EQ(p.weapons.size(), 2u);
             EXPECT_EQ(p.weapons[0].bullets, 7);
             EXPECT_EQ(p.weapons[1].type, WeaponType::Shotgun);
             EXPECT_FALSE(p.weapons[1].isUnlocked);
             EXPECT_EQ(p.zone, 1);
         }},
        {"armour beyond the float range", golden("\"remainingArmour\":0.0", "\"remainingArmour\":1e39"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.extraWeapons[0].remainingArmour, FLT_MAX); }},
        {"joystick beyond the float range", golden("\"x\":-255.0", "\"x\":-1e300"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.joystickData.movementPos.x, -FLT_MAX); }},
        {"coins beyond the int range", golden("\"coin\":200", "\"coin\":3000000000"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.coin, INT_MAX); }},
        {"negative coins", golden("\"coin\":200", "\"coin\":-50"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.coin, 0); }},
        {"an item type that does not exist",
         golden("\"extraWeapons\":[{\"type\":0", "\"extraWeapons\":[{\"type\":40"), true,
         [](const PlayerData& p) { EXPECT_EQ(p.extraWeapons[0].type, ExtraWeaponType::Grenade); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A backup left by the previous case would send this case's text to the "_2" key, so the
        // store is emptied first.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("PDATA", c.stored);
        DataManager* m = MakeManager();
        c.check(m->playerData);
        EXPECT_EQ(m->playerData.weapons.size(), 2u);
        EXPECT_EQ(m->playerData.extraWeapons.size(), 1u);
        // The backup must be the stored text itself, not the mended form, so nothing that was
        // dropped is lost.
        if (c.mended)
            EXPECT_EQ(PlayerPrefs::GetString(DataManager::kBackupKey, ""), c.stored);
        else
            EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::kBackupKey));
        // The mended record saves, reads back the same and fits from then on.
        m->SavePlayerData();
        // This text is the reference for the second round: loading and saving it again must give
        // the same text.
        const std::string saved = PlayerPrefs::GetString("PDATA");
        platform::Destroy(m->gameObject());
        Frames(1);
        // The first load may have written a backup. Without this deletion the check below could
        // not tell whether the second load found something to mend.
        PlayerPrefs::DeleteKey(DataManager::kBackupKey);
        m = MakeManager();
        m->SavePlayerData();
        EXPECT_EQ(PlayerPrefs::GetString("PDATA"), saved);
        EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::kBackupKey));
        platform::Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(PlayerRecordTest, WhatWasMendedIsLoggedWithTheBackupKey) {
    std::vector<std::string> warnings;
    // The sink writes into the local vector by reference, so it is removed before the vector goes
    // out of scope.
    auto sink = platform::Log::AddSink([&](platform::Log::Level level, std::string_view line) {
        if (level == platform::Log::Level::Warn) warnings.emplace_back(line);
    });
    // Holds three things to mend at once: a zone past the table, a coin count beyond the int range
    // and no weapons list.
    PlayerPrefs::SetString("PDATA", R"({"zone":7,"coin":1e12})");
    MakeManager();
    platform::Log::RemoveSink(sink);
    // The repairs are gathered into one warning for the load, not one line each. The check also
    // guards warnings[0] below.
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* part :
         {"DataManager : ", "/coin: 1000000000000.0 is outside the range of an integer",
          "zone 7 is outside 0..2; set to 2", "weapons: 0 stored entries fitted to the 2", "PDATA_BACKUP"})
        EXPECT_NE(warnings[0].find(part), std::string::npos) << part << " in " << warnings[0];
}

TEST_F(PlayerRecordTest, UnreadableRecordIsKeptAsideAndTheGameStartsFresh) {
    // The four texts fail in different ways: JSON cut off in the middle, no JSON at all, a string
    // where a number belongs, and an array where the record must be an object.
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

TEST_F(PlayerRecordTest, ARecordStoredAsANumberIsKeptAsideAndNotReplacedUnseen) {
    // The key holds an integer here, not text, so the backup is expected to carry its decimal
    // form.
    PlayerPrefs::SetInt("PDATA", 777);
    DataManager* m = MakeManager();
    EXPECT_EQ(m->playerData.coin, 200);
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::kBackupKey), "777");
    m->SavePlayerData();
    // Checked again after the save, which replaces the number under "PDATA" and must leave the
    // only remaining copy alone.
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::kBackupKey), "777");
}

TEST_F(PlayerRecordTest, SecondDifferentDamagedRecordDoesNotOverwriteTheFirstBackup) {
    // The backup key is already taken before the load, so the new text has to go under the same
    // key with "_2" added.
    PlayerPrefs::SetString(DataManager::kBackupKey, "older damage");
    PlayerPrefs::SetString("PDATA", "new damage");
    MakeManager();
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::kBackupKey), "older damage");
    EXPECT_EQ(PlayerPrefs::GetString(std::string(DataManager::kBackupKey) + "_2"), "new damage");
}

TEST_F(PlayerRecordTest, ObjectFilesRoundTripAndAMissingFileIsNothing) {
    PlayerData p;
    // Both values differ from those of a fresh record (200 and true), so a read that merely
    // returned defaults would fail.
    p.coin = 1234;
    p.joystickData.isStatic = false;
    const auto file = dir.path() / "record.json";
    Utility::SaveObjectToFile(p, file);
    auto back = Utility::GetObjectFromFile<PlayerData>(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->coin, 1234);
    EXPECT_FALSE(back->joystickData.isStatic);
    // An absent file gives an empty optional, while a file that exists but cannot be parsed
    // throws, so a caller can tell "nothing saved yet" from damage.
    EXPECT_FALSE(Utility::GetObjectFromFile<PlayerData>(dir.path() / "absent.json").has_value());
    Utility::WriteTextFile(file, "{oops");
    EXPECT_THROW(Utility::GetObjectFromFile<PlayerData>(file), platform::AssetError);
}

}  // namespace
