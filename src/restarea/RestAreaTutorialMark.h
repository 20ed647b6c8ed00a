#pragma once
// A glowing mark the rest-area tutorial walks a newcomer to: a chair, or the way into the shooting
// range. It lives with the tutorial (on while it runs) and goes out once the player has reached
// the interaction it leads to. A chair mark keeps its chair free for the newcomer (a guest on it
// moves to another free chair) and, when the player takes a seat's zone, holds the character there
// until the chair is left, so a key still held down does not carry it out before it sits.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseInteraction;
class RestAreaChair;

class RestAreaTutorialMark : public platform::Component {
    ZINTRA_COMPONENT(RestAreaTutorialMark)
public:
    platform::Ref<BaseInteraction> interaction;
    platform::Ref<platform::GameObject> glow;
    platform::Ref<RestAreaChair> chair;

    bool Reached() const { return reached_; }

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FreeChair();
    void Hold(bool on);

    bool reached_ = false;
    bool holding_ = false;
    float heldSpeed_ = 0;
};
