// settings.json: what is written reads back the same, a damaged file is kept aside and the defaults
// take its place, and values out of range are brought into it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "services/OptionsFile.h"
#include "support/TempDir.h"

namespace {

// Through a call the optimiser keeps: g++ 12 warns falsely on a literal assigned in line.
[[gnu::noinline]] void Put(std::string& field, const char* value) {
    field = std::string(value);
}

namespace fs = std::filesystem;

// Binary mode hands back the bytes unchanged, so it also serves to compare a damaged file with its
// copy. A file that can't be opened gives an empty string, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller loads it. Opening truncates, so no text of an earlier case is left.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class OptionsFileTest : public ::testing::Test {
protected:
    fs::path file() const { return dir.path() / OptionsFile::kFileName; }
    zintra_test::TempDir dir;
};

TEST_F(OptionsFileTest, WhatIsSavedReadsBackTheSame) {
    // An edit starts from a fresh record, so a row states only what differs from the defaults; the
    // first row changes nothing and covers them as they stand.
    const std::pair<const char*, std::function<void(OptionsRecord&)>> cases[] = {
        {"defaults", [](OptionsRecord&) {}},
        {"quiet music", [](OptionsRecord& o) { o.audio.musicVolume = 0.3f; }},
        {"a full screen at 144 fps without vsync",
         [](OptionsRecord& o) {
             o.display.fullscreen = true;
             o.display.vsync = false;
             o.display.frameRateCap = 144;
         }},
        {"small interface, no shake, stay running unfocused",
         [](OptionsRecord& o) {
             o.interface.scale = 0.85f;
             o.gameplay.screenShake = 0;
             o.gameplay.pauseWhenUnfocused = false;
             o.audio.muteWhenUnfocused = true;
         }},
        {"other keys and dead zones",
         [](OptionsRecord& o) {
             Put(o.keys.moveUp, "I");
             Put(o.keys.reload, "F");
             o.controller.aimDeadZone = 0.4f;
         }},
        {"the reserved performance keys", [](OptionsRecord& o) {
             o.graphics.renderScale = 0.75f;
             Put(o.graphics.quality, "low");
         }}};
    for (const auto& [name, edit] : cases) {
        OptionsRecord options;
        edit(options);
        // Stops at a failed save, since the file from the row before would still be there and Load
        // would read that instead.
        ASSERT_TRUE(OptionsFile::Save(file(), options)) << name;
        const auto read = OptionsFile::Load(file());
        EXPECT_EQ(read.status, OptionsFile::Status::Read) << name;
        EXPECT_TRUE(read.options == options) << name << "\n" << Read(file());
    }
}

