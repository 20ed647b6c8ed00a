/*
 * Turns the survey record into JSON text with platform::ToJsonText.
 */
#include "ui/menus/Feedback.h"

#include "platform/assets/RecordJson.h"

std::string Feedback::ToJson() {
    return platform::ToJsonText(*this, 4);
}
