#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/BtTask.h"

namespace platform {

// Task classes by class name, so tree assets can create them. The game registers its tasks at
// start-up, as it registers its components.
class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<BtTask>()>;

    template <class T> static void Register() {
        Add(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
    static void Add(std::string name, Factory factory);
    static void Remove(std::string_view name);
    // Null when no task of that name is registered.
    static std::unique_ptr<BtTask> Create(std::string_view name);
    static bool Has(std::string_view name);
};

}  // namespace platform
