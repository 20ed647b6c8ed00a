#pragma once
#include <string>

namespace platform {

class GameObject;

// JSON text describing a live object for scripts and tests: name, path, tag, layer, activity,
// and each component's type with its reflected fields (references written as object paths).
std::string DumpObjectJson(const GameObject& go);

}  // namespace platform
