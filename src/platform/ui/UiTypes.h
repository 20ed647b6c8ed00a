#pragma once

namespace platform {

// Makes the UI components creatable by name from templates and scenes.
void RegisterUiTypes();

}  // namespace platform
