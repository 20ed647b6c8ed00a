#pragma once
// Queued analytics records, appended to JSON-lines files by a background thread so that reporting an
// event never waits for the disk. The frame loop only moves a finished line into a buffer; the thread
// writes whatever has gathered, one file per service. A line that could not be written (disk full,
// folder gone) stays queued and is tried again; the failure is logged once until writing recovers.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

class AnalyticsWriter {
public:
    explicit AnalyticsWriter(std::filesystem::path folder,
                             std::chrono::milliseconds retryDelay = std::chrono::seconds(2));
    ~AnalyticsWriter();  // Shutdown()
    AnalyticsWriter(const AnalyticsWriter&) = delete;
    AnalyticsWriter& operator=(const AnalyticsWriter&) = delete;

    // Queues one record (without its newline) for `fileName` inside the folder.
    void Append(std::string_view fileName, std::string line);
    // Blocks until every record queued before the call is written and synced to disk. False when
    // writing failed; the records then stay queued for the next attempt.
    bool Flush();
    // Writes what is queued, then stops the thread. Records that still cannot be written are counted
    // in the log. Later Appends are kept in memory only.
    void Shutdown();

    std::size_t PendingCount() const;
    const std::filesystem::path& folder() const { return folder_; }

    // The writer the analytics services share, in DataPaths::StateDir(), made on first use.
    static AnalyticsWriter& Shared();
    // Flush of the shared writer; true when there is none.
    static bool FlushShared();
    // Shuts the shared writer down and forgets it (the next use starts a new one, e.g. after the
    // data folders changed).
    static void ShutdownShared();

private:
    struct Record {
        std::string file;
        std::string line;
    };

    void Run();
    // Writes a batch; returns the records that could not be written, in their order.
    std::deque<Record> WriteBatch(std::deque<Record> batch, bool sync);
    bool WriteFile(const std::string& file, const std::string& bytes, bool sync);
    int OpenFile(const std::string& file);
    void CloseFiles();
    void ReportFailure(const std::string& what);

    std::filesystem::path folder_;
    std::chrono::milliseconds retryDelay_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // to the thread: records, a flush or stop
    std::condition_variable done_;  // from the thread: an attempt finished
    std::deque<Record> pending_;
    std::size_t inFlight_ = 0;          // records the thread is writing right now
    std::uint64_t flushRequested_ = 0;  // generation of the latest Flush
    std::uint64_t flushServed_ = 0;     // generation covered by the latest finished attempt
    bool lastAttemptOk_ = true;
    bool stop_ = false;
    bool running_ = false;

    // Owned by the thread only.
    std::map<std::string, int> files_;
    bool failureLogged_ = false;

    std::thread thread_;
};

}  // namespace platform
