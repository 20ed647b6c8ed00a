/*
 * Moves analytics lines from the callers' threads to files through one background thread. Append
 * and Flush touch only the queue and counters under mutex_, while Run swaps the queue out, writes
 * it with the lock released and puts failed records back at the front. Flush is matched to
 * attempts by generation numbers: it raises flushRequested_ and waits until flushServed_ has
 * caught up. The shared writer is a lazily made instance behind its own mutex, gSharedMutex.
 */
#include "platform/services/AnalyticsWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::mutex gSharedMutex;
std::unique_ptr<AnalyticsWriter> gShared;

std::filesystem::path SharedFolder() {
    try {
        return DataPaths::StateDir();
    } catch (const std::exception& e) {
        // Records are kept in memory; each attempt to write them fails and says so once.
        Log::Error("AnalyticsWriter : no state folder for analytics: ", e.what());
        return {};
    }
}

}  // namespace

AnalyticsWriter::AnalyticsWriter(std::filesystem::path folder, std::chrono::milliseconds retryDelay)
    : folder_(std::move(folder)), retryDelay_(retryDelay) {
    // Set before the thread starts, so a Flush right after construction waits for the thread
    // instead of taking the not-running path.
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

AnalyticsWriter::~AnalyticsWriter() {
    Shutdown();
}

void AnalyticsWriter::Append(std::string_view fileName, std::string line) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(Record{std::string(fileName), std::move(line)});
    }
    wake_.notify_one();
}

bool AnalyticsWriter::Flush() {
    std::unique_lock lock(mutex_);
    // With the thread gone nobody would signal done_, so the answer is simply whether anything is
    // left over.
    if (!running_) return pending_.empty();
    const std::uint64_t generation = ++flushRequested_;
    wake_.notify_one();
    // The check on running_ lets a waiting Flush return if the thread ends before serving it.
    done_.wait(lock, [&] { return flushServed_ >= generation || !running_; });
    return lastAttemptOk_ && flushServed_ >= generation;
}

void AnalyticsWriter::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Makes a repeated call harmless, which the destructor relies on after an explicit
        // Shutdown.
        if (!thread_.joinable()) return;
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::size_t AnalyticsWriter::PendingCount() const {
    std::lock_guard lock(mutex_);
    // Includes the batch being written, so the count does not dip to zero while those records may
    // still fail and come back.
    return pending_.size() + inFlight_;
}

void AnalyticsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !pending_.empty() || flushRequested_ > flushServed_; });
        // Read under the same lock as the swap below. If request 6 arrives while a batch for
        // generation 5 is being written, flushServed_ becomes 5 and that caller waits for the next
        // round, which takes in its records.
        const std::uint64_t generation = flushRequested_;
        const bool sync = stop_ || generation > flushServed_;
        std::deque<Record> batch;
        batch.swap(pending_);
        inFlight_ = batch.size();
        // Disk work runs unlocked, so Append waits at most for a short queue operation.
        lock.unlock();
        std::deque<Record> failed = WriteBatch(std::move(batch), sync);
        lock.lock();
        lastAttemptOk_ = failed.empty();
        inFlight_ = 0;
        // Lines queued meanwhile come after the ones that failed, so each file keeps its order.
        pending_.insert(pending_.begin(), std::make_move_iterator(failed.begin()),
                        std::make_move_iterator(failed.end()));
        flushServed_ = generation;
        done_.notify_all();
        // On stop, keep going while records that came in during the last attempt can still be written.
        if (stop_ && (pending_.empty() || !lastAttemptOk_)) break;
        // New records are left out of this condition on purpose: they do not cut the delay short,
        // so a full disk is not hammered on each Append. A flush or a stop does end it early.
        if (!lastAttemptOk_)
            wake_.wait_for(lock, retryDelay_, [&] { return stop_ || flushRequested_ > flushServed_; });
    }
    // Changed under the lock, so a Flush either sees it at once or is woken by the notify below.
    running_ = false;
    const std::size_t lost = pending_.size();
    lock.unlock();
    done_.notify_all();
    CloseFiles();
    if (lost > 0)
        Log::Error("AnalyticsWriter : ", lost, " analytics records could not be written to ",
                   folder_.string());
}

