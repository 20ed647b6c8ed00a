/*
 * Checks where DataPaths puts the data, config and state folders, which permissions they get, and
 * what is thrown when one cannot be made. A test calls Configure, with or without an override, and
 * then asks for the folders; errors in making them are expected from DataDir, not from Configure.
 * The environment and the settings of DataPaths are shared by the whole process, so the fixture
 * points HOME into a temporary folder before each test and undoes both afterwards.
 */
#include "platform/core/DataPaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The variables that are saved and restored. One that a test sets but that is not listed here
// would leak into later tests.
const char* const kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};

// Gives each test its own home folder and puts the environment back afterwards.
class DataPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset variable gets no entry in `saved`, which TearDown reads as a reason to unset it
        // again. Restoring it as an empty string would not be the same state.
        for (const char* name : kVariables)
            if (const char* value = std::getenv(name)) saved[name] = value;
        fs::create_directories(root / "home");
        Set("HOME", (root / "home").string());
        // Values from the shell that runs the tests would otherwise win over the HOME set above.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) unsetenv(name);
    }
    void TearDown() override {
        for (const char* name : kVariables) {
            auto found = saved.find(name);
            if (found == saved.end())
                unsetenv(name);
            else
                setenv(name, found->second.c_str(), 1);
        }
        // Drops the configured override, which points into this test's temporary folder.
        DataPaths::Reset();
    }
    static void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }
    static mode_t ModeOf(const fs::path& folder) {
        struct stat info {};
        // A failed stat is reported and leaves `info` zeroed, so the result is then 0. The mask
        // below keeps the permission bits and the setuid, setgid and sticky bits, and drops the
        // file type.
        EXPECT_EQ(stat(folder.c_str(), &info), 0) << folder;
        return info.st_mode & 07777;
    }

    std::map<std::string, std::string> saved;
    zintra_test::TempDir folder;
    // Initialised from `folder`, so it has to stay declared after it.
    fs::path root = folder.path();
};

TEST_F(DataPathsTest, FoldersFollowTheOverrideOrTheXdgRules) {
    // One setup and the three folders expected from it. Rows with xdgAsGiven hand the XDG values
    // over without the root prefix, since joining "" or "rel/d" to root would make an absolute
    // path and miss the case under test.
    struct Row {
        const char* name;
        std::optional<std::string> dataDir;                       // --data-dir, under root
        std::optional<std::string> xdgData, xdgConfig, xdgState;  // under root, unless passed as given
        bool xdgAsGiven;                                          // pass the XDG values unchanged
        std::string data, config, state;                          // expected, under root
    } rows[] = {
        {"defaults under home",
         {},
         {},
         {},
         {},
         false,
         "home/.local/share/zintra",
         "home/.config/zintra",
         "home/.local/state/zintra"},
        {"xdg variables", {}, "xd", "xc", "xs", false, "xd/zintra", "xc/zintra", "xs/zintra"},
        {"only one variable",
         {},
         {},
         {},
         "xs",
         false,
         "home/.local/share/zintra",
         "home/.config/zintra",
         "xs/zintra"},
        {"empty variables are ignored",
         {},
         "",
         "",
         "",
         true,
         "home/.local/share/zintra",
         "home/.config/zintra",
         "home/.local/state/zintra"},
        {"relative variables are ignored",
         {},
         "rel/d",
         "rel/c",
         "rel/s",
         true,
         "home/.local/share/zintra",
         "home/.config/zintra",
         "home/.local/state/zintra"},
        {"override wins over xdg", "saves", "xd", "xc", "xs", false, "saves", "saves/config", "saves/state"},
        {"override with trailing slash", "saves/", {}, {}, {}, false, "saves", "saves/config", "saves/state"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Dereferences `text`, so it may be called only for a value that is set; the loop below
        // checks that first.
        auto value = [&](const std::optional<std::string>& text) {
            return row.xdgAsGiven ? *text : (root / *text).string();
        };
        const std::pair<const char*, const std::optional<std::string>*> variables[] = {
            {"XDG_DATA_HOME", &row.xdgData},
            {"XDG_CONFIG_HOME", &row.xdgConfig},
            {"XDG_STATE_HOME", &row.xdgState}};
        // Sets or clears each of the three variables in every row, so nothing carries over from
        // the row before.
        for (auto [name, text] : variables) {
            if (*text)
                Set(name, value(*text));
            else
                unsetenv(name);
        }
        // For the row "saves/" the expected path has no slash at the end. Paths that differ in
        // that do not compare equal, so DataPaths has to drop it.
        DataPaths::Configure(row.dataDir ? std::optional<fs::path>((root / *row.dataDir).string())
                                         : std::nullopt);
        EXPECT_EQ(DataPaths::DataDir(), root / row.data);
        EXPECT_EQ(DataPaths::ConfigDir(), root / row.config);
        EXPECT_EQ(DataPaths::StateDir(), root / row.state);
        // Asking for a folder must also have created it.
        for (const std::string& folder : {row.data, row.config, row.state})
            EXPECT_TRUE(fs::is_directory(root / folder));
    }
}

TEST_F(DataPathsTest, RelativeOverrideBecomesAbsolute) {
    // Gives the way from the current folder to root/rel, so Configure receives a path that is not
    // absolute.
    DataPaths::Configure(fs::relative(root / "rel", fs::current_path()));
    EXPECT_TRUE(DataPaths::DataDir().is_absolute());
    // canonical needs a folder that exists, which the DataDir call above has seen to. It resolves
    // ".." and symbolic links, so two spellings of one folder compare equal.
    EXPECT_EQ(fs::canonical(DataPaths::DataDir()), fs::canonical(root / "rel"));
}

TEST_F(DataPathsTest, UnconfiguredUsesTheXdgRules) {
    DataPaths::Reset();
    EXPECT_EQ(DataPaths::DataDir(), root / "home/.local/share/zintra");
}

TEST_F(DataPathsTest, CreatedFoldersAreMode0700WhateverTheUmask) {
    // With mask 0 nothing is taken away, so a folder made with mode 0777 would stay open to
    // others. Mask 0277 takes the owner's write bit: 0700 would come out as 0500, and nothing
    // could be made inside. The mode therefore cannot be left to mkdir alone.
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        fs::path base = root / ("mask" + std::to_string(mask));
        mode_t previous = umask(mask);
        DataPaths::Configure(base / "deep" / "saves");
        // Called while the mask is in force. This one call has to make the whole chain: deep,
        // saves and the state folder.
        fs::path state = DataPaths::StateDir();
        // The umask belongs to the process, so it is put back before the checks.
        umask(previous);
        for (const fs::path& folder : {base / "deep", base / "deep" / "saves", state})
            EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    }
}

