// The feedback survey in the real binary against a real SMTP server on the loopback: a sent survey
// pays 100 coins once and puts the button away; with the server down nothing is granted.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/LoopbackSmtp.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

const char* kPanel = "Canvas/FeedbackView/Panel";
// A question's number and the control inside it are appended to this prefix: "3/Answer" gives
// Canvas/FeedbackView/Panel/Questions/Question_3/Answer.
const std::string kQuestions = std::string(kPanel) + "/Questions/Question_";
const char* kMenuReady = "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n";
// A headless run's clock races ahead of the real one, and the server answers in real time: these
// waits are counted in game seconds that pass in a fraction of that.
const char* kWaitForServer = ", \"timeout\": 3000}\n";
// With "active" false the wait ends once the object is hidden, so a button that stays visible
// fails the run here.
const char* kButtonHidden = "{\"waitUntil\": \"Canvas/MainView/FeedbackParent\", \"active\": false}\n";
const char* kDumpBefore = "{\"dump\": \"before.json\"}\n";

// The path goes into the JSON as it is, so it must hold no quotes or backslashes. The two frames
// keep the next command from running in the same frame as the click.
std::string Click(const std::string& path) {
    return "{\"click\": \"" + path + "\"}\n{\"waitFrames\": 2}\n";
}

// From the menu: opens the survey and answers every question, ending with the send.
std::string SurveyScript() {
    std::string s = Click("Feedback") + "{\"wait\": 0.5}\n";
    s += Click(kQuestions + "1/Choices/Toggle1") + Click(std::string(kPanel) + "/Next");
    // Questions 2 to 6 take typed text. The field is clicked first so that the text goes into it,
    // and each answer carries its own number: question 3 gets "answer 3", which the first test
    // looks for under "a3" in the mail.
    for (int q = 2; q <= 6; ++q)
        s += Click(kQuestions + std::to_string(q) + "/Answer") + "{\"type\": \"answer " + std::to_string(q) +
             "\"}\n{\"waitFrames\": 2}\n" + Click(std::string(kPanel) + "/Next");
    s += Click(kQuestions + "7/Choices/Toggle2") + Click(std::string(kPanel) + "/Next");
    // The last question has no Next after it: pressing Claim is what sends the survey.
    s += Click(kQuestions + "8/Answer") + "{\"type\": \"player@example.com\"}\n{\"waitFrames\": 2}\n";
    return s + Click(std::string(kPanel) + "/Claim");
}

// Every run within one test uses the same data folder, so a second run starts from the preferences
// the first one left. Each test gets a fresh fixture and with it a new folder. The mail settings
// have to be written before the run that needs them.
class FeedbackFlowTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "data");
        platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
        platform::PlayerPrefs::SetInt("BasicTutorial", 0);
        // The store is closed before the game's own process opens the same file.
        platform::PlayerPrefs::Close();
    }
    void Configure(const LoopbackSmtp& server) {
        // Mode 0600 lets only the owner read and write the file, which holds the mail settings.
        WriteFileWithMode(dir.path() / "data" / "config" / "mail.json", server.Settings(), 0600);
    }
    ProcessResult Run(const std::string& script) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // script is complete on disk before the game starts.
        std::ofstream(dir.path() / "script.txt") << script;
        const std::string data = (dir.path() / "data").string();
        return RunZintra({"--headless", "--seed", "3", "--data-dir", data, "--script", "script.txt"},
                         dir.path());
    }
    nlohmann::json Dump(const char* name) const {
        return nlohmann::json::parse(ReadWhole(dir.path() / name));
    }
    static int Coins(const nlohmann::json& dump) {
        // PDATA is a string that itself holds JSON, hence the second parse. A missing key throws
        // and fails the test instead of passing for zero coins.
        return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>()).at("coin").get<int>();
    }

    TempDir dir;
};

TEST_F(FeedbackFlowTest, ASentSurveyPaysOnceAndTheButtonStaysAway) {
    LoopbackSmtp server;
    ASSERT_TRUE(server.started());
    Configure(server);
    const std::string claim = "{\"waitUntil\": \"GlobalCanvas/ClaimCoinView\"" + std::string(kWaitForServer) +
                              "{\"wait\": 0.5}\n" + Click("GlobalCanvas/ClaimCoinView/Panel/ClaimButton");
    // The brackets matter: two character pointers cannot be added, so the inner sum has to become
    // a std::string first. The first dump comes before the survey and gives the coin count that
    // the reward is measured against.
    const ProcessResult first = Run(kMenuReady + (kDumpBefore + SurveyScript()) + claim + kButtonHidden +
                                    "{\"dump\": \"after.json\"}\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // This has to stop the test when no mail arrived, because the lines below index the first one.
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].at("subject"), "[Zintra] User Feedback");
    const auto body = nlohmann::json::parse(server.Received()[0].at("body").get<std::string>());
    EXPECT_EQ(body.at("a3"), "answer 3");
    // The script chose Toggle2 for question 7; the mail carries that choice's text, not its index.
    EXPECT_EQ(body.at("a7"), "Highly unlikely");
    EXPECT_EQ(first.err.find(LoopbackSmtp::kPassword), std::string::npos) << "the password is never logged";

    const auto before = Dump("before.json"), after = Dump("after.json");
    EXPECT_EQ(Coins(after), Coins(before) + 100);
    EXPECT_TRUE(after.at("prefs").contains("FeedbackTime"));

    // The next start keeps the button away: the survey cannot be sent a second time.
    const std::string again =
        "{\"dump\": \"again.json\"}\n" + Click("Canvas/MainView/FeedbackParent/Feedback");
    // The dump stands before the click because the click on the hidden button ends the run, and
    // nothing after it would be written.
    const ProcessResult second = Run(kMenuReady + (kButtonHidden + again));
    // Here a failing exit is the expected result; the error text checked next ties it to the
    // inactive button rather than to some other failure.
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_NE(second.err.find("is inactive"), std::string::npos) << second.err;
    EXPECT_EQ(Coins(Dump("again.json")), Coins(after));
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(FeedbackFlowTest, WithTheServerDownNothingIsGrantedAndTheSurveyStaysOpen) {
    LoopbackSmtp server;
    ASSERT_TRUE(server.started());
    nlohmann::json settings = nlohmann::json::parse(server.Settings());
    // Only the port differs from settings that work, so the failure comes from the connection and
    // not from a malformed file.
    settings["port"] = LoopbackSmtp::ClosedPort();
    WriteFileWithMode(dir.path() / "data" / "config" / "mail.json", settings.dump(), 0600);
    const std::string told =
        "{\"waitUntil\": \"GlobalCanvas/MessagePopupView\"" + std::string(kWaitForServer);
    // The dump waits for the message popup. Taken earlier, it could show unchanged coins merely
    // because the sending had not finished yet.
    const ProcessResult run =
        Run(kMenuReady + (kDumpBefore + SurveyScript()) + told + "{\"dump\": \"after.json\"}\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("the survey e-mail was not sent"), std::string::npos) << run.err;
    const auto before = Dump("before.json"), after = Dump("after.json");
    EXPECT_EQ(Coins(after), Coins(before));
    EXPECT_FALSE(after.at("prefs").contains("FeedbackTime"));
    const auto views = after.at("activeViews");
    // The survey is still among the active views, and no claim view was opened beside it.
    EXPECT_NE(std::find(views.begin(), views.end(), "FeedbackView"), views.end()) << views;
    EXPECT_EQ(std::find(views.begin(), views.end(), "ClaimCoinView"), views.end()) << views;
}

}  // namespace
}  // namespace zintra_test
