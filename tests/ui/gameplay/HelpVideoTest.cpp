// The lose-twice offer of the help video and the help-video view, from their shipped templates and
// the recorded demonstrations.
#include <string>

#include "core/LevelData.h"
#include "levels/LevelElimination.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DemoRecording.h"
#include "platform/render/DemoVideoPlayer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/EnemyKillVideoView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/HelpVideoTypes.h"
#include "ui/gameplay/YoutubeVideoManager.h"

namespace {

using platform::GameObject;

// Covers the whole chain: the level's check after a game over raises the confirmation, its Yes
// opens the video view, and the manager joins that view to the camera and the player of the
// recording.
class HelpVideoTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        platform::RegisterRenderTypes();
        RegisterHelpVideoTypes();
        // The address is only recorded, to be read back through lastOpened(), so pressing the
        // YouTube button in a test opens no browser.
        platform::UrlOpener::SetRecordOnly(true);
        global = MakeManager<GlobalUIManager>("GlobalCanvas", {"MessagePopupView", "ConfirmationView"});
        MakeManager<GameplayUIManager>("Canvas", {"EnemyKillVideoView"});
        GameObject* host = world->CreateGameObject("YoutubeVideoManager");
        // The host stays inactive until the player, its camera and the view are all linked, so the
        // manager first becomes active with its references set.
        host->SetActive(false);
        manager = host->AddComponent<YoutubeVideoManager>();
        player = host->AddComponent<platform::DemoVideoPlayer>();
        GameObject* camera = world->CreateGameObject("VideoCamera", host->transform());
        // Off from the start, so that finding it active later shows that the playing video
        // switched it on.
        camera->SetActive(false);
        player->camera = camera->AddComponent<platform::Camera>();
        manager->camera = camera;
        manager->enemyKillVideoView = GameplayUIManager::Find<EnemyKillVideoView>();
        host->SetActive(true);
        GameObject* levelObject = world->CreateGameObject("Level");
        levelObject->SetActive(false);  // only its rules are used here
        level = levelObject->AddComponent<LevelElimination>();
    }

    EnemyKillVideoView* Video() const { return manager->enemyKillVideoView.get(); }
    ConfirmationView* Confirmation() const { return global->GetView<ConfirmationView>(); }
    bool Shown(const platform::Ref<GameObject>& object) const { return object && object->activeSelf(); }

    // A game over on `levelIndex` of `zone` with `stored` as the last lost level.
    void GameOver(int zone, int levelIndex, int stored) {
        // Zone and level count from 0 but the stored last lost level counts from 1, so levelIndex
        // 2 with stored 3 is the same level lost again.
        data->playerData.zone = zone;
        data->playerData.level = levelIndex;
        GameplayGameManager::SetLastLoseLevel(stored);
        // Cleared so that the outcome of an earlier case cannot pass for this one's.
        GameplayGameManager::SetIsPlayerLoseSameLevelTwice(false);
        level->CheckForTwiceLevelLose();
        Frames(20);
    }

    YoutubeVideoManager* manager = nullptr;
    platform::DemoVideoPlayer* player = nullptr;
    LevelElimination* level = nullptr;
};

TEST_F(HelpVideoTest, TheSecondGameOverOnALevelWithAVideoOffersIt) {
    struct Case {
        int zone, levelIndex, stored;
        bool offered;
        int video;
    } cases[] = {
        {0, 2, 3, true, 0},    // level 3 lost again
        {0, 2, 0, false, 0},   // level 3 lost for the first time
        {0, 2, 4, false, 0},   // another level was lost last
        {0, 9, 10, true, 1},   // level 10
        {0, 11, 12, true, 2},  // level 12
        {0, 3, 4, false, 0},   // level 4 has no video
        {1, 2, 3, false, 0},   // the videos are for the first zone only
    };
    for (const Case& c : cases) {
        // Names count from 1 as the player sees them: zone 0, index 9 becomes "1-10".
        const std::string name = std::to_string(c.zone + 1) + "-" + std::to_string(c.levelIndex + 1);
        GameOver(c.zone, c.levelIndex, c.stored);
        ASSERT_EQ(Confirmation()->IsActive(), c.offered) << name;
        if (c.offered) {
            EXPECT_EQ(Confirmation()->textMsg->text, "Would you like to watch a video for gameplay help?")
                << name;
            // The video is already picked when the offer appears, before any answer. Cases without
            // an offer skip this, so their 0 in the table is only a filler.
            EXPECT_EQ(Video()->currentIndex, c.video) << name;
            // The popup must be closed before the next case, or one that expects no offer would
            // find this one still up.
            Confirmation()->OnNoClick();
            Frames(20);
            EXPECT_FALSE(Confirmation()->IsActive()) << name;
        }
        // Checked with and without an offer: neither the offer itself nor a No may open the video.
        EXPECT_FALSE(Video()->IsActive()) << name;
    }
}

