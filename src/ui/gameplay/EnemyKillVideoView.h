#pragma once
// The help video for a level the player keeps losing: a short demonstration of how its enemies are
// beaten, with a progress fill and, once it has run, close, replay and go-to-the-video-site buttons.
// This desktop build plays the level's recorded demonstration (listDemonstration) into the view's
// picture instead of streaming the video; the site button opens the video's address.
#include <memory>
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/RuntimeState.h"
#include "ui/views/BaseView.h"

namespace platform {
class DemoVideoPlayer;
class RawImage;
class RenderTexture;
}  // namespace platform

class EnemyKillVideoView : public BaseView {
    ZINTRA_COMPONENT(EnemyKillVideoView)
public:
    static constexpr const char* kHelpVideoQuestion = "Would you like to watch a video for gameplay help?";

    // Parallel lists, one entry per video.
    std::vector<std::string> listVideoURL;
    std::vector<float> videoLength;  // seconds
    std::vector<int> listLevel;      // one-based level of the first zone the video is for
    std::vector<std::string> listVideoTitle;
    std::vector<std::string> listAnalyticsName;
    std::vector<std::string> listDemonstration;  // the recorded demonstration played on the desktop

    platform::Ref<platform::DemoVideoPlayer> youtubePlayer;
    platform::Ref<platform::Image> imageFill;
    platform::Ref<platform::Text> textVideoTitle;
    platform::Ref<platform::GameObject> objectLoadingCirlce;
    platform::Ref<platform::GameObject> objectParentButtons;
    platform::Ref<platform::RawImage> rawImage;
    int textureWidth = 960;
    int textureHeight = 540;
    int currentIndex = 0;

    void Fields(platform::FieldVisitor& v) override;
    void OnDisable() override;

    // Chooses the video for the player's current level; false outside the first zone or when no
    // video is meant for that level.
    bool CanShowVideoView();
    void Show() override;
    void Hide() override;
    void Init();
    void OnYoutubeVideoStarting(const std::string& url);
    void OnReplayButtonCLick();
    void OnGotoYoutubeButtonClick();
    void OnCloseButtonClick();

    // The video chosen by its list entry: empty when currentIndex is outside the lists.
    bool HasVideo() const;

private:
    platform::Routine Progress(float seconds);
    void StartProgress();
    void FindPlayer();
    void EnsureTexture();
    struct State {
        std::shared_ptr<platform::RenderTexture> texture;
        platform::RoutineHandle progress;
    };
    platform::RuntimeState<State> state_;
};
