// Reminders follow the game to the background and back: scheduled when the window is minimised,
// shown through the desktop's service at their moment, all closed on return; a missing service is
// logged once and the game goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTimeBinary.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotificationBackend.h"
#include "platform/services/PlayerPrefs.h"
#include "services/NotificationManager.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

namespace {

using platform::DesktopNotification;

// Belongs to the fixture and not to the backend, because the manager takes ownership of the
// backend. A test can thus read what was shown and set refuse after the backend has been handed
// over.
struct Record {
    std::vector<DesktopNotification> shown;
    std::vector<unsigned> closed;
    bool refuse = false;
};

class RecordingBackend final : public platform::NotificationBackend {
public:
    explicit RecordingBackend(Record& record) : record_(record) {}
    std::optional<unsigned> Show(const DesktopNotification& n, std::string& error) override {
        if (record_.refuse) {
            error = "The name org.freedesktop.Notifications was not provided by any .service files";
            return std::nullopt;
        }
        record_.shown.push_back(n);
        // Taken after the push, so the first notification gets 101 and the second 102, the ids the
        // closing test expects.
        return static_cast<unsigned>(100 + record_.shown.size());
    }
    void Close(unsigned id) override { record_.closed.push_back(id); }

private:
    Record& record_;
};

class NotificationManagerTest : public zintra_test::WorldTest {
protected:
    void SetUp() override {
        // Preferences and the clock are in place before the manager is created. The clock is fixed
        // at noon, so every later moment follows from the seconds a test adds.
        platform::PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        platform::WallClock::SetFixed(platform::WallClock::FromLocal({2026, 12, 23, 12, 0, 0}));
        manager = world->CreateGameObject("NotificationManager")->AddComponent<NotificationManager>();
        // Put in before the first frame runs, so that reminders go to the recorder and not to a
        // real desktop.
        manager->UseBackend(std::make_unique<RecordingBackend>(record));
        Frames(1);
    }
    void TearDown() override {
        // The manager closes its reminders as the world ends, into `record`: end it while that lives.
        world.reset();
        // The environment belongs to the whole process, so a delay left set would shorten the
        // reminders of later tests.
        unsetenv(NotificationManager::kDelayVariable);
        platform::PlayerPrefs::Close();
        platform::WallClock::UseSystem();
    }
    void Minimise() {
        // Focus is lost first and the pause follows; Restore undoes them in the opposite order.
        // Losing focus alone schedules nothing, as one of the tests below checks.
        manager->OnApplicationFocus(false);
        manager->OnApplicationPause(true);
    }
    void Restore() {
        manager->OnApplicationPause(false);
        manager->OnApplicationFocus(true);
    }
    void Wait(double seconds) {
        // The clock jumps by the whole span at once, and the single frame after it gives the
        // manager its chance to show what has come due.
        platform::WallClock::Advance(seconds);
        Frames(1);
    }

    zintra_test::TempDir dir;
    Record record;
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, EachReminderIsShownAtItsMomentWhileInTheBackground) {
    // A free spin taken 20 hours ago: free again in 4 hours, at 16:00.
    platform::PlayerPrefs::SetString(
        NotificationManager::kSpinTimeKey,
        platform::DateTimeBinary::ToText(platform::WallClock::LocalNow() - std::chrono::hours(20)));
    Minimise();
    EXPECT_EQ(manager->notifier()->pendingCount(),
              2u);  // spin and comeback; energy and shop need their managers
    // One second short of the 4 hours that remain of the spin's 24, so nothing may show yet. The
    // next wait adds that second, and a reminder that is early or late by one step fails.
    Wait(4 * 3600 - 1);
    EXPECT_TRUE(record.shown.empty());
    Wait(1);
    ASSERT_EQ(record.shown.size(), 1u);
    EXPECT_EQ(record.shown[0].title, "Your free Spin is ready");
    EXPECT_EQ(record.shown[0].text, "Claim your Reward right now!");
    EXPECT_EQ(record.shown[0].category, "Spin");
    EXPECT_TRUE(record.shown[0].autoCancel);
    EXPECT_TRUE(record.shown[0].iconPath.ends_with("icons/zintra.png")) << record.shown[0].iconPath;
    EXPECT_TRUE(std::filesystem::path(record.shown[0].iconPath).is_absolute());
    // The 4 hours already passed and these 20 make 24 since the window was minimised, by which
    // time the comeback reminder must have been shown as well.
    Wait(20 * 3600);
    ASSERT_EQ(record.shown.size(), 2u);
    EXPECT_EQ(record.shown[1].category, "Comeback");
}

TEST_F(NotificationManagerTest, ReturningClosesTheShownAndDropsTheWaiting) {
    // The variable replaces the usual waits: the spin was taken just now, yet both reminders
    // appear within 6 seconds and not a day later.
    setenv(NotificationManager::kDelayVariable, "5", 1);
    platform::PlayerPrefs::SetString(NotificationManager::kSpinTimeKey,
                                     platform::DateTimeBinary::ToText(platform::WallClock::LocalNow()));
    Minimise();
    Wait(6);
    ASSERT_EQ(record.shown.size(), 2u);
    Restore();
    EXPECT_EQ(record.closed, (std::vector<unsigned>{101, 102}));
    EXPECT_EQ(manager->notifier()->pendingCount(), 0u);
    EXPECT_FALSE(manager->isFromPause);

    // A second trip schedules afresh; returning before the moment leaves nothing to show.
    Minimise();
    // Two seconds are less than the 5 second delay, so the return finds both reminders still
    // waiting. The 10 seconds after it run past their moment, and the count must remain at the 2
    // from the first trip.
    Wait(2);
    Restore();
    Wait(10);
    EXPECT_EQ(record.shown.size(), 2u);
}

TEST_F(NotificationManagerTest, FocusComingBackWithoutAMinimiseLeavesRemindersAlone) {
    manager->OnApplicationFocus(false);
    manager->OnApplicationFocus(true);
    EXPECT_EQ(manager->notifier()->pendingCount(), 0u);
    // With this switched off even a full minimise, focus and pause together, schedules nothing.
    manager->isSetNotification = false;
    Minimise();
    EXPECT_EQ(manager->notifier()->pendingCount(), 0u);
}

TEST_F(NotificationManagerTest, NoServiceIsLoggedOnceAndTheGameGoesOn) {
    std::vector<std::string> lines;
    const auto sink = platform::Log::AddSink([&lines](platform::Log::Level, std::string_view line) {
        if (line.find("no notification service") != std::string_view::npos) lines.emplace_back(line);
    });
    record.refuse = true;
    setenv(NotificationManager::kDelayVariable, "1", 1);
    // Each trip waits 2 seconds against a delay of 1, so reminders come due and are refused on
    // both. The one line expected below shows that the second failure stays quiet.
    for (int trip = 0; trip < 2; ++trip) {
        Minimise();
        Wait(2);
        Restore();
    }
    // Removed before the assertions, since a failing ASSERT leaves the test at once and the sink
    // would keep a reference to the dead local vector.
    platform::Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("NotificationManager : ")) << lines[0];
    // A refused reminder never received an id, so the return has nothing to close.
    EXPECT_TRUE(record.closed.empty());
}

}  // namespace
