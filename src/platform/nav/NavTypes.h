#pragma once

namespace platform {

// Makes the navigation components creatable from templates and scenes.
void RegisterNavTypes();

}  // namespace platform
