#pragma once
// Writes widget drawing into a Dear ImGui draw list. Internal to the UI module (includes ImGui).
#include <imgui.h>

#include "platform/ui/UiPainter.h"

namespace platform {

class UiFonts;

class ImGuiPainter final : public UiPainter {
public:
    ImGuiPainter(ImDrawList& list, const UiFonts& fonts, ImTextureID fontTexture);
    ~ImGuiPainter() override;

    void SetClip(const UiRect* screenClip) override;
    void Fan(std::span<const Vector2> points, std::span<const Vector2> uvs, const Color& color,
             const Texture* texture) override;
    void Text(Vector2 topLeft, float size, bool bold, const Color& color, std::string_view text) override;

private:
    void UseTexture(ImTextureID id);

    ImDrawList& list_;
    const UiFonts& fonts_;
    ImTextureID fontTexture_;
    ImVec2 white_;
    ImTextureID current_ = nullptr;
    bool texturePushed_ = false, clipPushed_ = false;
    UiRect clip_;
};

}  // namespace platform
