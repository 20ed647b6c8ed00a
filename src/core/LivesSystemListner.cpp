/*
 * Shows energy on two optional texts by subscribing to the shared LivesSystem while the component
 * is enabled. OnEnable registers two callbacks, one for a running countdown and one for the
 * finished state, and OnDisable removes them under the same `this` key. The component keeps no
 * copy of the count; each callback receives it as an argument.
 */
#include "core/LivesSystemListner.h"

#include <cstdio>
#include <string>

#include "platform/core/Log.h"

void LivesSystemListner::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("numLivesText", numLivesText);
    v("timeToNextLifeText", timeToNextLifeText);
}

void LivesSystemListner::OnEnable() {
    // Nothing retries later: without an instance here, the texts stay unsubscribed until the next
    // enable.
    if (!LivesSystem::Instance) {
        platform::Log::Warn("LivesSystemListner : no LivesSystem yet, so ", name(), " shows no energy");
        return;
    }
    LivesSystem::Instance->Subscribe(this, &LivesSystemListner::OnUpdateCallback,
                                     &LivesSystemListner::OnFinishCallback);
}

void LivesSystemListner::OnDisable() {
    // The system may already be gone, for instance during teardown.
    if (LivesSystem::Instance) LivesSystem::Instance->Unsubscribe(this);
}

void LivesSystemListner::OnUpdateCallback(LivesSystem::TimeSpan timeSpan, int lives) {
    if (timeToNextLifeText) {
        // The minutes and seconds parts of the time left, as 04:05.
        const long long total = timeSpan.count();
        // A count of 245 gives 245 / 60 % 60 = 4 and 245 % 60 = 5, shown as 04:05.
        char text[64];
        std::snprintf(text, sizeof text, "+1 Energy in %02lld:%02lld", total / 60 % 60, total % 60);
        timeToNextLifeText->text = text;
    }
    if (numLivesText) numLivesText->text = std::to_string(lives);
}

void LivesSystemListner::OnFinishCallback(int lives) {
    if (timeToNextLifeText) timeToNextLifeText->text = "Energy full";
    if (numLivesText) numLivesText->text = std::to_string(lives);
}
