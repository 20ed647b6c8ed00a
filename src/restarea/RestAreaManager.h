#pragma once
// Carries the reason for a rest-area visit from the menu into the rest area, which reads it when
// it opens (an energy visit opens the food menu by itself).
#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SingletonInstance.h"

class RestAreaManager : public platform::Component {
    ZINTRA_COMPONENT(RestAreaManager)
public:
    static RestAreaManager* Instance;

    RestAreaVisitReason visitReason = RestAreaVisitReason::Roam;

    void Fields(platform::FieldVisitor& v) override {
        Component::Fields(v);
        v("visitReason", visitReason);
    }
    void Awake() override { platform::ClaimInstance(Instance, this); }
    void OnDestroy() override { platform::ReleaseInstance(Instance, this); }
};
