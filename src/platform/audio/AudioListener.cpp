/*
 * Keeps the enabled listeners in the order they were enabled; the last live one is active, so
 * disabling it hands hearing back to the one before.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
namespace {
std::vector<Ref<AudioListener>>& Enabled() {
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}
}  // namespace

AudioListener* AudioListener::Active() {
    auto& all = Enabled();
    // Null refs go first, so back() is a live listener.
    std::erase_if(all, [](const Ref<AudioListener>& r) { return !r; });
    return all.empty() ? nullptr : all.back().get();
}

void AudioListener::OnEnable() {
    Enabled().emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<AudioListener>& r) { return !r || r.get() == this; });
}

}  // namespace platform
