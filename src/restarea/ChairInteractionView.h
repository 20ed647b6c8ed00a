#pragma once
// The chair panel: a sit button before sitting, order-food and stand buttons after.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class ChairInteractionView : public BaseView {
    ZINTRA_COMPONENT(ChairInteractionView)
public:
    platform::Ref<platform::GameObject> goBeforeSit;
    platform::Ref<platform::GameObject> goAfterSit;

    void SetActiveBeforeSit();
    void SetActiveAfterSit();
    void OnSit();
    void OnOrderFood();
    void OnStand();

    void Fields(platform::FieldVisitor& v) override;
};
