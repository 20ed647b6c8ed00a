/*
 * Checks that each analytics report writes one record to the event log and one to the
 * game-analytics file, and that the crash reporting start-up handles earlier crashes. Both
 * services write JSON lines into a state folder that belongs to the test, and the tests read the
 * files back after a flush. A table pairs each report call with the two records it should produce,
 * and the records are matched by position. The crash tests look at log lines instead, which may
 * come from a worker thread, so they are captured under a lock.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/EventLogService.h"
#include "platform/services/GameAnalyticsService.h"
#include "services/CrashlyticsManager.h"
#include "services/ServicesAnalyticsTypes.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::AnalyticsWriter;
using platform::DataPaths;

// Expects one JSON object per line. A file that does not exist gives an empty list, while a broken
// line throws and fails the test.
std::vector<json> ReadRecords(const fs::path& file) {
    std::ifstream in(file);
    std::vector<json> records;
    for (std::string line; std::getline(in, line);) records.push_back(json::parse(line));
    return records;
}

// Each test writes into its own state folder through a fresh shared writer.
class AnalyticsFixture : public zintra_test::WorldTest {
protected:
    // The old writer is closed before the folder changes, so the next one opens its files in this
    // test's folder. Resetting the game-analytics service makes it begin a new session, whose
    // record the main test expects first.
    void SetUp() override {
        AnalyticsWriter::ShutdownShared();
        platform::GameAnalyticsService::Reset();
        DataPaths::Configure(dir.path());
        RegisterAnalyticsTypes();
    }
    // Closes the writer while the test's paths are still in force, then resets them.
    void TearDown() override {
        AnalyticsWriter::ShutdownShared();
        DataPaths::Reset();
    }
    std::vector<json> Events() {
        return ReadRecords(DataPaths::StateDir() / platform::EventLogService::kFileName);
    }
    std::vector<json> Game() {
        return ReadRecords(DataPaths::StateDir() / platform::GameAnalyticsService::kFileName);
    }

    zintra_test::TempDir dir;
};

struct ReportCase {
    std::function<void(AnalyticsManager&)> report;
    json event;  // name and params of the event-log record
    json game;   // the game-analytics record without its time
};

json Design(const std::string& id) {
    return {{"category", "design"}, {"event_id", id}};
}
// The id joins the three parts with colons, for example Start:1:3. Zone and level are strings
// here, while the event log keeps them as numbers.
json Progression(const std::string& status, const std::string& zone, const std::string& level) {
    return {{"category", "progression"},
            {"event_id", status + ":" + zone + ":" + level},
            {"status", status},
            {"progression01", zone},
            {"progression02", level}};
}
// The default is an empty object, not null: the two compare unequal in this JSON library, and
// events without parameters are expected to carry an empty object.
json Event(const std::string& name, json params = json::object()) {
    return {{"name", name}, {"params", params}};
}

// Built once and returned by reference. The order of the rows is the order of the calls and so of
// the records in both files. Some names hold quotes, a backslash or a newline, which must be
// escaped in the file; a raw newline would split a record over two lines and break the reading by
// line.
const std::vector<ReportCase>& Cases() {
    static const std::vector<ReportCase> cases = {
        {[](auto& a) { a.InternetAccessEvent(true); }, Event("Internet", {{"Access", "yes"}}),
         Design("Internet:Access:yes")},
        {[](auto& a) { a.InternetAccessEvent(false); }, Event("Internet", {{"Access", "no"}}),
         Design("Internet:Access:no")},
        {[](auto& a) { a.LevelStart(1, 3); }, Event("LevelStart", {{"ZoneNo", 1}, {"LevelNo", 3}}),
         Progression("Start", "1", "3")},
        {[](auto& a) { a.LevelFail(2, 20); }, Event("LevelFail", {{"ZoneNo", 2}, {"LevelNo", 20}}),
         Progression("Fail", "2", "20")},
        {[](auto& a) { a.LevelSuccess(4, 11); }, Event("LevelSuccess", {{"ZoneNo", 4}, {"LevelNo", 11}}),
         Progression("Complete", "4", "11")},
        {[](auto& a) { a.Tutorial(TutorialName::VisitShopForShotgun); },
         Event("Tutorial", {{"TutorialName", "VisitShopForShotgun"}}),
         Design("Tutorial:VisitShopForShotgun")},
        {[](auto& a) { a.WeaponUnlock("Shotgun"); }, Event("WeaponUnlock", {{"WeaponName", "Shotgun"}}),
         Design("WeaponUnlock:Shotgun")},
        {[](auto& a) { a.WeaponAmmoBought("Ak47"); }, Event("WeaponAmmoBought", {{"WeaponName", "Ak47"}}),
         Design("WeaponAmmoBought:Ak47")},
        {[](auto& a) { a.AdForFreeCoinClick(); }, Event("AdForFreeCoinClick"),
         Design("RewardedAd:FreeCoin:Click")},
        {[](auto& a) { a.AdForFreeCoinSuccess(); }, Event("AdForFreeCoinSuccess"),
         Design("RewardedAd:FreeCoin:Success")},
        {[](auto& a) { a.AdForDoubleCoinClick(); }, Event("AdForDoubleCoinClick"),
         Design("RewardedAd:DoubleCoin:Click")},
        {[](auto& a) { a.AdForDoubleCoinSuccess(); }, Event("AdForDoubleCoinSuccess"),
         Design("RewardedAd:DoubleCoin:Success")},
        {[](auto& a) { a.AdForFreeEnergyClick(); }, Event("AdForFreeEnergyClick"),
         Design("RewardedAd:FreeEnergy:Click")},
        {[](auto& a) { a.AdForFreeEnergySuccess(); }, Event("AdForFreeEnergySuccess"),
         Design("RewardedAd:FreeEnergy:Success")},
        {[](auto& a) { a.InterstitialAdAttempt(); }, Event("InterstitialAdAttempt"),
         Design("InterstitialAd:Attempt")},
        {[](auto& a) { a.InterstitialAdSuccess(); }, Event("InterstitialAdSuccess"),
         Design("InterstitialAd:Success")},
        {[](auto& a) { a.ReviveClick(ReviveUsing::Ad); }, Event("ReviveClick", {{"ReviveUsing", "Ad"}}),
         Design("Revive:Ad:Click")},
        {[](auto& a) { a.ReviveSuccess(ReviveUsing::Coin); },
         Event("ReviveSuccess", {{"ReviveUsing", "Coin"}}), Design("Revive:Coin:Success")},
        {[](auto& a) { a.PauseAction(PauseAction::Paused); },
         Event("PauseAction", {{"ActionName", "Paused"}}), Design("PauseAction:Paused")},
        {[](auto& a) { a.PauseAction(PauseAction::Home); }, Event("PauseAction", {{"ActionName", "Home"}}),
         Design("PauseAction:Home")},
        {[](auto& a) { a.RestAreaEntry(RestAreaVisitReason::Energy); },
         Event("RestAreaEntry", {{"Reason", "Energy"}}), Design("RestAreaEntry:Energy")},
        {[](auto& a) { a.RestAreaOrderFoodForEnergy("Burger"); },
         Event("RestAreaOrderFoodForEnergy", {{"Food", "Burger"}}),
         Design("RestAreaOrderFood:Energy:Burger")},
        {[](auto& a) { a.RestAreaSit(); }, Event("RestAreaSit"), Design("RestAreaAction:Sit")},
        {[](auto& a) { a.RestAreaSitAndOrderFood("Hot \"Dog\""); },
         Event("RestAreaSitAndOrderFood", {{"Food", "Hot \"Dog\""}}),
         Design("RestAreaOrderFood:Roam:Hot \"Dog\"")},
        {[](auto& a) { a.RestAreaShootingRange(); }, Event("RestAreaShootingRange"),
         Design("RestAreaAction:ShootingRange")},
        {[](auto& a) { a.RestAreaShootingRangeGunPick("Crossbow"); },
         Event("RestAreaShootingRangeGunPick", {{"Gun", "Crossbow"}}),
         Design("RestAreaAction:ShootingRangeGunPick:Crossbow")},
        {[](auto& a) { a.ShareClick(); }, Event("ShareClick"), Design("ShareClick")},
        {[](auto& a) { a.SpinWheelClick(); }, Event("SpinWheelClick"), Design("SpinWheelClick")},
        {[](auto& a) { a.EnterHouseModel("House_2"); }, Event("HouseModel", {{"Enter", "House_2"}}),
         Design("HouseModel:Enter:House_2")},
        {[](auto& a) { a.ExitHouseModel("House\\2\n"); }, Event("HouseModel", {{"Exit", "House\\2\n"}}),
         Design("HouseModel:Exit:House\\2\n")},
        {[](auto& a) { a.VideoTutorialShowed("Garoo"); }, Event("VideoTutorialShowed", {{"Enemy", "Garoo"}}),
         Design("VideoTutorialShowed:Enemy:Garoo")},
    };
    return cases;
}

class AnalyticsManagerTest : public AnalyticsFixture {};

TEST_F(AnalyticsManagerTest, EachReportSendsOneRecordToEachService) {
    auto* manager = world->CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    ASSERT_EQ(AnalyticsManager::Instance, manager);
    // All reports are sent before the single flush, so this also checks that queued records keep
    // their order.
    for (const auto& row : Cases()) row.report(*manager);
    ASSERT_TRUE(AnalyticsManager::Flush());

    const auto events = Events();
    const auto game = Game();
    ASSERT_EQ(events.size(), Cases().size());
    // The game-analytics file has one record more, the session start, so row i of the table is
    // found at index i + 1 there.
    ASSERT_EQ(game.size(), Cases().size() + 1);
    EXPECT_EQ(game[0]["category"], "session_start");
    EXPECT_EQ(game[0]["build"], platform::CrashReporter::BuildVersion());
    // Date and time with exactly three digits of milliseconds and a closing Z. Only the form is
    // checked, since the value changes from run to run.
    const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        // Works on copies, so the time can be removed after its check and the rest compared whole;
        // an unexpected extra field then fails the row.
        json event = events[i], record = game[i + 1];
        EXPECT_TRUE(std::regex_match(event["time"].get<std::string>(), stamp));
        EXPECT_TRUE(std::regex_match(record["time"].get<std::string>(), stamp));
        event.erase("time");
        record.erase("time");
        EXPECT_EQ(event, Cases()[i].event) << "row " << i;
        EXPECT_EQ(record, Cases()[i].game) << "row " << i;
    }
}

TEST_F(AnalyticsManagerTest, InstanceIsClearedWithItsObject) {
    auto* go = world->CreateGameObject("AnalyticsManager");
    go->AddComponent<AnalyticsManager>();
    world->Destroy(go);
    // Destruction takes effect with the frame, so the instance is checked after it.
    Frames(1);
    EXPECT_EQ(AnalyticsManager::Instance, nullptr);
}

// Log lines from any thread, for the worker-thread continuation.
class LogCapture {
public:
    // The sink is registered while id_, the last member, is being initialised. The mutex and the
    // list are declared before it and so already exist if a line arrives at once; moving id_ up
    // would break that.
    LogCapture()
        : id_(platform::Log::AddSink([this](platform::Log::Level, std::string_view line) {
              std::lock_guard lock(mutex_);
              lines_.emplace_back(line);
          })) {}
    // Unregisters in the destructor body, before the members that the callback uses are destroyed.
    ~LogCapture() { platform::Log::RemoveSink(id_); }
    // Looks for a part of a line, so callers need not know the full text. It takes the same lock
    // as the sink because lines may still be arriving from another thread.
    bool Has(const std::string& part) {
        std::lock_guard lock(mutex_);
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    platform::Log::SinkId id_;
};

class CrashlyticsManagerTest : public AnalyticsFixture {
protected:
    // The crash reporter is removed first, while the folder it was installed with is still the
    // configured one; the base class then closes the writer and resets the paths.
    void TearDown() override {
        platform::CrashReporter::Uninstall();
        AnalyticsFixture::TearDown();
    }
};

TEST_F(CrashlyticsManagerTest, StartReportsEarlierCrashesOnceAndChecksDependencies) {
    const fs::path crashes = DataPaths::StateDir() / "crashes";
    // Installing makes the dependency check succeed later on. The report written by hand below
    // plays the part of a crash left behind by an earlier run.
    ASSERT_TRUE(platform::CrashReporter::Install(crashes, "0.1.0"));
    std::ofstream(crashes / "crash-1700000000-000-7.txt") << "Zintra crash report\nsignal: 11 SIGSEGV\n";
    // Has to exist before the component is created, so that no start-up message is missed.
    LogCapture log;
    world->CreateGameObject("CrashlyticsManager")->AddComponent<CrashlyticsManager>();
    // Start runs in this frame; it reports the old crash and begins the check.
    Frames(1);
    world->Destroy(world->FindByPath("CrashlyticsManager"));
    Frames(1);  // destruction waits for the check

    EXPECT_TRUE(log.Has("CrashlyticsManager : the last run crashed"));
    EXPECT_TRUE(log.Has("signal: 11 SIGSEGV"));
    EXPECT_TRUE(log.Has("CrashlyticsManager : crash reporting is ready"));
    // A reported crash is moved to the reported folder instead of being deleted. It is then no
    // longer pending, so the next start does not announce it again, and the text remains
    // available.
    EXPECT_TRUE(platform::CrashReporter::PendingReports(crashes).empty());
    EXPECT_TRUE(fs::exists(crashes / "reported" / "crash-1700000000-000-7.txt"));
}

TEST_F(CrashlyticsManagerTest, FailedCheckIsLoggedWithItsStatus) {
    LogCapture log;
    // Called directly with a status text, so neither a component nor an installed reporter is
    // needed to reach the failure branch. The log line has to end with that same text.
    CrashlyticsManager::OnDependencyStatus("crash handler not installed");
    EXPECT_TRUE(
        log.Has("CrashlyticsManager : Could not resolve all crash reporting dependencies: crash handler not "
                "installed"));
}

}  // namespace
