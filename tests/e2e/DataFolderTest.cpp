// The data folder in the real binary: one game at a time on it, and a folder the game cannot write
// still shows the player's progress, with a message that it cannot be saved.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/ZintraProcess.h"
#include "platform/services/KeyValueStore.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

namespace fs = std::filesystem;

// Whether some process holds the folder's lock.
bool Locked(const fs::path& data) {
    const int fd = ::open((data / "zintra.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

TEST(DataFolderTest, ASecondGameOnTheFolderSaysSoAndExitsWithoutTouchingIt) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path first = dir.path() / "first", second = dir.path() / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    ZintraProcess game({ZINTRA_BINARY, "--headless", "--data-dir", data.string()}, first);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Locked(data) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Locked(data)) << "the first game never took the folder's lock";

    const ProcessResult again =
        ZintraProcess({ZINTRA_BINARY, "--headless", "--data-dir", data.string(), "--frames", "3"}, second)
            .Wait(std::chrono::seconds(30));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("Zintra is already running with this data folder (" + data.string()),
              std::string::npos)
        << again.err;
    EXPECT_EQ(again.err.find("KeyValueStore"), std::string::npos) << "the second game opened the store";

    // Give the first game time to get past start-up, so the signal meets the frame loop.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)).exitCode, 0);
    EXPECT_FALSE(Locked(data));
}

// Root ignores modes, so the game is run as nobody, over a folder handed to nobody.
TEST(DataFolderTest, AReadOnlyFolderShowsTheProgressAndTellsThePlayerItCannotBeSaved) {
    const bool root = ::geteuid() == 0;
    if (root && std::system("setpriv --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs setpriv (util-linux)";
    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data / "state");
    fs::create_directories(data / "config");
    {
        platform::KeyValueStore store(data / platform::KeyValueStore::kFileName);
        store.SetInt("BasicTutorial", 0);  // a player past the tutorial
        store.SetString("PDATA", "{\"zone\":0,\"level\":7,\"coin\":345}");
        store.Save();
    }
    std::ofstream(dir.path() / "script.txt")
        << "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
           "{\"dump\": \"menu.json\", \"object\": \"GlobalCanvas/MessagePopupView/Background/Label\"}\n";
    std::vector<std::string> command = {ZINTRA_BINARY, "--headless", "--data-dir",
                                        data.string(), "--script",   "script.txt"};
    if (root) {
        for (const auto& item : fs::recursive_directory_iterator(data))
            ::lchown(item.path().c_str(), 65534, 65534);
        ::chown(data.c_str(), 65534, 65534);
        ::chown(dir.path().c_str(), 65534, 65534);  // the script's dump is written here
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    ::chmod(data.c_str(), 0500);
    const ProcessResult run = ZintraProcess(command, dir.path()).Wait();
    ::chmod(data.c_str(), 0700);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto dump = nlohmann::json::parse(ReadWhole(dir.path() / "menu.json"));
    EXPECT_EQ(dump.at("scene"), "Main Scene") << "a player with a save was sent to the tutorial";
    EXPECT_NE(dump.at("prefs").at("PDATA").get<std::string>().find("\"level\":7"), std::string::npos)
        << dump.at("prefs");
    std::string shown;
    for (const auto& component : dump.at("object").at("components"))
        if (component.at("type") == "Text") shown = component.at("fields").at("text");
    EXPECT_EQ(shown, "Progress cannot be saved: the data folder is read-only.");
    EXPECT_NE(run.err.find("KeyValueStore : cannot write"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zintra_test
