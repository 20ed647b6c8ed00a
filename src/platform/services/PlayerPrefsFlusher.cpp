/*
 * Passes each late update on to PlayerPrefs::Flush, open store or not.
 */
#include "platform/services/PlayerPrefsFlusher.h"

#include "platform/services/PlayerPrefs.h"

namespace platform {

void PlayerPrefsFlusher::AfterLateUpdate() {
    PlayerPrefs::Flush();
}

}  // namespace platform
