/*
 * Swaps the portrait to its blink sprite when the animation event fires, and a routine swaps it
 * back after blinkTime. AnimationEvents ties the event's name to its handler.
 */
#include "tutorial/TutorialGuide.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Image.h"

void TutorialGuide::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageGuide", imageGuide);
    v("spriteOpen", spriteOpen);
    v("spriteBlink", spriteBlink);
    v("blinkTime", blinkTime);
}

void TutorialGuide::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventBlink", &TutorialGuide::AnimEventBlink);
}

void TutorialGuide::AnimEventBlink() {
    if (!imageGuide || spriteBlink.empty() || !isActiveAndEnabled()) return;
    // An earlier blink must be stopped first: with a blink time of 0.12 s, one begun 0.1 s ago
    // would open the eyes 0.02 s into the new one.
    StopRoutine(blink_);
    blink_ = StartRoutine(Blink());
}

bool TutorialGuide::isBlinking() const {
    return imageGuide && !spriteBlink.empty() && imageGuide->sprite == spriteBlink;
}

platform::Routine TutorialGuide::Blink() {
    imageGuide->sprite = spriteBlink;
    co_await platform::WaitForSecondsRealtime{blinkTime};
    // The image is checked again because it may have gone during the wait.
    if (imageGuide) imageGuide->sprite = spriteOpen;
}

// Hidden mid-blink, the portrait comes back with its eyes open.
void TutorialGuide::OnDisable() {
    if (imageGuide && !spriteOpen.empty()) imageGuide->sprite = spriteOpen;
}
