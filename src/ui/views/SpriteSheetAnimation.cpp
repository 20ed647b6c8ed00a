/*
 * Counts scaled time and shows the next sprite whenever the interval has passed, at most one per
 * frame.
 */
#include "ui/views/SpriteSheetAnimation.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void SpriteSheetAnimation::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("listSprites", listSprites);
    v("imageHand", imageHand);
    v("spriteChangeTime", spriteChangeTime);
}

void SpriteSheetAnimation::Update() {
    timer_ += platform::Time::deltaTime;
    if (timer_ < spriteChangeTime) return;
    timer_ = 0;
    if (listSprites.empty() || !imageHand) return;
    // The list is public and may have shrunk since the last change: index 4 in a list of 3 becomes
    // 1.
    counter_ %= listSprites.size();
    imageHand->sprite = listSprites[counter_];
    counter_ = (counter_ + 1) % listSprites.size();
}
