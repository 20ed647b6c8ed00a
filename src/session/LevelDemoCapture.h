#pragma once
// Records the level being played as a help-video demonstration when the run asks for it
// (--record-demo FILE, used by tools/record_demo.py with the autoplay bot): from the moment the
// level starts until a moment after it ends, won or lost.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class DemoRecorder;
}

class LevelDemoCapture : public platform::Component {
    ZINTRA_COMPONENT(LevelDemoCapture)
public:
    float rate = 15;  // samples per second of game time

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

    platform::DemoRecorder* recorder() const { return recorder_.get(); }

private:
    platform::Ref<platform::DemoRecorder> recorder_;
};