TEST_F(HelpVideoTest, YesPlaysTheLevelsDemonstrationWithItsProgressAndThenItsButtons) {
    // Index 9 is level 10, whose video is number 1, hence the [1] in the lists below.
    GameOver(0, 9, 10);
    ASSERT_TRUE(Confirmation()->IsActive());
    Confirmation()->OnYesClick();
    EnemyKillVideoView* video = Video();
    ASSERT_TRUE(video->IsActive());
    EXPECT_EQ(video->textVideoTitle->text, video->listVideoTitle[1]);
    EXPECT_TRUE(Shown(manager->camera));
    EXPECT_TRUE(player->isPlaying());
    // The view has to show the very texture the demonstration's camera draws into, not a copy or a
    // still.
    EXPECT_EQ(video->rawImage->texture.get(), static_cast<platform::Texture*>(player->camera->targetTexture));
    EXPECT_FALSE(Shown(video->objectParentButtons));
    Frames(2);  // the video has started
    EXPECT_FALSE(Shown(video->objectLoadingCirlce));
    EXPECT_TRUE(video->imageFill->gameObject()->activeSelf());
    // Half the listed length should fill half the bar; the 0.02 leaves room for the frames already
    // played.
    RunFor(video->videoLength[1] / 2);
    EXPECT_NEAR(video->imageFill->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(Shown(video->objectParentButtons));
    // The second half and a little more run past the end, where the buttons replace the progress
    // bar and the player rests at its last moment.
    RunFor(video->videoLength[1] / 2 + 0.1);
    EXPECT_TRUE(Shown(video->objectParentButtons));
    EXPECT_FALSE(video->imageFill->gameObject()->activeSelf());
    EXPECT_NEAR(player->time(), player->duration(), 1e-3f);

    video->OnReplayButtonCLick();
    Frames(1);
    EXPECT_FALSE(Shown(video->objectParentButtons));
    // Near zero again, so the replay started from the beginning and did not resume at the end.
    EXPECT_LT(player->time(), 0.1f);
    RunFor(video->videoLength[1] + 0.1);
    EXPECT_TRUE(Shown(video->objectParentButtons));

    video->OnGotoYoutubeButtonClick();
    EXPECT_EQ(platform::UrlOpener::lastOpened(), video->listVideoURL[1]);
    video->OnCloseButtonClick();
    // Closing is given some frames to finish; after that the camera and the player must be off
    // too, not just the view.
    Frames(30);
    EXPECT_FALSE(video->IsActive());
    EXPECT_FALSE(Shown(manager->camera));
    EXPECT_FALSE(player->isPlaying());
}

// Each listed video is playable, as long as its demonstration and for a level the first zone has.
TEST_F(HelpVideoTest, EveryVideoHasItsDemonstrationAndALevelOfTheFirstZone) {
    const EnemyKillVideoView* video = Video();
    const auto table = platform::AssetDatabase::LoadConfig<LevelData>("config/LevelData.json");
    // Entry 0 is the first zone, the one zone for which the videos are offered.
    const auto& levels = table->_zoneDataConfigs[0]._levelDataConfigs;
    ASSERT_FALSE(video->listLevel.empty());
    for (std::size_t i = 0; i < video->listLevel.size(); ++i) {
        // listLevel counts from 1, so the last level allowed equals the table's size and 0 is out
        // of range.
        EXPECT_GE(video->listLevel[i], 1);
        EXPECT_LE(video->listLevel[i], static_cast<int>(levels.size()));
        const auto demo = platform::DemoRecording::Load(video->listDemonstration[i]);
        // The progress bar is timed by videoLength, so a recording made anew with another length
        // needs its entry changed as well.
        EXPECT_NEAR(demo->duration(), video->videoLength[i], 0.01f) << video->listDemonstration[i];
        EXPECT_FALSE(demo->tracks.empty());
        EXPECT_TRUE(platform::UrlOpener::IsWebAddress(video->listVideoURL[i]));
    }
    // Entry i of each list describes the same video, so adding one means adding an entry to them
    // all.
    EXPECT_EQ(video->videoLength.size(), video->listLevel.size());
    EXPECT_EQ(video->listVideoTitle.size(), video->listLevel.size());
    EXPECT_EQ(video->listAnalyticsName.size(), video->listLevel.size());
}

}  // namespace
