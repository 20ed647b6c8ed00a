#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

class AnimationEventReceiver;

// What an animation event carries to its method: the graph's optional arguments and where it fired.
struct AnimationEvent {
    std::string_view functionName;
    float time = 0;  // normalized time of the event in its state
    int intParameter = 0;
    float floatParameter = 0;
    std::string_view stringParameter;
    std::string_view stateName;
};

// The methods a receiver class answers animation events with, by name. Built once per class.
class AnimationEventTable {
public:
    using Handler = std::function<void(AnimationEventReceiver&, const AnimationEvent&)>;

    template <class T> void Add(std::string name, void (T::*method)());
    template <class T> void Add(std::string name, void (T::*method)(int));
    template <class T> void Add(std::string name, void (T::*method)(float));
    template <class T> void Add(std::string name, void (T::*method)(const std::string&));
    template <class T> void Add(std::string name, void (T::*method)(const AnimationEvent&));

    // Null when the class has no method of that name.
    const Handler* Find(std::string_view name) const;

private:
    template <class T, class Call> void Put(std::string name, Call call) {
        static_assert(std::is_base_of_v<AnimationEventReceiver, T>,
                      "the class must inherit AnimationEventReceiver");
        handlers_[std::move(name)] = [call](AnimationEventReceiver& r, const AnimationEvent& e) {
            call(static_cast<T&>(r), e);
        };
    }
    std::map<std::string, Handler, std::less<>> handlers_;
};

// A mixin for components that answer animation events: inherit it beside Component and list the
// methods once per class, e.g.
//   void AnimationEvents(AnimationEventTable& t) override {
//       t.Add("AnimEventAttackComplete", &Enemy::AnimEventAttackComplete);
//   }
// A subclass that adds methods calls its base's AnimationEvents first.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void AnimationEvents(AnimationEventTable& table) = 0;

    // Calls this object's method for the event; false when its class has none of that name.
    bool ReceiveAnimationEvent(const AnimationEvent& e);

private:
    const AnimationEventTable* table_ = nullptr;  // the shared table of this object's class
};

template <class T> void AnimationEventTable::Add(std::string name, void (T::*method)()) {
    Put<T>(std::move(name), [method](T& t, const AnimationEvent&) { (t.*method)(); });
}
template <class T> void AnimationEventTable::Add(std::string name, void (T::*method)(int)) {
    Put<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); });
}
template <class T> void AnimationEventTable::Add(std::string name, void (T::*method)(float)) {
    Put<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); });
}
template <class T> void AnimationEventTable::Add(std::string name, void (T::*method)(const std::string&)) {
    Put<T>(std::move(name),
           [method](T& t, const AnimationEvent& e) { (t.*method)(std::string(e.stringParameter)); });
}
template <class T> void AnimationEventTable::Add(std::string name, void (T::*method)(const AnimationEvent&)) {
    Put<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e); });
}

}  // namespace platform
