/*
 * Clip events and the enable hook share one way of playing a sound, at the creature's position at
 * that moment.
 */
#include "behaviour/CreatureSoundEvents.h"

#include "platform/audio/AudioManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void CreatureSoundEvents::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("soundOnEnable", soundOnEnable);
}

void CreatureSoundEvents::AnimEventSound(const std::string& sound) {
    auto* audio = platform::AudioManager::Current();
    // Testing the name here lets OnEnable pass its field on unchecked.
    if (audio && !sound.empty()) audio->PlayAt(sound, transform()->position());
}

void CreatureSoundEvents::OnEnable() {
    AnimEventSound(soundOnEnable);
}

void CreatureSoundEvents::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventSound", &CreatureSoundEvents::AnimEventSound);
}
