#pragma once
// Named member functions that configuration can call: a button's "onClick" in a scene or template
// names "BasicTutorialManager.SkipTutorial" rather than being wired up in code. Game modules
// register the handlers their screens bind.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Component;

class ActionRegistry {
public:
    // Runs on the component and returns true when it is of the registered type.
    using Action = std::function<bool(Component&)>;

    // Registers "TypeName.method" for components of type T (subclasses included).
    template <class T> static void Register(const std::string& method, void (T::*fn)()) {
        Add(std::string(T::StaticTypeName()) + "." + method, T::StaticTypeName(), [fn](Component& c) {
            auto* t = dynamic_cast<T*>(&c);
            if (t) (t->*fn)();
            return t != nullptr;
        });
    }

    // An action that needs no target object (a persistent service's sound, say); a configured call
    // naming it runs it whatever its target.
    static void RegisterGlobal(const std::string& qualifiedName, std::function<void()> action);
    static bool IsGlobal(std::string_view qualifiedName);
    static bool InvokeGlobal(std::string_view qualifiedName);

    // The type name a registered action is called on, or null when the name is unknown.
    static const char* TargetType(std::string_view qualifiedName);
    // Runs the action on the first component of `target` of its type (or a subclass), also on an
    // inactive object, so a button can open a hidden view; false when the name is unknown or no
    // component applies.
    static bool Invoke(std::string_view qualifiedName, class GameObject& target);

private:
    static void Add(std::string qualifiedName, const char* typeName, Action action);
};

}  // namespace platform
