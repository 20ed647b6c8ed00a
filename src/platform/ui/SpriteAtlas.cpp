/*
 * Gathers sprites from shapes.json and PNG files, packs them into one image and hands them out by
 * name. ReadShapes and ReadPngs append float RGBA sources to one list; PackAll converts them to
 * bytes and creates the Sprite records with their uv rectangles. Upload may follow later: it
 * replaces the placeholder texture in the atlas and in every sprite. Shared builds one such atlas
 * on first use and keeps it until ResetShared.
 */
#include "platform/ui/SpriteAtlas.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/core/Log.h"
#include "platform/ui/AtlasPacker.h"
#include "platform/ui/SpriteShapeReader.h"

namespace platform {

namespace {
std::shared_ptr<SpriteAtlas>& SharedSlot() {
    static std::shared_ptr<SpriteAtlas> atlas;
    return atlas;
}

// A missing border means zero on all sides; one that is present must be exactly four numbers, or
// loading fails with its JSON path.
Vector4 BorderOf(const SpriteShapeReader& reader, const nlohmann::json& j, const std::string& pointer) {
    if (!j.contains("border")) return {0, 0, 0, 0};
    const auto& b = j["border"];
    if (!b.is_array() || b.size() != 4 ||
        !std::all_of(b.begin(), b.end(), [](auto& e) { return e.is_number(); }))
        reader.Fail(pointer + "/border", "expected [left, bottom, right, top] in pixels");
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}
}  // namespace

void SpriteAtlas::ReadShapes(const std::string& folder, std::vector<Source>& out) {
    const std::string file = folder + "/shapes.json";
    // The file is optional, as the folder is in ReadPngs; with neither, the atlas still gets its
    // white square.
    if (!std::filesystem::exists(AssetDatabase::Resolve(file))) return;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(AssetDatabase::ReadText(file));
    } catch (const nlohmann::json::exception& e) {  // also a number too large to hold
        // Rethrown as AssetError because that is the one type Shared catches to fall back.
        throw AssetError(file, "", std::string("not valid JSON: ") + e.what());
    }
    const SpriteShapeReader reader(file);
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object())
        reader.Fail("", "expected {\"sprites\": {name: sprite, ...}}");
    std::vector<std::vector<SpriteShape>> drawings;  // each sprite's shapes, in painting order
    for (const auto& [name, sprite] : doc["sprites"].items()) {
        const std::string p = "/sprites/" + name;
        const Vector2 size = reader.Point(sprite.value("size", nlohmann::json()), p + "/size");
        if (size.x < 1 || size.y < 1 || size.x > kWidth - 4 || size.y > kWidth - 4)
            reader.Fail(p + "/size", "expected a size between 1 and " + std::to_string(kWidth - 4));
        // Fractional sizes are truncated, so 63.9 becomes 63 pixels.
        Source s{name, static_cast<int>(size.x), static_cast<int>(size.y), {}, BorderOf(reader, sprite, p)};
        // Starts fully transparent and at its final size; the drawing threads write into this
        // buffer and never resize it.
        s.rgba.assign(static_cast<std::size_t>(s.w) * s.h * 4, 0.0f);
        const auto& shapes = sprite.value("shapes", nlohmann::json());
        if (!shapes.is_array()) reader.Fail(p + "/shapes", "expected a list of shapes");
        // One drawing is added for each source, even when its shape list is empty, so both lists
        // stay in step for DrawAll.
        std::vector<SpriteShape>& drawing = drawings.emplace_back();
        for (std::size_t i = 0; i < shapes.size(); ++i)
            drawing.push_back(reader.Read(shapes[i], p + "/shapes/" + std::to_string(i)));
        out.push_back(std::move(s));
    }
    // The list may already hold sources. With 3 there before and 5 added, 8 - 5 = 3 is the index
    // of the first new one.
    DrawAll(drawings, out, out.size() - drawings.size());
}

// Rasterising the vector sprites is most of the atlas's load, and the first screen waits for the
// atlas: the sprites are shared out over the cores (each is drawn whole by one, so the pixels do
// not depend on how many there are).
void SpriteAtlas::DrawAll(const std::vector<std::vector<SpriteShape>>& drawings, std::vector<Source>& out,
                          std::size_t first) {
    // The shared counter gives each index to one thread, so no two threads touch the same source
    // and the pixels need no lock.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < drawings.size(); i = next++) {
            Source& s = out[first + i];
            for (const SpriteShape& shape : drawings[i]) shape.Draw(s.w, s.h, s.rgba);
        }
    };
    // hardware_concurrency may return 0; the floor of 1 then means no helpers, and the calling
    // thread draws everything.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < std::min<unsigned>(cores, 8); ++i) helpers.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, so they must finish before it returns.
    // After the joins all pixels are complete.
    for (std::thread& t : helpers) t.join();
}

void SpriteAtlas::ReadPngs(const std::string& folder, std::vector<Source>& out) {
    const auto dir = AssetDatabase::Resolve(folder);
    if (!std::filesystem::is_directory(dir)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the packing order, and the winner among equal
    // names, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        int w = 0, h = 0, n = 0;
        // The 4 forces RGBA whatever the file holds, so the copy below can count on four bytes per
        // pixel. The buffer belongs to stb and has to be freed on the error path too.
        unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
        const std::string asset = folder + "/" + path.filename().string();
        if (!data) throw AssetError(asset, "", std::string("cannot read the PNG: ") + stbi_failure_reason());
        if (w > kWidth - 4 || h > kWidth - 4) {
            stbi_image_free(data);
            throw AssetError(asset, "", "wider or taller than " + std::to_string(kWidth - 4) + " pixels");
        }
        // The sprite is named after the file without its extension: play.png becomes "play". PNG
        // sprites have no border.
        Source s{path.stem().string(), w, h, {}, {0, 0, 0, 0}};
        s.rgba.resize(static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < s.rgba.size(); ++i) s.rgba[i] = data[i] / 255.0f;
        stbi_image_free(data);
        out.push_back(std::move(s));
    }
}

