#pragma once
#include <memory>
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

// A sprite (by its atlas name) or a plain colour over the rectangle: stretched (Simple), nine-sliced
// by the sprite's border (Sliced), or partly shown (Filled: health and reload bars, radial timers).
// fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
// 2 top, 3 left. In templates the image type is written "imageType" ("type" names the component).
class Image : public Graphic {
    ZINTRA_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;  // sliced borders: sprite pixels per canvas unit

    Image() = default;
    Image(const Image& other);
    void Fields(FieldVisitor& v) override;
    void Paint(UiPainter& painter, const UiElement& element) override;

    // The sprite drawn: the one set in code, else the atlas sprite named by `sprite`.
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> s);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // The drawn area in local units (preserveAspect shrinks it to the sprite's proportions).
    UiRect DrawRect() const;

private:
    void PaintSliced(UiPainter& painter, const UiRect& r, const Sprite& s, const Color& c) const;
    void PaintFilled(UiPainter& painter, const UiRect& r, Vector2 uvMin, Vector2 uvMax, const Color& c,
                     const Texture* tex) const;

    std::shared_ptr<const Sprite> override_;
    mutable std::shared_ptr<const Sprite> resolved_;
    mutable std::string resolvedName_;
};

}  // namespace platform

ZINTRA_ENUM(platform::Image::Type, {"Simple", 0}, {"Sliced", 1}, {"Filled", 2});
ZINTRA_ENUM(platform::Image::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2});
