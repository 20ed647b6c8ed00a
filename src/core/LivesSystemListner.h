#pragma once
// Shows the energy count and the time to the next point on two texts (either may be left out).
#include "core/LivesSystem.h"
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class LivesSystemListner : public platform::Component {
    ZINTRA_COMPONENT(LivesSystemListner)
public:
    platform::Ref<platform::Text> numLivesText;
    platform::Ref<platform::Text> timeToNextLifeText;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnUpdateCallback(LivesSystem::TimeSpan timeSpan, int lives);
    void OnFinishCallback(int lives);
};
