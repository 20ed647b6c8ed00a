// Damaged saves and unusable data folders in the real binary: every run starts with a clear
// message, or exits 1 naming the problem where nothing can be done, and keeps the damaged data.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "e2e/StoreFile.h"
#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

namespace fs = std::filesystem;

// Each row of a table damages a fresh data folder in one way, runs the game on it headless for
// three seconds, and compares the exit code, the message on stderr and what is left on disk. The
// test copies the store, record and log after the damage is done and before the game starts, since
// the checks afterwards compare against those bytes. Rows about file modes run the game as an
// unprivileged user, and the full-disk row runs it on a small tmpfs. The helpers write the damage,
// switch the user or disk, and read the results back.
constexpr const char* kRecord = R"({"zone":1,"level":4,"coin":777})";

std::string RandomBytes(std::size_t count) {
    // The fixed seed gives the same bytes on every run, so a failing row can be repeated.
    std::mt19937 random(21);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

fs::path Store(const fs::path& data) {
    return data / "prefs.sqlite3";
}

// How the damaged data is kept.
enum class Kept {
    FileAside,      // the store's bytes, moved aside as prefs.sqlite3.damaged-*
    RecordBackup,   // the record's text, under "PDATA_BACKUP" beside the record the game used
    Progress,       // the record itself: its zone, level and coins
    LogAside,       // the record, and the store's log moved aside as prefs.sqlite3-wal.damaged-*
    PathUntouched,  // the data folder's path, which is no folder, as it was
    Nothing,        // nothing was there to keep
};

// Who runs the game where the file modes matter (root passes them all), and on what disk.
enum class Where { Owner, Nobody, FullDisk };

// One row of the table. prepare gets a path where nothing exists yet and may put a folder or a
// plain file there. Rows that leave out where run as the current user on the ordinary disk.
struct Damage {
    const char* name;
    void (*prepare)(const fs::path& data);
    int exitCode;
    const char* message;  // on stderr
    Kept kept;
    Where where = Where::Owner;
};

void MakeGoodStore(const fs::path& data) {
    MakeStore(Store(data), kRecord);
}
void StoreRecord(const fs::path& data, const std::string& record) {
    MakeStore(Store(data), record);
}

const Damage kDamages[] = {
    {"TruncatedStore",
     [](const fs::path& data) {
         MakeGoodStore(data);
         // The first half keeps the file header, so SQLite still takes it for a database and calls
         // it malformed, unlike the random bytes below.
         fs::resize_file(Store(data), fs::file_size(Store(data)) / 2);
     },
     0, "is damaged (database disk image is malformed); moved it to", Kept::FileAside},
    {"ZeroLengthStore",
     [](const fs::path& data) {
         fs::create_directories(data);
         WriteFile(Store(data), "");
     },
     0, "is empty; starting a fresh store", Kept::Nothing},
    {"RandomByteStore",
     [](const fs::path& data) {
         fs::create_directories(data);
         WriteFile(Store(data), RandomBytes(16384));
     },
     0, "is damaged (file is not a database); moved it to", Kept::FileAside},
    {"GarbageLog",
     [](const fs::path& data) {
         MakeGoodStore(data);
         // The store itself stays good, so the record must survive while only the log is moved
         // aside.
         WriteFile(data / "prefs.sqlite3-wal", RandomBytes(9000));
     },
     0, "prefs.sqlite3-wal' is no SQLite log; moved it to", Kept::LogAside},
    {"WrongTableShape",
     [](const fs::path& data) {
         fs::create_directories(data);
         // SQLite can open this file without complaint; only a look at the table's columns shows
         // that it is not the game's store.
         platform::RunSql(Store(data),
                          "CREATE TABLE prefs (name, number); INSERT INTO prefs VALUES ('PDATA', 5)");
     },
     0, "is damaged (column 1 of table prefs is not 'key TEXT PRIMARY KEY')", Kept::FileAside},
    {"RecordOfWrongTypes",
     [](const fs::path& data) { StoreRecord(data, R"({"zone":"one","level":[4],"coin":{"n":777}})"); }, 0,
     "the saved progress could not be read (PDATA: /zone: expected an integer, got a string)",
     Kept::RecordBackup},
    {"RecordStoredAsANumber",
     [](const fs::path& data) {
         MakeGoodStore(data);
         platform::RunSql(Store(data), "UPDATE prefs SET type = 'int', value = 777 WHERE key = 'PDATA'");
     },
     0, "the saved progress is not stored as text", Kept::RecordBackup},
    {"RecordStoredAsBytes",
     [](const fs::path& data) {
         MakeGoodStore(data);
         // The cast keeps the bytes and changes only their storage class, so the text would still
         // be readable as a record.
         platform::RunSql(Store(data), "UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = 'PDATA'");
     },
     0, "the saved progress is not stored as text", Kept::RecordBackup},
    {"HugeNumbers",
     [](const fs::path& data) {
         // The level is too large even for 64 bits and the coins need a floating-point value,
         // while zone 0 is in range.
         const char* huge = R"({"zone":0,"level":99999999999999999999,"coin":1e300})";
         StoreRecord(data, huge);
     },
     0, "/coin: 1e+300 is outside the range of an integer; clamped to 2147483647", Kept::RecordBackup},
    {"NegativeIndices",
     [](const fs::path& data) {
         StoreRecord(data,
                     R"({"zone":-3,"level":-7,"coin":-50,"lastSelectedWeapon":-1,"weapons":[{"type":-9}]})");
     },
     0, "zone -3 is outside 0..4; set to 0; level -7 is outside 0..19; set to 0; coin -50",
     Kept::RecordBackup},
    {"DeepNesting",
     [](const fs::path& data) {
         // The brackets are balanced, so this is well-formed JSON, and the expected message is
         // about the field's type. A reader that recursed once per bracket could run out of stack
         // before getting there.
         std::string record = "{\"joystickData\":";
         record.append(100000, '[').append(100000, ']').append("}");
         StoreRecord(data, record);
     },
     0, "the saved progress could not be read (PDATA: /joystickData: expected an object", Kept::RecordBackup},
    {"HugeString",
     [](const fs::path& data) {
         std::string record = "{\"coin\":\"";
         // The digits stand inside quotes, so this is a string of 20 million characters and not a
         // number. The backup has to hold all of it.
         record.append(20'000'000, '9').append("\"}");
         StoreRecord(data, record);
     },
     0, "the saved progress could not be read (PDATA: /coin: expected an integer, got a string)",
     Kept::RecordBackup},
    {"DataFolderIsAFile", [](const fs::path& data) { WriteFile(data, "not a folder\n"); }, 1,
     "could not create folder '", Kept::PathUntouched},
    {"ReadOnlyDataFolder",
     [](const fs::path& data) {
         MakeGoodStore(data);
         // The state folder has to be made first: mode 0500 on its parent leaves no right to add
         // entries.
         fs::create_directories(data / "state");
         ::chmod(data.c_str(), 0500);
     },
     0, "the data folder is read-only; reading it as it is", Kept::Progress, Where::Nobody},
    {"UnwritableStateFolder",
     [](const fs::path& data) {
         MakeGoodStore(data);
         fs::create_directories(data / "state");
         ::chmod((data / "state").c_str(), 0500);
     },
     0, "Log : could not open log file", Kept::Progress, Where::Nobody},
    {"FullDisk", [](const fs::path& data) { MakeGoodStore(data); }, 0, "the disk is full", Kept::Progress,
     Where::FullDisk},
};

// A small tmpfs, mounted for the test's life (mount needs root, or CAP_SYS_ADMIN).
class SmallDisk {
public:
    // A refused mount is not an error here: mounted() stays false and the test skips the row.
    explicit SmallDisk(const fs::path& at) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
    }
    ~SmallDisk() {
        // A lazy unmount succeeds even while a file on the disk is still open, which a plain one
        // would refuse.
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Takes every free block.
    void Fill() const {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, '\0');
        // Flushing after each block brings a full disk to light at once, and the failed stream
        // ends the loop. The limit of 1024 blocks is 4 MiB, sixteen times the disk's 256 KiB.
        for (int i = 0; i < 1024 && filler.write(block.data(), block.size()); ++i) filler.flush();
    }
    void Free() const { fs::remove(at_ / "filler"); }

private:
    fs::path at_;
    bool mounted_ = false;
};

