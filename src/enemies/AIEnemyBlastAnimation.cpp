/*
 * Plays the blast effect and switches the model off in the same call, skipping either step when
 * its reference is unset.
 */
#include "enemies/AIEnemyBlastAnimation.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/ParticleSystem.h"

void AIEnemyBlastAnimation::Fields(platform::FieldVisitor& v) {
    AIEnemyDeathAnimation::Fields(v);
    v("blastEffect", blastEffect);
    v("objectFBX", objectFBX);
}

void AIEnemyBlastAnimation::PlayEnemyDeathAnimation() {
    if (blastEffect) blastEffect->Play();
    if (objectFBX) objectFBX->SetActive(false);
}