std::deque<AnalyticsWriter::Record> AnalyticsWriter::WriteBatch(std::deque<Record> batch, bool sync) {
    // One write per file: the lines of a file keep their order, files do not depend on each other.
    std::vector<std::string> order;
    // The map sorts by name, so `order` separately keeps the files in order of first appearance.
    // Records a:1, b:1, a:2 become one write of "1\n2\n" to a and one of "1\n" to b.
    std::map<std::string, std::string> bytes;
    for (const Record& record : batch) {
        auto [it, added] = bytes.try_emplace(record.file);
        if (added) order.push_back(record.file);
        it->second += record.line;
        it->second += '\n';
    }
    std::vector<std::string> failedFiles;
    for (const std::string& file : order)
        if (!WriteFile(file, bytes[file], sync)) failedFiles.push_back(file);

    std::deque<Record> failed;
    if (failedFiles.empty()) {
        if (failureLogged_) Log::Info("AnalyticsWriter : writing analytics records works again");
        // Re-arms ReportFailure, so the next outage is logged again.
        failureLogged_ = false;
        return failed;
    }
    for (Record& record : batch)
        for (const std::string& file : failedFiles)
            if (record.file == file) failed.push_back(std::move(record));
    return failed;
}

bool AnalyticsWriter::WriteFile(const std::string& file, const std::string& bytes, bool sync) {
    int fd = OpenFile(file);
    if (fd < 0) return false;
    struct stat before {};
    bool sized = fstat(fd, &before) == 0;
    if (sized && before.st_nlink == 0) {
        // Someone removed the file since it was opened: start a new one rather than write into the void.
        close(fd);
        files_.erase(file);
        fd = OpenFile(file);
        if (fd < 0) return false;
        sized = fstat(fd, &before) == 0;
    }
    std::size_t done = 0;
    // write may accept fewer bytes than offered; `done` marks where the next call continues.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first because ftruncate can overwrite errno. A write that returns 0 sets no
            // errno, so it is reported as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            // Cut a half-written line off again, so the retry does not leave a broken record behind.
            if (done > 0 && sized && ftruncate(fd, before.st_size) != 0) {
                ReportFailure(file + ": could not remove a partly written record: " + std::strerror(errno));
            }
            ReportFailure(file + ": " + std::strerror(error));
            close(fd);
            // Forgetting the descriptor sends the retry through OpenFile, which ensures the folder
            // and opens the file anew.
            files_.erase(file);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // EINVAL means the target does not support syncing, as with some special files, and is not
    // counted as a failure.
    if (sync && fdatasync(fd) != 0 && errno != EINVAL) {
        // The bytes are in the file already; writing them again would only duplicate them.
        ReportFailure(file + ": could not sync: " + std::strerror(errno));
    }
    return true;
}

int AnalyticsWriter::OpenFile(const std::string& file) {
    if (auto it = files_.find(file); it != files_.end()) return it->second;
    // SharedFolder returns an empty path when there is no state folder; without this check the
    // file would land in the working directory.
    if (folder_.empty()) {
        ReportFailure("no folder to write " + file + " to");
        return -1;
    }
    try {
        DataPaths::EnsureFolder(folder_);
    } catch (const std::exception& e) {
        ReportFailure(e.what());
        return -1;
    }
    const std::filesystem::path path = folder_ / file;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        ReportFailure(path.string() + ": " + std::strerror(errno));
        return -1;
    }
    files_[file] = fd;
    return fd;
}

void AnalyticsWriter::CloseFiles() {
    for (const auto& [file, fd] : files_) close(fd);
    files_.clear();
}

void AnalyticsWriter::ReportFailure(const std::string& what) {
    if (failureLogged_) return;
    failureLogged_ = true;
    Log::Error("AnalyticsWriter : cannot write analytics records (kept and retried): ", what);
}

AnalyticsWriter& AnalyticsWriter::Shared() {
    std::lock_guard lock(gSharedMutex);
    // The reference returned is good only until ShutdownShared destroys the writer, so callers
    // should ask again rather than store it.
    if (!gShared) gShared = std::make_unique<AnalyticsWriter>(SharedFolder());
    return *gShared;
}

bool AnalyticsWriter::FlushShared() {
    std::lock_guard lock(gSharedMutex);
    // Holding gSharedMutex during the flush keeps ShutdownShared from destroying the writer
    // underneath it.
    return gShared ? gShared->Flush() : true;
}

void AnalyticsWriter::ShutdownShared() {
    std::unique_ptr<AnalyticsWriter> writer;
    {
        std::lock_guard lock(gSharedMutex);
        writer = std::move(gShared);
    }
    // Joins the thread outside the lock, so a slow last write does not block Shared(), which
    // meanwhile may make a new writer.
    writer.reset();
}

}  // namespace platform
