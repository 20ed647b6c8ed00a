/*
 * Turns the painter calls of widgets into vertices, indices and text in one ImGui draw list.
 * Texture and clip are remembered between calls and changed only when they differ, which lets
 * ImGui merge neighbouring shapes. At most one texture and one clip are pushed at a time, and the
 * destructor pops what is left.
 */
#include "platform/ui/ImGuiPainter.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/Texture.h"
#include "platform/ui/UiFonts.h"

namespace platform {

namespace {
ImU32 Pack(const Color& c) {
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128, not 127.
    const auto b = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}
}  // namespace

ImGuiPainter::ImGuiPainter(ImDrawList& list, const UiFonts& fonts, ImTextureID fontTexture)
    : list_(list), fonts_(fonts), fontTexture_(fontTexture) {
    const ImFontAtlas* atlas = fonts.Pick(14, false)->ContainerAtlas;
    white_ = atlas->TexUvWhitePixel;
}

ImGuiPainter::~ImGuiPainter() {
    if (texturePushed_) list_.PopTextureID();
    if (clipPushed_) list_.PopClipRect();
}

void ImGuiPainter::UseTexture(ImTextureID id) {
    // The flag is needed beside the id, because current_ also has a value before anything has been
    // pushed.
    if (texturePushed_ && current_ == id) return;
    if (texturePushed_) list_.PopTextureID();
    list_.PushTextureID(id);
    current_ = id;
    texturePushed_ = true;
}

void ImGuiPainter::SetClip(const UiRect* clip) {
    // Consecutive widgets mostly share a clip: changing it only when it differs keeps them in one command.
    if (clip ? (clipPushed_ && *clip == clip_) : !clipPushed_) return;
    if (clipPushed_) list_.PopClipRect();
    if (clip) clip_ = *clip;
    clipPushed_ = clip != nullptr;
    // The last argument intersects the new clip with the one already on the list's stack, so
    // drawing can't leave the enclosing area.
    if (clip) list_.PushClipRect({clip->min.x, clip->min.y}, {clip->max.x, clip->max.y}, true);
}

void ImGuiPainter::Fan(std::span<const Vector2> points, std::span<const Vector2> uvs, const Color& color,
                       const Texture* texture) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return;
    const bool textured = texture && texture->id() != 0;
    // Plain colour (and textures not uploaded, as in a CPU-only run) sample the font atlas's white pixel.
    UseTexture(textured ? reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture->id()))
                        : fontTexture_);
    const ImU32 col = Pack(color);
    // The reserved counts must match exactly what is written below: a quad takes 6 indices and 4
    // vertices.
    list_.PrimReserve((n - 2) * 3, n);
    // Read before the vertices are written, as each PrimWriteVtx advances this counter.
    const auto base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (int i = 0; i < n; ++i) {
        const ImVec2 uv = textured && i < static_cast<int>(uvs.size()) ? ImVec2(uvs[i].x, uvs[i].y) : white_;
        list_.PrimWriteVtx({points[i].x, points[i].y}, uv, col);
    }
    // Every triangle shares point 0, so the points must form a fan around it; four points give (0,
    // 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < n; ++i) {
        list_.PrimWriteIdx(base);
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
}

void ImGuiPainter::Text(Vector2 topLeft, float size, bool bold, const Color& color, std::string_view text) {
    if (text.empty() || size <= 0) return;
    ImFont* font = fonts_.Pick(size, bold);
    UseTexture(fontTexture_);
    list_.AddText(font, size, {topLeft.x, topLeft.y}, Pack(color), text.data(), text.data() + text.size());
}

}  // namespace platform
