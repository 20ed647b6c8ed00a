/*
 * Turns pixels from a PNG file or from memory into shared Texture objects. Every path goes through
 * Upload, which creates the GL texture, sends level 0 and sets the filters. It returns with the
 * texture still bound, and the callers that set wrapping or swizzling afterwards rely on that
 * binding. GL puts the first row it is given at v = 0, so Load has the decoder flip the picture
 * and FromRgbaTopDown flips a copy, while FromCoverage sends its rows in the order given.
 */
#include "platform/render/TextureLoader.h"

#include <epoxy/gl.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow=local"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC  // private to this file: other parts may embed their own reader
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"

namespace platform {

namespace {
unsigned Upload(GLint internalFormat, GLenum format, const unsigned char* pixels, int width, int height,
                bool mipmaps) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows come tightly packed; with GL's default alignment of 4, a single-channel row 3 pixels
    // wide would be read as 4 bytes and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default minifying filter expects mipmaps, so a texture without them needs a plain one
    // or it counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}
}  // namespace

std::shared_ptr<Texture> TextureLoader::Load(const std::string& assetPath) {
    const std::string file = AssetDatabase::Resolve(assetPath).string();
    stbi_set_flip_vertically_on_load(1);
    int width = 0, height = 0, channels = 0;
    // The 4 makes the decoder deliver RGBA whatever the PNG holds, to match the upload format;
    // channels only receives the file's own count.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        throw AssetError(assetPath, "", std::string("cannot read the image: ") + stbi_failure_reason());
    const unsigned id = Upload(GL_RGBA8, GL_RGBA, pixels, width, height, true);
    stbi_image_free(pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return std::make_shared<Texture>(id, width, height);
}

std::shared_ptr<Texture> TextureLoader::FromCoverage(const unsigned char* pixels, int width, int height) {
    const unsigned id = Upload(GL_R8, GL_RED, pixels, width, height, false);
    // Coverage 128 samples as (1, 1, 1, 0.502): the one stored channel becomes alpha over white.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return std::make_shared<Texture>(id, width, height);
}

std::shared_ptr<Texture> TextureLoader::FromRgbaTopDown(const unsigned char* pixels, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> flipped(row * static_cast<std::size_t>(height));
    // With height 3, target row 0 takes source row 2, row 1 stays and row 2 takes source row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + row * static_cast<std::size_t>(height - 1 - y), row,
                    flipped.data() + row * static_cast<std::size_t>(y));
    const unsigned id = Upload(GL_RGBA8, GL_RGBA, flipped.data(), width, height, true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return std::make_shared<Texture>(id, width, height);
}

std::shared_ptr<Texture> TextureLoader::White() {
    const unsigned char white[4] = {255, 255, 255, 255};
    return std::make_shared<Texture>(Upload(GL_RGBA8, GL_RGBA, white, 1, 1, false), 1, 1);
}

}  // namespace platform
