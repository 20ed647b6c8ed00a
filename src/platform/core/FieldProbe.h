#pragma once
// Reads one reflected enumeration field of a component by name, without knowing its class (the
// game reads a template's settings this way before instancing it).
#include <optional>
#include <string>

namespace platform {

class Component;
class GameObject;

// The value of the first component field called `name` that is an enumeration, or nothing.
std::optional<int> ReadEnumField(Component& component, const std::string& name);
// The same over every component of `object` (first match wins).
std::optional<int> ReadEnumField(const GameObject& object, const std::string& name);

}  // namespace platform
