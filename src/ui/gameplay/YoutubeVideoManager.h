#pragma once
// Reaches the help-video view and owns the camera that draws the video; the camera is shown only
// while the view is open. Also holds the desktop's video player (DemoVideoPlayer).
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EnemyKillVideoView;

class YoutubeVideoManager : public platform::Component {
    ZINTRA_COMPONENT(YoutubeVideoManager)
public:
    static YoutubeVideoManager* instance;

    platform::Ref<EnemyKillVideoView> enemyKillVideoView;
    platform::Ref<platform::GameObject> camera;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ToggleCamera(bool canShow);
};
