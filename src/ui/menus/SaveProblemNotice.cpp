/*
 * Warns the player through the shared popup when the preferences store reports a save problem. The
 * last problem told is remembered in memory only, so a repeat is skipped, while a different
 * problem, or a new run, is told again.
 */
#include "ui/menus/SaveProblemNotice.h"

#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"

std::string SaveProblemNotice::told_;

std::string SaveProblemNotice::Text(const std::string& problem) {
    return kMessage + problem + ".";
}

bool SaveProblemNotice::TellOnce() {
    if (!platform::PlayerPrefs::IsOpen()) return false;
    const std::string problem = platform::PlayerPrefs::Store().SaveProblem();
    if (problem.empty() || problem == told_) return false;
    auto* popup = GlobalUIManager::Find<MessagePopupView>();
    if (!popup || popup->IsActive()) return false;
    popup->ShowView(Text(problem), kSeconds);
    // Set only after the popup took the message, so a call that found it missing or busy leaves
    // the problem to be told later.
    told_ = problem;
    platform::Log::Warn("SaveProblemNotice : told the player that progress cannot be saved: ", problem);
    return true;
}
