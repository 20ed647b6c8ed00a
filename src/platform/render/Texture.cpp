/*
 * Deletes the owned GL texture, making no GL call when id is 0.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

namespace platform {

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

}  // namespace platform
