/*
 * Puts four component types into the type registry and ties three EnemyKillVideoView methods to
 * string names in the action registry, so a button can name its handler as text.
 */
#include "ui/gameplay/HelpVideoTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "services/ShareApp.h"
#include "session/LevelDemoCapture.h"
#include "ui/gameplay/EnemyKillVideoView.h"
#include "ui/gameplay/YoutubeVideoManager.h"

using platform::ActionRegistry;
using platform::TypeRegistry;

void RegisterHelpVideoTypes() {
    TypeRegistry::Register<ShareApp>();
    TypeRegistry::Register<YoutubeVideoManager>();
    TypeRegistry::Register<EnemyKillVideoView>();
    TypeRegistry::Register<LevelDemoCapture>();
    // The compiler does not check this string against the method: whatever names the handler must
    // repeat it exactly, capital L included.
    ActionRegistry::Register<EnemyKillVideoView>("OnReplayButtonCLick",
                                                 &EnemyKillVideoView::OnReplayButtonCLick);
    ActionRegistry::Register<EnemyKillVideoView>("OnGotoYoutubeButtonClick",
                                                 &EnemyKillVideoView::OnGotoYoutubeButtonClick);
    ActionRegistry::Register<EnemyKillVideoView>("OnCloseButtonClick",
                                                 &EnemyKillVideoView::OnCloseButtonClick);
}
