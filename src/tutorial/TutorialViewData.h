/*
 * Holds plain values whose defaults give a dimmed background, a message at the bottom and a ring,
 * with prompt, hand and arrow off.
 */
#pragma once
// What the overlay shows for one step: each step carries its own fresh copy.
#include <string>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class FieldVisitor;
}

struct TutorialViewData {
    bool showBg = true;
    bool showMsg = true;
    TutorialMsgPosition msgPosition = TutorialMsgPosition::Bottom;
    std::string msgTerm;
    bool showTapToContinue = false;
    bool showCircle = true;
    // Places the hand as well as the ring, and picks the widget that stays bright.
    platform::Ref<platform::Transform> transformCircleTarget;
    platform::Vector3 circleScale{1, 1, 1};
    bool showArrow = false;
    bool showHand = false;
    // Used by the arrow alone, which can therefore point somewhere other than the ring.
    platform::Ref<platform::Transform> transformArrowTarget;
    TutorialArrowDirection arrowDirection = TutorialArrowDirection::Up;

    void Fields(platform::FieldVisitor& v);
};
