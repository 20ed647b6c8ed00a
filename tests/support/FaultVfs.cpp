/*
 * Puts a thin layer between SQLite and its default file layer. Opening a file builds a wrapper
 * whose method table passes each call on to the real file, and the calls that change the disk go
 * through one counter first, where the process may be killed. The counter, the switches and the
 * default layer sit in one global state, because SQLite calls plain functions. That state allows
 * one instance at a time and is reset by each new one.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace zintra_test {
namespace {

struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    int count = 0;
    int killBefore = 0;
    bool diskFull = false;
};
State gState;

// A file of ours: the methods table, then the real layer's file right behind.
struct FaultFile {
    // Must stay first: SQLite holds a pointer to this member, and Real casts it back to the whole
    // struct.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file)->real;
}

void Changing() {
    // Counts before the operation runs, so with 3 set, two operations are done and the third is
    // not. The count is at least 1 here, so the initial 0 never kills.
    if (++gState.count == gState.killBefore) raise(SIGKILL);
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Changing();
    // A refused write has already been counted, and the real file stays untouched.
    if (gState.diskFull) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Changing();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Changing();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// Version 3 of the table: the default layer's files all have it.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultFile*>(file);
    // SQLite allocates both parts as one block of szOsFile bytes, so the real file begins right
    // after ours.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->base.pMethods = nullptr;
    int code = gState.real->xOpen(gState.real, name, ours->real, flags, outFlags);
    // SQLite closes a file whose method table is set, even after a failed open. Ours is therefore
    // set exactly when the real one is.
    if (ours->real->pMethods) ours->base.pMethods = &kMethods;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Changing();
    return gState.real->xDelete(gState.real, name, syncDir);
}

}  // namespace

FaultVfs::FaultVfs() {
    // The real pointer doubles as the mark that an instance is alive; the destructor clears it.
    if (gState.real) throw std::logic_error("FaultVfs : only one at a time");
    gState = State{};
    gState.real = sqlite3_vfs_find(nullptr);
    // Starts from a copy, so the methods not replaced below are still the default layer's own.
    gState.vfs = *gState.real;
    gState.vfs.zName = "zintra-fault";
    gState.vfs.pNext = nullptr;
    // Room for our struct and the real file behind it.
    gState.vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gState.real->szOsFile;
    gState.vfs.xOpen = Open;
    gState.vfs.xDelete = Delete;
    sqlite3_vfs_register(&gState.vfs, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&gState.vfs);
    gState.real = nullptr;
}

void FaultVfs::KillBefore(int n) {
    gState.killBefore = n;
}
void FaultVfs::SetDiskFull(bool full) {
    gState.diskFull = full;
}
int FaultVfs::Count() const {
    return gState.count;
}

}  // namespace zintra_test
