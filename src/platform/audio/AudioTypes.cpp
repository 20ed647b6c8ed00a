/*
 * Registration happens when RegisterAudioTypes is called, not during static initialisation.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioListener>();
}

}  // namespace platform
