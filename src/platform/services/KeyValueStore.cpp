/*
 * Answers reads from the changes waiting in memory first and from the SQLite file second, and
 * hands those changes to the file as one commit as soon as it will take them. A set or delete is
 * recorded in memory before a write is tried, so a busy or unwritable file costs only a delay and
 * reads still see the new value. An open transaction holds back both commits and checkpoints until
 * its outermost scope ends. The public calls take the mutex, and the inner flush and commit
 * helpers rely on it being held already.
 */
#include "platform/services/KeyValueStore.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>

#include "platform/core/Log.h"
#include "platform/services/KeyValueFile.h"
#include "platform/services/PendingWrites.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = KeyValueFile::Outcome;

// A write during play never waits for another program's lock: it stays in memory and is retried.
constexpr int kFrameWaitMs = 0;
// Closing may wait a little, since it is the last chance to write.
constexpr int kCloseWaitMs = 5000;
// A file that refused changes for want of space or rights is not asked again every frame.
constexpr auto kProblemRetry = std::chrono::seconds(5);

}  // namespace

struct KeyValueStore::Impl {
    explicit Impl(const std::filesystem::path& file) : path(file), file(file) {}
    ~Impl();

    std::filesystem::path path;
    KeyValueFile file;
    // Not recursive, so a method holding it must not call another that locks it.
    mutable std::mutex mutex;  // guards everything below
    PendingWrites pending;
    int depth = 0;
    bool abandoned = false;
    bool saveWanted = false;
    // Copy of `pending` from before the outermost transaction; it can hold older changes still
    // waiting for the file, which must survive if the transaction is dropped.
    std::optional<PendingWrites> beforeTransaction;
    bool beforeSaveWanted = false;
    bool waitingForLock = false;
    std::string writeProblem;  // why the last commit could not be made, when the file itself opened writable
    // Consulted only while `writeProblem` is not empty.
    Clock::time_point nextRetry{};

    void Changed() {
        if (depth == 0) Flush(kFrameWaitMs, true);  // a new change is worth another try
    }
    void Flush(int waitMs, bool force);
    void Commit(int waitMs);
    std::string Problem() const { return file.problem().empty() ? writeProblem : file.problem(); }
};

// Needs the mutex held. `force` skips only the retry delay, never the checks for an open
// transaction or a file that is not writable.
void KeyValueStore::Impl::Flush(int waitMs, bool force) {
    if (depth > 0 || file.access() != KeyValueFile::Access::ReadWrite) return;
    if (!writeProblem.empty() && !force && Clock::now() < nextRetry) return;
    if (!pending.empty()) Commit(waitMs);
    // The checkpoint must come after the waiting changes, or they would miss the durable flush.
    // While any remain, `saveWanted` stays set and a later flush does it.
    if (saveWanted && pending.empty()) {
        file.Checkpoint(waitMs);
        saveWanted = false;
    }
}

// Written and Refused empty `pending`; Busy and Unwritable leave it whole for another try.
void KeyValueStore::Impl::Commit(int waitMs) {
    const Outcome outcome = file.Commit(pending, waitMs);
    switch (outcome.kind) {
        case Outcome::Kind::Written:
            if (waitingForLock)
                Log::Info("KeyValueStore : '", path.string(), "' is free again; waiting changes written");
            if (!writeProblem.empty()) Log::Info("KeyValueStore : changes reach '", path.string(), "' again");
            waitingForLock = false;
            writeProblem.clear();
            pending.Clear();
            return;
        // Sets no retry delay, so the next flush may try at once. The flag keeps the warning to
        // one per wait instead of one per frame.
        case Outcome::Kind::Busy:
            if (!waitingForLock)
                Log::Warn("KeyValueStore : another program holds the write lock of '", path.string(),
                          "'; changes wait in memory and are written once it lets go");
            waitingForLock = true;
            return;
        // Logged again only when the reason changes. After a failure at 10 s, unforced flushes are
        // skipped until 15 s; a new change at 12 s still tries, and if it fails too the delay runs
        // to 17 s.
        case Outcome::Kind::Unwritable:
            if (writeProblem != outcome.reason)
                Log::Error("KeyValueStore : could not write '", path.string(), "' (", outcome.message,
                           "): ", outcome.reason, "; changes are kept in memory and retried");
            writeProblem = outcome.reason;
            nextRetry = Clock::now() + kProblemRetry;
            return;
        case Outcome::Kind::Refused:
            // Not a passing state of the disk: trying again would fail again, and hold back the rest.
            Log::Error("KeyValueStore : could not write '", outcome.key, "': ", outcome.message,
                       pending.size() > 1 ? " (the changes written with it were rolled back)" : "");
            pending.Clear();
            return;
    }
}

// Depth is zeroed because the flush returns at once while it is above 0. The members outlive this
// body, so the file is still open for the last commit.
KeyValueStore::Impl::~Impl() {
    std::lock_guard lock(mutex);
    depth = 0;
    Flush(kCloseWaitMs, true);
    if (pending.empty()) return;
    std::string why = waitingForLock ? "another program kept it locked" : Problem();
    Log::Error("KeyValueStore : ", pending.size(), " change(s) of this run could not be written to '",
               path.string(), "' (", why, ") and are lost");
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store)
    : store_(store), exceptions_(std::uncaught_exceptions()) {
    store_.BeginTransaction();
}

