/*
 * Shows the countdown of an ad and remembers the player's presses until the service asks for them.
 * Begin resets the view for a new ad, SetRemaining then redraws it as time passes and opens the
 * close button at 0, and the two Take methods hand over what was pressed.
 */
#include "platform/services/LocalAdView.h"

#include <cmath>
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

void LocalAdView::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("textBadge", textBadge);
    v("textCountdown", textCountdown);
    v("imageTimer", imageTimer);
    v("closeButton", closeButton);
}

void LocalAdView::Begin(LocalAd::Kind kind, float duration) {
    kind_ = kind;
    duration_ = duration;
    // No countdown yields -1, so the SetRemaining call below cannot take its early return and does
    // set the text.
    shownSeconds_ = -1;
    closeRequested_ = false;
    clicked_ = false;
    if (textBadge) textBadge->text = kind == LocalAd::Kind::Rewarded ? "REWARDED AD" : "AD";
    // Closing is switched off before SetRemaining, because a duration of 0 switches it on again at
    // once.
    SetCloseEnabled(false);
    SetRemaining(duration);
}

void LocalAdView::SetRemaining(float remaining) {
    // With 2 of 5 seconds left the fill is 0.4; a zero duration gives an empty timer instead of a
    // division by zero.
    if (imageTimer) imageTimer->fillAmount = duration_ > 0 ? std::fmax(0.0f, remaining) / duration_ : 0;
    // Rounding up makes 2.1 read as 3 and 0.2 as 1, so 0 appears once the time has really run out.
    const int seconds = remaining > 0 ? static_cast<int>(std::ceil(remaining)) : 0;
    // Text and button change only with the whole second, so the close button is selected once when
    // 0 is reached and not again on later frames.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (textCountdown) textCountdown->text = CountdownText(kind_, seconds);
    if (seconds == 0) SetCloseEnabled(true);
}

// The line never goes blank: at 0 it says what the player may do now.
std::string LocalAdView::CountdownText(LocalAd::Kind kind, int seconds) {
    const bool rewarded = kind == LocalAd::Kind::Rewarded;
    if (seconds > 0) return (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
    return rewarded ? "Reward earned" : "Close now";
}

bool LocalAdView::closeEnabled() const {
    return closeButton && closeButton->interactable;
}

void LocalAdView::SetCloseEnabled(bool enabled) {
    if (!closeButton) return;
    closeButton->interactable = enabled;
    if (enabled)
        if (EventSystem* events = EventSystem::Current())
            events->SetSelectedGameObject(closeButton->gameObject());
}

// The button cannot be pressed before the countdown ends; a script or a stray call cannot either.
void LocalAdView::OnCloseButtonClick() {
    if (closeEnabled()) closeRequested_ = true;
}

void LocalAdView::OnAdClick() {
    clicked_ = true;
}

bool LocalAdView::TakeCloseRequest() {
    // Reading clears the note, so one press cannot be acted on in two updates.
    const bool requested = closeRequested_;
    closeRequested_ = false;
    return requested;
}

bool LocalAdView::TakeClick() {
    const bool clicked = clicked_;
    clicked_ = false;
    return clicked;
}

}  // namespace platform
