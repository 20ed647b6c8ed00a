#pragma once
// The short credit line of the track that just started; a click opens the artist's page.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/BaseView.h"

class MusicCreditView : public BaseView {
    ZINTRA_COMPONENT(MusicCreditView)
public:
    static constexpr float kShowTime = 3;

    platform::Ref<platform::Text> textCredit;

    void Show() override;
    void OnClick();

    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine HideLater();
    platform::RoutineHandle hideRoutine_;
};
