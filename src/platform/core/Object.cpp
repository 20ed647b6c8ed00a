#include "platform/core/Object.h"

namespace platform {

namespace {
std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : slot_(std::make_shared<detail::ObjectSlot>()), instanceId_(NextInstanceId()) {
    slot_->object = this;
}

// A copy is a new object: its own slot and id, never the original's references.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    slot_->object = nullptr;
}

}  // namespace platform
