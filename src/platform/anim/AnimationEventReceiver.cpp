#include "platform/anim/AnimationEventReceiver.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

namespace {
// One table per receiver class, filled by the first object of that class that receives an event.
const AnimationEventTable& TableFor(AnimationEventReceiver& receiver) {
    static std::unordered_map<std::type_index, std::unique_ptr<AnimationEventTable>> tables;
    auto& slot = tables[std::type_index(typeid(receiver))];
    if (!slot) {
        slot = std::make_unique<AnimationEventTable>();
        receiver.AnimationEvents(*slot);
    }
    return *slot;
}
}  // namespace

const AnimationEventTable::Handler* AnimationEventTable::Find(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& e) {
    if (!table_) table_ = &TableFor(*this);
    const AnimationEventTable::Handler* handler = table_->Find(e.functionName);
    if (!handler) return false;
    (*handler)(*this, e);
    return true;
}

}  // namespace platform