void SpriteAtlas::PackAll(std::vector<Source>& sources) {
    // A small white square, for plain-colour quads drawn with the atlas bound.
    Source white{"white", 4, 4, std::vector<float>(64, 1.0f), {1, 1, 1, 1}};
    // Inserted here rather than by the readers, so the fallback atlas in Shared has it too. Being
    // first, it gives way to a later sprite also named "white".
    sources.insert(sources.begin(), std::move(white));
    std::vector<std::pair<int, int>> sizes;
    for (const auto& s : sources) sizes.emplace_back(s.w, s.h);
    // places runs parallel to sources. height_ has to be final from here on, since the buffer size
    // and the v coordinates derive from it.
    const auto places = AtlasPacker::Pack(sizes, kWidth, 2, height_);
    width_ = kWidth;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    // A placeholder with id 0 that all sprites share until Upload; Cut also compares against it to
    // recognise this atlas's sprites.
    texture_ = std::make_shared<Texture>(0, width_, height_);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        const auto [px, py] = places[i];
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                for (int c = 0; c < 4; ++c)
                    pixels_[((static_cast<std::size_t>(py + y) * width_) + px + x) * 4 + c] =
                        static_cast<std::uint8_t>(
                            std::clamp(s.rgba[(static_cast<std::size_t>(y) * s.w + x) * 4 + c], 0.0f, 1.0f) *
                                255.0f +
                            0.5f);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = s.name;
        sprite->texture = texture_;
        // The corners lie on pixel edges: 64 pixels placed at x 256 span u from 0.25 to 0.3125.
        sprite->uvMin = {static_cast<float>(px) / width_, static_cast<float>(py) / height_};
        sprite->uvMax = {static_cast<float>(px + s.w) / width_, static_cast<float>(py + s.h) / height_};
        sprite->size = {static_cast<float>(s.w), static_cast<float>(s.h)};
        sprite->border = s.border;
        if (sprites_.count(s.name))
            Log::Warn("SpriteAtlas : sprite \"", s.name, "\" is defined twice; the last wins");
        // A replaced sprite's pixels stay in the image, but no name leads to them.
        sprites_[s.name] = std::move(sprite);
    }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& folder) {
    std::vector<Source> sources;
    ReadShapes(folder, sources);
    // Read after the shapes, so a PNG wins over a vector sprite of the same name.
    ReadPngs(folder, sources);
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->PackAll(sources);
    return atlas;
}

SpriteAtlas& SpriteAtlas::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        try {
            slot = Load("sprites");
        } catch (const AssetError& e) {
            Log::Error("SpriteAtlas : ", e.what());
            // The fallback stays in the slot, so a broken folder is not read again until
            // ResetShared.
            slot = std::make_shared<SpriteAtlas>();
            std::vector<Source> none;
            slot->PackAll(none);
        }
    }
    return *slot;
}

// References obtained from Shared must not be used after this; sprites from Get live on through
// their own shared pointers.
void SpriteAtlas::ResetShared() {
    SharedSlot().reset();
}

std::shared_ptr<const Sprite> SpriteAtlas::Get(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    // An empty name returns null without a warning.
    if (!name.empty())
        Log::WarnOnce(std::string("sprite:") + std::string(name),
                      "SpriteAtlas : no sprite named \"" + std::string(name) + "\"");
    return nullptr;
}

std::vector<std::uint8_t> SpriteAtlas::Cut(const Sprite& sprite, int& width, int& height) const {
    width = height = 0;
    // Rounding undoes the division made in PackAll; truncating could lose a pixel when the product
    // lands just below a whole number.
    const int x0 = static_cast<int>(std::lround(sprite.uvMin.x * width_));
    const int y0 = static_cast<int>(std::lround(sprite.uvMin.y * height_));
    const int x1 = static_cast<int>(std::lround(sprite.uvMax.x * width_));
    const int y1 = static_cast<int>(std::lround(sprite.uvMax.y * height_));
    // A rejected sprite leaves width and height at 0.
    if (sprite.texture != texture_ || x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x1 <= x0 || y1 <= y0)
        return {};
    width = x1 - x0;
    height = y1 - y0;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto from = pixels_.begin() + (static_cast<std::ptrdiff_t>(y0 + y) * width_ + x0) * 4;
        std::copy_n(from, row, out.begin() + static_cast<std::ptrdiff_t>(row) * y);
    }
    return out;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : sprites_) out.push_back(name);
    return out;
}

void SpriteAtlas::Upload() {
    // A nonzero id means the texture exists already, so repeated calls do nothing.
    if (texture_ && texture_->id() != 0) return;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    texture_ = std::make_shared<Texture>(id, width_, height_);
    // Callers hold these same Sprite objects, so pointers they got from Get earlier see the real
    // texture as well.
    for (auto& [name, sprite] : sprites_) sprite->texture = texture_;
}

}  // namespace platform
