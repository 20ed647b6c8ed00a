// A store whose file cannot be written (read-only folder, full disk, a folder in its place) still
// shows what it holds, keeps the run's changes in memory and says why; and its files are the user's alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/KeyValueStoreTestKit.h"
#include "support/FaultVfs.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Entry = KeyValueStore::Entry;

constexpr uid_t kNobody = 65534;

// Runs `body` in a child that cannot write `folder` and returns what it reported ("" when all was
// well). As an ordinary user the folder's mode does it; root ignores modes, so the child hands the
// folder to nobody and becomes nobody first.
std::string InReadOnlyFolder(const fs::path& folder, const std::function<std::string()>& body) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        if (geteuid() == 0) {
            for (const auto& item : fs::directory_iterator(folder))
                lchown(item.path().c_str(), kNobody, kNobody);
            if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(2);
        }
        chmod(folder.c_str(), 0500);
        const std::string text = body();
        if (!text.empty() && write(report[1], text.data(), text.size()) < 0) _exit(3);
        _exit(0);
    }
    close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    chmod(folder.c_str(), 0700);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        text += " (the child failed: " + std::to_string(status) + ")";
    return text;
}

// A player's save: the record and the finished tutorial.
const std::vector<Entry> kSave = {{"BasicTutorial", 0}, {"PDATA", std::string("{\"zone\":1,\"level\":4}")}};

void WriteSave(const fs::path& file) {
    KeyValueStore store(file);
    for (const Entry& entry : kSave) {
        if (entry.type() == KeyValueStore::Type::Int)
            store.SetInt(entry.key, std::get<int>(entry.value));
        else
            store.SetString(entry.key, std::get<std::string>(entry.value));
    }
    store.Save();
}

// The save written by a game that was killed: the last commits are in the log only, beside its index.
void WriteSaveAndDie(const fs::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        KeyValueStore store(file);
        store.SetInt("BasicTutorial", 0);
        store.Save();
        store.SetString("PDATA", std::get<std::string>(kSave[1].value));  // after the save: in the log only
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

class KeyValueStoreAccessTest : public ::testing::Test {
protected:
    zintra_test::TempDir dir;
    fs::path folder = dir.path() / "data";
    fs::path file = folder / KeyValueStore::kFileName;
    void SetUp() override { fs::create_directory(folder); }
};

TEST_F(KeyValueStoreAccessTest, AReadOnlyFolderShowsTheSaveAndKeepsChangesInMemory) {
    struct Case {
        const char* name;
        void (*save)(const fs::path&);
        bool filesReadOnly;  // with writable files a read-only folder is no obstacle to the log
    } cases[] = {
        {"saved and closed", WriteSave, false},
        {"killed with commits in the log, everything read-only", WriteSaveAndDie, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& item : fs::directory_iterator(folder)) fs::remove(item.path());
        c.save(file);
        if (c.filesReadOnly)
            for (const auto& item : fs::directory_iterator(folder)) chmod(item.path().c_str(), 0400);
        const std::string report = InReadOnlyFolder(folder, [this]() -> std::string {
            KeyValueStore store(file);
            if (store.All() != kSave) return "the save did not show";
            if (store.SaveProblem() != "the data folder is read-only")
                return "problem: '" + store.SaveProblem() + "'";
            if (store.IsPersistent()) return "claims to be persistent";
            store.SetInt("BasicTutorial", 1);
            store.SetInt("coins", 5);
            store.DeleteKey("PDATA");
            store.Save();
            if (store.GetInt("BasicTutorial") != 1 || store.GetInt("coins") != 5 || store.HasKey("PDATA"))
                return "the run's changes were not kept in memory";
            return {};
        });
        EXPECT_EQ(report, "");
        EXPECT_EQ(KeyValueStore(file).All(), kSave) << "the file changed";
    }
}

TEST_F(KeyValueStoreAccessTest, AFolderWhereTheFileShouldBeIsNamedAsTheProblem) {
    fs::create_directory(file);
    KvsLogCapture log;
    KeyValueStore store(file);
    EXPECT_EQ(store.SaveProblem(), "'prefs.sqlite3' in the data folder is a folder, not a file");
    EXPECT_TRUE(log.Has(Log::Level::Error, {"KeyValueStore : ", file.string(), "is a folder"}));
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_TRUE(fs::is_empty(file));
}

TEST_F(KeyValueStoreAccessTest, AFullDiskKeepsChangesInMemoryUntilThereIsRoomAgain) {
    WriteSave(file);
    zintra_test::FaultVfs disk;
    KeyValueStore store(file);
    EXPECT_EQ(store.All(), kSave);
    disk.SetDiskFull(true);
    store.SetInt("coins", 5);
    store.Save();
    EXPECT_EQ(store.SaveProblem(), "the disk is full");
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.PendingCount(), 1u);

    disk.SetDiskFull(false);
    store.SetInt("level", 2);  // the next change tries again, and takes the waiting one along
    EXPECT_EQ(store.SaveProblem(), "");
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(QueryRows(file, "SELECT key, value FROM prefs WHERE key IN ('coins', 'level') ORDER BY key"),
              (std::vector<std::string>{"coins|5", "level|2"}));
}

TEST_F(KeyValueStoreAccessTest, AFullDiskAtTheFirstStartIsNamedAsTheProblem) {
    zintra_test::FaultVfs disk;
    disk.SetDiskFull(true);
    KeyValueStore store(file);
    EXPECT_EQ(store.SaveProblem(), "the disk is full");
    store.SetInt("BasicTutorial", 0);
    EXPECT_EQ(store.GetInt("BasicTutorial", 1), 0);
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(KeyValueStoreAccessTest, TheFileAndItsLogAreTheUsersAloneWhateverTheUmask) {
    const mode_t old = umask(0);
    {
        KeyValueStore store(file);
        store.SetInt("level", 1);  // the log and its index exist while the store is open
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(ModeOf(file.string() + suffix), 0600u) << suffix;
    }
    // Files left loose by an older version (here by a killed game) are tightened when opened again.
    fs::remove(file);
    WriteSaveAndDie(file);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(fs::exists(file.string() + suffix)) << suffix;
        chmod((file.string() + suffix).c_str(), 0644);
    }
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.All(), kSave);
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(ModeOf(file.string() + suffix), 0600u) << suffix;
    }
    umask(old);
}

}  // namespace
}  // namespace platform
