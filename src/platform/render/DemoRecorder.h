#pragma once
// Records a demonstration while the game plays: every drawn object's look and pose and the main
// camera's pose, `rate` times a second of game time, until Finish() writes it out.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/DemoRecording.h"
#include "platform/render/RuntimeState.h"

namespace platform {

class MeshRenderer;

class DemoRecorder : public Component {
    ZINTRA_COMPONENT(DemoRecorder)
public:
    float rate = 15;
    int skipLayer = 30;  // the private layer previews and playback draw on
    std::filesystem::path output;
    // Once true, the recording goes on for `tail` seconds and is then written.
    std::function<bool()> isOver;
    float tail = 1.5f;

    void LateUpdate() override;
    void OnDestroy() override;

    // Takes one sample now.
    void Sample();
    // The recording so far, its unmoving objects folded into statics.
    DemoRecording Result() const;
    // Writes the result to `output` (whole or not at all); once.
    bool Finish();
    bool finished() const { return state_->finished; }

private:
    int LookOf(const MeshRenderer& renderer);
    struct Open {
        std::size_t track = 0;
        int lastSample = -1;
    };
    struct State {
        DemoRecording demo;
        std::map<std::string, int> lookIndex;
        std::map<const MeshRenderer*, Open> open;
        float clock = 0;
        float overFor = -1;
        bool finished = false;
    };
    RuntimeState<State> state_;
};

}  // namespace platform