// Gives the whole tree to the ids that setpriv switches to. Mode 0500 grants rights to the owner
// alone, so the game must own the folder to read it.
void HandToNobody(const fs::path& top) {
    for (const auto& item : fs::recursive_directory_iterator(top))
        ::lchown(item.path().c_str(), 65534, 65534);
    ::chown(top.c_str(), 65534, 65534);
}

// Reduces a record to zone/level/coin, so kRecord becomes "1/4/777" and other fields in the saved
// record do not matter. A field that is absent counts as -1, and bad JSON gives a text of its own
// instead of throwing.
std::string Progress(const std::optional<std::string>& record) {
    if (!record) return "no record";
    const auto json = nlohmann::json::parse(*record, nullptr, false);
    if (!json.is_object()) return "unreadable record";
    return std::to_string(json.value("zone", -1)) + "/" + std::to_string(json.value("level", -1)) + "/" +
           std::to_string(json.value("coin", -1));
}

// The one file moved aside under `prefix` (not its log or index), or an empty path.
fs::path MovedAside(const fs::path& data, const std::string& prefix = "prefs.sqlite3.damaged-") {
    fs::path aside;
    for (const auto& item : fs::directory_iterator(data)) {
        const std::string name = item.path().filename().string();
        // A store's log and index may share its prefix and would otherwise count as a second moved
        // file.
        if (!name.starts_with(prefix) || name.ends_with("-wal") || name.ends_with("-shm")) continue;
        EXPECT_TRUE(aside.empty()) << "moved aside twice: " << aside << " and " << item.path();
        aside = item.path();
    }
    return aside;
}

class DamagedDataTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDataTest, StartsWithAClearMessageAndKeepsTheDamagedData) {
    const Damage& damage = GetParam();
    // Root passes file modes, so it has to switch user for the Nobody rows; another user is
    // already bound by them and runs the game directly.
    const bool root = ::geteuid() == 0;
    if (damage.where == Where::Nobody && root && std::system("setpriv --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs setpriv (util-linux) to run the game as nobody";
    TempDir dir;
    // Declared after dir, so it is destroyed first and the tmpfs is unmounted before the folder
    // holding it is removed.
    std::optional<SmallDisk> disk;
    fs::path data = dir.path() / "data";
    if (damage.where == Where::FullDisk) {
        disk.emplace(dir.path() / "disk");
        if (!disk->mounted()) GTEST_SKIP() << "mounting a small tmpfs is not permitted here";
        data = dir.path() / "disk" / "data";
    }
    damage.prepare(data);
    // A path that is not a regular file gives an empty copy, so rows without a store or with a
    // proper folder pass through here too.
    const std::string storeBefore = fs::is_regular_file(Store(data)) ? ReadWhole(Store(data)) : "";
    const std::optional<std::string> recordBefore = StoredText(Store(data), "PDATA", true);
    const std::string pathBefore = fs::is_regular_file(data) ? ReadWhole(data) : "";
    const std::string logBefore = ReadWhole(data / "prefs.sqlite3-wal");

    std::vector<std::string> command = {ZINTRA_BINARY, "--headless", "--data-dir",
                                        data.string(), "--seconds",  "3"};
    if (damage.where == Where::Nobody && root) {
        HandToNobody(dir.path());
        // setpriv goes in front of the unchanged command. Clearing the groups keeps root's
        // supplementary groups from granting access.
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    // The disk is filled only now because prepare needed room for the store, and freed before the
    // checks open that store again.
    if (disk) disk->Fill();
    const ProcessResult run = ZintraProcess(command, dir.path()).Wait();
    if (disk) disk->Free();
    // Gives the owner write access again after the read-only row, for the checks and the removal
    // of the folder.
    if (fs::is_directory(data)) ::chmod(data.c_str(), 0700);

    EXPECT_EQ(run.exitCode, damage.exitCode) << run.err;
    EXPECT_NE(run.err.find(damage.message), std::string::npos) << run.err;
    // This message must be absent in every row, including those where the game could not write its
    // store.
    EXPECT_EQ(run.err.find("KeyValueStore : a transaction was left"), std::string::npos) << run.err;
    switch (damage.kept) {
        case Kept::FileAside: {
            const fs::path aside = MovedAside(data);
            ASSERT_FALSE(aside.empty()) << "the damaged store was not kept";
            EXPECT_EQ(ReadWhole(aside), storeBefore) << "the damaged store was changed on its way aside";
            break;
        }
        case Kept::RecordBackup:
            EXPECT_EQ(StoredText(Store(data), "PDATA_BACKUP"), recordBefore);
            // A backup alone is not enough: the record under its usual key must parse as JSON as
            // well.
            EXPECT_TRUE(nlohmann::json::accept(StoredText(Store(data), "PDATA").value_or("")))
                << "the game went on without a readable record";
            break;
        case Kept::LogAside:
            EXPECT_EQ(ReadWhole(MovedAside(data, "prefs.sqlite3-wal.damaged-")), logBefore);
            // Losing the log must not cost the player's progress, so the record is checked as
            // well.
            [[fallthrough]];
        case Kept::Progress:
            EXPECT_EQ(Progress(StoredText(Store(data), "PDATA")), Progress(std::string(kRecord)));
            break;
        case Kept::PathUntouched:
            EXPECT_EQ(ReadWhole(data), pathBefore);
            break;
        case Kept::Nothing:
            break;
    }
    // Where the data path is itself a file there is no store to check. Otherwise the store now in
    // place, fresh or kept, must be sound.
    if (fs::is_regular_file(Store(data))) {
        EXPECT_EQ(IntegrityCheck(Store(data)), "ok");
    }
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, DamagedDataTest, ::testing::ValuesIn(kDamages),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zintra_test
