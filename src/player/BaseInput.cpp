#include "player/BaseInput.h"

#include "platform/core/FieldVisitor.h"

void BaseInput::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("type", type);
}
