#pragma once

namespace platform {

// Registers the audio module's components (AudioListener) with the TypeRegistry.
void RegisterAudioTypes();

}  // namespace platform
