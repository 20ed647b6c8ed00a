#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// Component classes by class name, so templates and scenes can create them.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T> static void Register() {
        Add(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
    static void Add(std::string name, Factory factory);
    // Null when no class of that name is registered.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace platform
