/*
 * Enlarges and flashes the map markers of a rescue level's first rescue object and end point while
 * the step runs. Highlight(true) stores each marker's size and colour in lit_ before changing
 * them, Update recolours whatever lit_ holds, and Highlight(false) puts the stored values back and
 * empties the list. In any other kind of level lit_ stays empty and nothing is lit.
 */
#include "tutorial/MinimapIconHighlightTutorial.h"

#include <cmath>

#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MinimapMarker.h"
#include "session/GameplayGameManager.h"

void MinimapIconHighlightTutorial::Fields(platform::FieldVisitor& v) {
    WaitForTapStep::Fields(v);
    v("isHostagesIconHighlight", isHostagesIconHighlight);
    v("isHomeIconHighlight", isHomeIconHighlight);
}

void MinimapIconHighlightTutorial::StartStep(std::function<void()> onComplete) {
    WaitForTapStep::StartStep(std::move(onComplete));
    Highlight(true);
}

void MinimapIconHighlightTutorial::OnStepComplete() {
    if (!IsRunning()) return;
    // Restored before the step ends, since the end may start the next step, and a second highlight
    // would then store the enlarged size as the original.
    Highlight(false);
    WaitForTapStep::OnStepComplete();
}

void MinimapIconHighlightTutorial::OnInterrupted() {
    Highlight(false);
    WaitForTapStep::OnInterrupted();
}

// A lit marker flashes between white and cyan, which stand out on every zone's ground, sand
// included, and on the orange of the player's own dot.
void MinimapIconHighlightTutorial::Update() {
    WaitForTapStep::Update();
    // Swings between 0 and 1 one and a half times a second, on unscaled time so that a pause does
    // not freeze it.
    const float t = 0.5f + 0.5f * std::sin(platform::Time::unscaledTime * 2 * glm::pi<float>() * 1.5f);
    const platform::Color white{1, 1, 1, 1}, cyan{0.1f, 0.85f, 1, 1};
    for (const Lit& lit : lit_)
        if (lit.marker) lit.marker->color = platform::Color::Lerp(white, cyan, t);
}

void MinimapIconHighlightTutorial::Highlight(bool on) {
    if (!on) {
        for (const Lit& lit : lit_)
            if (lit.marker) {
                lit.marker->size = lit.size;
                lit.marker->color = lit.color;
            }
        lit_.clear();
        return;
    }
    auto* session = GameplayGameManager::_instance;
    // Null without a session and also when the level is not a LevelRescue.
    auto* level = session ? dynamic_cast<LevelRescue*>(session->GetCurrentLevel()) : nullptr;
    if (!level) return;
    std::vector<platform::GameObject*> targets;
    if (isHostagesIconHighlight && !level->_rescueObject.empty() && level->_rescueObject[0])
        targets.push_back(level->_rescueObject[0]->gameObject());
    if (isHomeIconHighlight && level->endPoint) targets.push_back(level->endPoint->gameObject());
    for (platform::GameObject* target : targets) {
        auto* marker = target->GetComponentInChildren<platform::MinimapMarker>(true);
        if (!marker) continue;
        lit_.push_back({marker, marker->size, marker->color});
        marker->size *= kHighlightScale;
        marker->color = platform::Color{1, 1, 1, 1};
    }
}
