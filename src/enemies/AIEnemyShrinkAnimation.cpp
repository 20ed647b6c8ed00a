/*
 * Starts the dissolve effect and runs a coroutine that scales the model down, sinks it and raises
 * its glow over the duration, then deactivates it. Each frame is computed from the scale and
 * position recorded at the start, so frame steps do not add up errors.
 */
#include "enemies/AIEnemyShrinkAnimation.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

void AIEnemyShrinkAnimation::Fields(platform::FieldVisitor& v) {
    AIEnemyDeathAnimation::Fields(v);
    v("objectFBX", objectFBX);
    v("dissolveEffect", dissolveEffect);
    v("duration", duration);
    v("endScale", endScale);
    v("sinkDepth", sinkDepth);
    v("glow", glow);
}

void AIEnemyShrinkAnimation::PlayEnemyDeathAnimation() {
    if (dissolveEffect) dissolveEffect->Play();
    if (objectFBX) StartRoutine(Shrink());
}

platform::Routine AIEnemyShrinkAnimation::Shrink() {
    platform::Transform* model = objectFBX->transform();
    const platform::Vector3 startScale = model->localScale();
    const platform::Vector3 startPosition = model->localPosition();
    const auto renderers = objectFBX->GetComponentsInChildren<platform::MeshRenderer>(true);
    float t = 0;
    while (t < 1) {
        co_await platform::NextFrame{};
        // The lower bound on the duration avoids a division by zero, and the cap at 1 makes the
        // last pass land exactly on the end values however long the frame was.
        t = std::min(1.0f, t + platform::Time::deltaTime / std::max(duration, 1e-3f));
        // For a model scale of 2 and an endScale of 0.5 on one axis, the halfway value is 1.5.
        model->SetLocalScale(glm::mix(startScale, startScale * endScale, t));
        model->SetLocalPosition(startPosition - platform::Vector3(0, sinkDepth * t, 0));
        for (auto* r : renderers)
            for (auto& m : r->materials)
                m.SetColor("_EmissionColor", platform::Color{glow.r * t, glow.g * t, glow.b * t, 1});
    }
    objectFBX->SetActive(false);
}
