#pragma once
// A tap step that lights up the rescue level's hostage or safe-place marker on the minimap meanwhile.
#include <vector>
#include "tutorial/WaitForTapStep.h"

#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class MinimapMarker;
}

class MinimapIconHighlightTutorial : public WaitForTapStep {
    ZINTRA_COMPONENT(MinimapIconHighlightTutorial)
public:
    bool isHostagesIconHighlight = false;
    bool isHomeIconHighlight = false;
    // How much larger a lit marker is drawn.
    static constexpr float kHighlightScale = 2;

    void StartStep(std::function<void()> onComplete) override;
    void OnStepComplete() override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;

protected:
    void OnInterrupted() override;

private:
    void Highlight(bool on);
    struct Lit {
        platform::Ref<platform::MinimapMarker> marker;
        float size = 0;
        platform::Color color;
    };
    std::vector<Lit> lit_;
};