TEST_F(OptionsFileTest, TheFileIsIndentedJsonInSectionsForAPersonToEdit) {
    ASSERT_TRUE(OptionsFile::Save(file(), OptionsRecord{}));
    const std::string text = Read(file());
    // The newlines and spaces in the first fragment pin the layout: two spaces before a section,
    // four before its members, masterVolume first under audio, and 1.0 written with its decimal.
    for (const char* part : {"\n  \"audio\": {\n    \"masterVolume\": 1.0,", "\n  \"graphics\": {",
                             "\"renderScale\": 1.0", "\"weaponWheel\": \"Tab\"", "\"moveDeadZone\": 0.2"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_LT(text.find("\"audio\""), text.find("\"display\""));
    EXPECT_LT(text.find("\"keys\""), text.find("\"controller\""));
    struct stat info {};
    ASSERT_EQ(stat(file().c_str(), &info), 0);
    // The mask drops the file-type bits that st_mode also carries and leaves the permissions: 0600
    // is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(file().string() + ".new"));
}

TEST_F(OptionsFileTest, ADamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
    // There are two kinds of damage here: text that doesn't parse, such as the cut-short object,
    // and valid JSON of the wrong shape, such as a list at the top or a number where a section
    // belongs. One value of the wrong type is enough to give up the whole file.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "volume=loud"},
        {"cut short", "{\"audio\": {\"masterVolume\": 0.5"},
        {"empty", ""},
        {"a list", "[1, 2, 3]"},
        {"a section that is a number", "{\"audio\": 5}"},
        {"a volume that is text", "{\"audio\": {\"masterVolume\": \"loud\"}}"},
        {"a switch that is a list", "{\"display\": {\"vsync\": [true]}}"},
        {"bytes", "\x01\x02\xff\xfe"}};
    for (const auto& [name, text] : cases) {
        // Clears away what was kept aside for the row before, then makes the folder again, because
        // Write can't create one.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        Write(file(), text);
        const auto read = OptionsFile::Load(file());
        EXPECT_EQ(read.status, OptionsFile::Status::Damaged) << name;
        EXPECT_FALSE(read.problem.empty()) << name;
        EXPECT_TRUE(read.options == OptionsRecord{}) << name;
        // Must stop here on failure, because the lines below dereference keptAs.
        ASSERT_TRUE(read.keptAs.has_value()) << name;
        EXPECT_EQ(Read(*read.keptAs), text) << name << ": the damaged file is kept as it was";
        EXPECT_NE(read.keptAs->filename().string().find("settings.json.damaged-"), std::string::npos);
        EXPECT_FALSE(fs::exists(file())) << name;
    }
}

TEST_F(OptionsFileTest, AFolderInTheFilesPlaceIsMovedAsideToo) {
    // The folder has something in it, so moving it aside must carry its contents along, and the
    // Save at the end can only succeed once the name is free.
    fs::create_directories(file() / "inside");
    const auto read = OptionsFile::Load(file());
    EXPECT_EQ(read.status, OptionsFile::Status::Damaged);
    ASSERT_TRUE(read.keptAs.has_value());
    EXPECT_TRUE(fs::is_directory(*read.keptAs / "inside"));
    EXPECT_TRUE(OptionsFile::Save(file(), OptionsRecord{}));
}

TEST_F(OptionsFileTest, AMissingFileGivesTheDefaults) {
    const auto read = OptionsFile::Load(file());
    EXPECT_EQ(read.status, OptionsFile::Status::Missing);
    EXPECT_TRUE(read.options == OptionsRecord{});
}

TEST_F(OptionsFileTest, ValuesOutOfRangeAreBroughtIntoItAndTheRestIsKept) {
    struct Case {
        const char* text;
        std::function<bool(const OptionsRecord&)> holds;
    };
    // A masterVolume of 7 comes back as 1 while the 0.4 beside it stays; a width of 10 becomes 320
    // and a frame rate cap of -30 becomes 0. The last row adds an unknown key, which must not
    // disturb the rest.
    const Case cases[] = {
        {"{\"audio\": {\"masterVolume\": 7, \"musicVolume\": 0.4}}",
         [](const OptionsRecord& o) { return o.audio.masterVolume == 1 && o.audio.musicVolume == 0.4f; }},
        {"{\"audio\": {\"effectsVolume\": -1}}",
         [](const OptionsRecord& o) { return o.audio.effectsVolume == 0; }},
        {"{\"display\": {\"frameRateCap\": -30, \"width\": 10}}",
         [](const OptionsRecord& o) { return o.display.frameRateCap == 0 && o.display.width == 320; }},
        {"{\"interface\": {\"scale\": 3}}", [](const OptionsRecord& o) { return o.interface.scale == 1.0f; }},
        {"{\"controller\": {\"moveDeadZone\": 2}}",
         [](const OptionsRecord& o) {
             return o.controller.moveDeadZone == 0.9f && o.controller.aimDeadZone == 0.25f;
         }},
        {"{\"gameplay\": {\"pauseWhenUnfocused\": false}, \"unknown\": 1}",
         [](const OptionsRecord& o) { return !o.gameplay.pauseWhenUnfocused && o.display.vsync; }}};
    for (const Case& c : cases) {
        Write(file(), c.text);
        const auto read = OptionsFile::Load(file());
        // Out of range is not damage: the status stays Read, unlike for a value of the wrong type.
        EXPECT_EQ(read.status, OptionsFile::Status::Read) << c.text;
        EXPECT_TRUE(c.holds(read.options)) << c.text;
    }
}

}  // namespace