// Comparing counts, not just asking whether an exception is in flight, lets a scope opened during
// unwinding succeed: 1 at the start and 1 at the end keeps the changes, 0 then 1 drops them.
KeyValueStore::Transaction::~Transaction() {
    store_.EndTransaction(std::uncaught_exceptions() > exceptions_);
}

void KeyValueStore::BeginTransaction() {
    std::lock_guard lock(impl_->mutex);
    // Only the outermost scope takes the snapshot; a nested one would otherwise overwrite it with
    // changes that are already part of the transaction.
    if (impl_->depth++ > 0) return;
    impl_->abandoned = false;
    impl_->beforeTransaction = impl_->pending;
    impl_->beforeSaveWanted = impl_->saveWanted;
}

void KeyValueStore::EndTransaction(bool abandoned) {
    std::lock_guard lock(impl_->mutex);
    Impl& store = *impl_;
    // Sticky across nesting: an inner scope left by an exception dooms the whole transaction, even
    // if the outer code catches it and ends normally.
    store.abandoned = store.abandoned || abandoned;
    if (--store.depth > 0) return;
    if (store.abandoned) {
        Log::Error("KeyValueStore : a transaction was left by an error; its changes are dropped");
        store.pending = std::move(*store.beforeTransaction);
        store.saveWanted = store.beforeSaveWanted;
    }
    store.beforeTransaction.reset();
    // Runs after a dropped transaction too, since the restored snapshot may hold earlier changes
    // or a save still to be done. Depth is 0 by now, which the flush requires.
    store.Flush(kFrameWaitMs, true);
}

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : impl_(std::make_unique<Impl>(file)) {}

KeyValueStore::~KeyValueStore() = default;
// Moving hands over the pointer, so the mutex and file stay where they are. Don't move a store
// while a Transaction is open on it: the scope refers to the store object, whose pointer would
// then be null.
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    // A known change without a value is a deletion: it gives the default and the file is not
    // asked, as it may still hold the old value.
    if (PendingWrites::Lookup change = impl_->pending.Find(key); change.known) {
        const int* number = change.value ? std::get_if<int>(change.value) : nullptr;
        return number ? *number : defaultValue;
    }
    std::optional<Value> stored = impl_->file.Get(key);
    const int* number = stored ? std::get_if<int>(&*stored) : nullptr;
    return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    if (PendingWrites::Lookup change = impl_->pending.Find(key); change.known) {
        const std::string* text = change.value ? std::get_if<std::string>(change.value) : nullptr;
        // Copied, as the waiting change must still be written; the text read from the file below
        // is a local and can be moved out.
        return text ? *text : std::string(defaultValue);
    }
    std::optional<Value> stored = impl_->file.Get(key);
    std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    impl_->pending.Set(key, value);
    impl_->Changed();
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->pending.Set(key, std::string(value));
    impl_->Changed();
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    if (PendingWrites::Lookup change = impl_->pending.Find(key); change.known) return change.value != nullptr;
    return impl_->file.Has(key);
}

std::optional<std::string> KeyValueStore::GetStoredText(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    if (PendingWrites::Lookup change = impl_->pending.Find(key); change.known) {
        if (!change.value) return std::nullopt;
        if (const int* number = std::get_if<int>(change.value)) return std::to_string(*number);
        // Not an int, so it is the string. A waiting 42 comes back as "42" from the line above.
        return std::get<std::string>(*change.value);
    }
    return impl_->file.RawText(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    impl_->pending.Delete(key);
    impl_->Changed();
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->pending.DeleteAll();
    impl_->Changed();
}

void KeyValueStore::Save() {
    std::lock_guard lock(impl_->mutex);
    // Set before the flush so that the request outlasts a transaction or a busy file, and a
    // checkpoint runs even when no changes wait.
    impl_->saveWanted = true;
    impl_->Flush(kFrameWaitMs, true);
}

void KeyValueStore::Flush() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->pending.empty() && !impl_->saveWanted) return;
    // The one unforced flush, so the per-frame call is what the retry delay holds back.
    impl_->Flush(kFrameWaitMs, false);
}

// Merges file and memory: with a=1 and b=2 stored, and b=5 and a deletion of a waiting, the result
// is just b=5. After a DeleteAll still waiting, the file's entries are left out altogether.
std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
    std::lock_guard lock(impl_->mutex);
    const PendingWrites& pending = impl_->pending;
    std::vector<Entry> entries;
    if (!pending.ClearsAll()) {
        for (auto& [key, value] : impl_->file.All())
            if (!pending.Find(key).known) entries.push_back({std::move(key), std::move(value)});
    }
    for (const auto& [key, value] : pending.changes())
        if (value) entries.push_back({key, *value});
    // Waiting changes were appended after the file's entries, so the order has to be restored.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    // No lock here: All takes it, and locking twice on one thread would deadlock.
    for (Entry& entry : All()) keys.push_back(std::move(entry.key));
    return keys;
}

// Needs no lock, as the path is not changed after construction. The reference lasts as long as the
// inner struct does.
const std::filesystem::path& KeyValueStore::Path() const {
    return impl_->path;
}

// Turns false after an unwritable commit and true again once one succeeds; a held lock does not
// affect it.
bool KeyValueStore::IsPersistent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->file.access() == KeyValueFile::Access::ReadWrite && impl_->writeProblem.empty();
}

// Includes the changes of a transaction still open.
std::size_t KeyValueStore::PendingCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->pending.size();
}

std::string KeyValueStore::SaveProblem() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Problem();
}

}  // namespace platform