// Saves and logs are the user's alone: an existing folder of the game loses what others could do in
// it, the owner keeps what they had (a folder made read-only stays so), and the folders above are
// not the game's to change.
TEST_F(DataPathsTest, ExistingGameFoldersAreClosedToOthers) {
    // `after` is `before` without the bits for group and others: 0555 becomes 0500, not 0700.
    struct Case {
        mode_t before, after;
    } cases[] = {{0755, 0700}, {0777, 0700}, {0700, 0700}, {0555, 0500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        fs::path parent = root / ("parent" + std::to_string(c.before));
        fs::path saves = parent / "saves";
        fs::create_directories(saves / "state");
        // Set outright, because the mode from create_directories depends on the umask, and the
        // check below needs a known value.
        chmod(parent.c_str(), 0755);
        chmod((saves / "state").c_str(), c.before);
        chmod(saves.c_str(), c.before);
        DataPaths::Configure(saves);
        // Called for the effect on the folders; the returned paths are not needed.
        DataPaths::DataDir();
        DataPaths::StateDir();
        EXPECT_EQ(ModeOf(saves), c.after);
        EXPECT_EQ(ModeOf(saves / "state"), c.after);
        EXPECT_EQ(ModeOf(parent), 0755u);
        // Gives the owner write access again after the 0555 case, since entries cannot be removed
        // from a folder that is read-only.
        chmod(saves.c_str(), 0700);
    }
}

TEST_F(DataPathsTest, FolderThatCannotBeMadeNamesThePathAndTheReason) {
    fs::path blocker = root / "blocker";
    std::ofstream(blocker) << "a file where a folder should be";
    DataPaths::Configure(blocker / "saves");
    try {
        DataPaths::DataDir();
        // FAIL records the failure and returns; it throws nothing that the catch below could take
        // for the expected error.
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        // The message names the part of the path that stood in the way, the blocker, and not just
        // the folder asked for.
        EXPECT_NE(message.find("DataPaths : could not create folder '" + blocker.string() + "'"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("not a folder"), std::string::npos) << message;
    }
}

TEST_F(DataPathsTest, OsErrorIsInTheMessage) {
    // A name longer than any file system allows fails in mkdir itself.
    fs::path tooLong = root / std::string(300, 'n');
    DataPaths::Configure(tooLong);
    try {
        DataPaths::DataDir();
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(tooLong.string()), std::string::npos) << message;
        // The system's own text for ENAMETOOLONG, so the cause given by the failed call must reach
        // the message.
        EXPECT_NE(message.find("File name too long"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace platform
