#pragma once

namespace platform {

// Makes the animation components creatable by name from templates and scenes.
void RegisterAnimTypes();

}  // namespace platform
