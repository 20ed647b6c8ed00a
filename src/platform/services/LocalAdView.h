#pragma once
// The full-screen house ad the local ad service shows: a title, a line of copy, a picture, a
// countdown and a close button that only works once the countdown has run out. The service
// drives it; the view only shows the state and notes what the player pressed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/LocalAd.h"

namespace platform {

class Text;
class Image;
class Button;
class GameObject;

class LocalAdView final : public Component {
    ZINTRA_COMPONENT(LocalAdView)
public:
    Ref<Text> textBadge;
    Ref<Text> textCountdown;
    Ref<Image> imageTimer;  // radial fill that empties with the countdown
    Ref<Button> closeButton;

    void Fields(FieldVisitor& v) override;

    void Begin(LocalAd::Kind kind, float duration);
    // Shows the time left; at 0 the close button comes on and is selected for keyboard and pad.
    void SetRemaining(float remaining);
    bool closeEnabled() const;
    // What the countdown line reads with `seconds` whole seconds left.
    static std::string CountdownText(LocalAd::Kind kind, int seconds);

    // Button handlers.
    void OnCloseButtonClick();
    void OnAdClick();

    // What the player did since the last look (each answer is given once).
    bool TakeCloseRequest();
    bool TakeClick();

private:
    void SetCloseEnabled(bool enabled);

    LocalAd::Kind kind_ = LocalAd::Kind::Rewarded;
    float duration_ = 0;
    int shownSeconds_ = -1;
    bool closeRequested_ = false;
    bool clicked_ = false;
};

}  // namespace platform
