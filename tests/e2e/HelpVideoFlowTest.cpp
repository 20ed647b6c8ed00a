// The help videos in the real binary: recording a level as a demonstration, and the lose-twice
// offer that plays one.
#include "e2e/LevelRun.h"
#include "platform/render/DemoRecording.h"
#include "session/GameplayGameManager.h"

namespace {

using zintra_test::Play;
using zintra_test::TempDir;

// The bot plays level 1-1 to its win while the game records to a file, which is then read back
// with the game's own parser. The checks are on structure and not on exact values, apart from the
// player's model.
TEST(HelpVideoFlowTest, TheAutoplayRunOfALevelIsRecordedWithItsSceneryItsFightersAndItsCamera) {
    TempDir dir;
    zintra_test::PrepareStore(dir, 0, 0);
    const std::string script =
        std::string(zintra_test::kToFirstLevel) + "{\"click\": \"LevelItem_1_1\"}\n" +
        zintra_test::kUntilPlaying +
        "{\"waitUntil\": \"Canvas/LevelCompleteView/Panel/NextButton\", \"timeout\": 300}\n"
        "{\"wait\": 2}\n{\"dump\": \"state.json\"}\n";
    const auto demoFile = dir.path() / "demo.json";
    const nlohmann::json dump = Play(dir, script, {"--autoplay", "--record-demo", demoFile.string()});
    ASSERT_TRUE(std::filesystem::exists(demoFile));
    const platform::DemoRecording demo = platform::DemoRecording::Parse(zintra_test::ReadWhole(demoFile));
    EXPECT_GT(demo.duration(), 3.0f);
    // One camera entry per sample: playback would have no camera for a sample beyond the end of a
    // shorter list.
    EXPECT_EQ(demo.camera.size(), static_cast<std::size_t>(demo.samples));
    EXPECT_FALSE(demo.statics.empty());  // the zone
    bool player = false;
    // A track names its model through an index into the looks. A first sample of 0 means that the
    // track exists from the very start, and one such track with the soldier's mesh is enough.
    for (const auto& track : demo.tracks)
        if (demo.looks[static_cast<std::size_t>(track.look)].mesh == "models/player/Soldier.json")
            player = player || track.first == 0;
    EXPECT_TRUE(player) << "the player is there from the start";
}

// An earlier loss is planted in the store, so the single loss played here already counts as the
// second. The record counts levels from 0 and the loss key from 1: index 2, the button
// LevelItem_1_3 and the stored 3 all mean the same level.
TEST(HelpVideoFlowTest, LosingLevelThreeAgainOffersItsVideoWhichPlaysAndIsReported) {
    TempDir dir;
    zintra_test::PrepareStore(dir, 0, 2);
    // This comes after the store is prepared, so that the key is added to the finished store, and
    // it is closed again before the game opens it.
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("LastLoseLevel", 3);
    platform::PlayerPrefs::Close();
    // Closing the revive offer instead of paying makes the loss final, and only then does the
    // confirmation appear. Yes starts the video, and the wait for the replay button lets it play
    // to its end.
    const std::string script =
        std::string(zintra_test::kToFirstLevel) + "{\"click\": \"LevelItem_1_3\"}\n" +
        zintra_test::kUntilPlaying +
        "{\"wait\": 1}\n{\"click\": \"Canvas/GameplayView/LossButton\"}\n{\"wait\": 1.5}\n"
        "{\"click\": \"Canvas/ReviveView/Panel/CloseButton\"}\n"
        "{\"waitUntil\": \"GlobalCanvas/ConfirmationView\", \"timeout\": 10}\n{\"wait\": 1}\n"
        "{\"click\": \"GlobalCanvas/ConfirmationView/Panel/Yes\"}\n"
        "{\"waitUntil\": \"Canvas/EnemyKillVideoView/Panel/Buttons/ReplayButton\", \"timeout\": 60}\n"
        "{\"wait\": 0.5}\n{\"click\": \"Canvas/EnemyKillVideoView/Panel/Buttons/GotoYoutubeButton\"}\n"
        "{\"dump\": \"state.json\"}\n";
    const nlohmann::json dump = Play(dir, script, {"--dev"});
    const auto views = dump.at("activeViews").get<std::vector<std::string>>();
    EXPECT_NE(std::find(views.begin(), views.end(), "EnemyKillVideoView"), views.end());
    // The fallback of -1 keeps a missing key from passing for a reset one.
    EXPECT_EQ(dump.at("prefs").value("LastLoseLevel", -1), 0);  // the offer starts the count afresh
    const std::string events =
        zintra_test::ReadWhole(dir.path() / "data" / "state" / "analytics_events.jsonl");
    // The events are searched as plain text, so these checks do not depend on the order or layout
    // of the lines.
    EXPECT_NE(events.find("VideoTutorialShowed"), std::string::npos);
    EXPECT_NE(events.find("Minion"), std::string::npos);
}

}  // namespace
