#pragma once

namespace platform {

// Makes the behaviour-tree component creatable by name from templates and scenes.
void RegisterBtTypes();

}  // namespace platform
