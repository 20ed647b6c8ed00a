#pragma once
// An SQLite file layer over the default one that counts the operations which change files on disk
// (write, truncate, sync, delete) and, from a chosen one on, either kills the process just before
// it (a crash at that point) or fails every write as a full disk would. It is the default file
// layer of the process while an instance lives, so a store opened meanwhile goes through it.
namespace zintra_test {

class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The process dies by SIGKILL instead of doing its n-th changing operation (counted from 1).
    void KillBefore(int n);
    // While on, every write fails with SQLITE_FULL.
    void SetDiskFull(bool full);
    // Changing operations done so far.
    int Count() const;
};

}  // namespace zintra_test
