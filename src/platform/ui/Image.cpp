/*
 * Draws a sprite or a plain colour over a rectangle, whole, cut into nine parts or partly filled.
 * Paint finds the colour, the drawn area and the sprite, then hands over to the routine for the
 * image type. Sprites come from an object set in code or from the shared atlas by name, and the
 * atlas result is cached until the name changes.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>

#include "platform/ui/FillGeometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiPainter.h"

namespace platform {

// The atlas cache isn't copied; the copy fills its own on the first GetSprite. A sprite set in
// code is shared with the copy.
Image::Image(const Image& other)
    : Graphic(other),
      sprite(other.sprite),
      type(other.type),
      fillMethod(other.fillMethod),
      fillOrigin(other.fillOrigin),
      fillAmount(other.fillAmount),
      fillClockwise(other.fillClockwise),
      preserveAspect(other.preserveAspect),
      pixelsPerUnitMultiplier(other.pixelsPerUnitMultiplier),
      override_(other.override_) {}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("imageType", type);  // "type" names the component class in templates
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillAmount", fillAmount);
    v("fillClockwise", fillClockwise);
    v("preserveAspect", preserveAspect);
    v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

std::shared_ptr<const Sprite> Image::GetSprite() const {
    if (override_) return override_;
    // Comparing names lets a direct write to `sprite` take effect on the next call. A lookup that
    // found nothing is cached too, and isn't repeated until the name changes.
    if (sprite != resolvedName_) {
        resolvedName_ = sprite;
        resolved_ = sprite.empty() ? nullptr : SpriteAtlas::Shared().Get(sprite);
    }
    return resolved_;
}

// Passing null drops the override but keeps the name, so the image goes back to the atlas sprite
// of that name.
void Image::SetSprite(std::shared_ptr<const Sprite> s) {
    override_ = std::move(s);
    if (override_) sprite = override_->name;
}

void Image::SetNativeSize() {
    auto s = GetSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s->size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s->size.y);
}

UiRect Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    UiRect r = rt->rect();
    auto s = GetSprite();
    // Sliced images keep the full rectangle, since their middle parts are meant to stretch. The
    // size tests also protect the division below.
    if (!preserveAspect || !s || s->size.x <= 0 || s->size.y <= 0 || type == Type::Sliced) return r;
    const float aspect = s->size.x / s->size.y;
    Vector2 size = r.size();
    // A 100x50 sprite has aspect 2; in a 300x100 rectangle the ratio 3 is larger, so the width
    // shrinks to 200. The small floor avoids dividing by a zero height.
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    const Vector2 c = r.center();
    return {c - size * 0.5f, c + size * 0.5f};
}

void Image::Paint(UiPainter& painter, const UiElement& element) {
    const Color c = DrawColor(element);
    if (c.a <= 0) return;
    const UiRect r = DrawRect();
    auto s = GetSprite();
    const Texture* tex = s ? s->texture.get() : nullptr;
    const Vector2 uvMin = s ? s->uvMin : Vector2(0, 0), uvMax = s ? s->uvMax : Vector2(1, 1);
    // A sliced image without a sprite has no borders to cut by and ends up as a plain quad in the
    // last branch.
    if (type == Type::Sliced && s)
        PaintSliced(painter, r, *s, c);
    else if (type == Type::Filled)
        PaintFilled(painter, r, uvMin, uvMax, c, tex);
    else
        PaintQuad(painter, r, uvMin, uvMax, c, tex);
}

void Image::PaintSliced(UiPainter& painter, const UiRect& r, const Sprite& s, const Color& c) const {
    // Borders in canvas units, shrunk together when the rectangle is smaller than both borders.
    const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    Vector4 b = s.border / ppu;  // left, bottom, right, top
    const Vector2 size = r.size();
    // With left and right borders of 10 in a width of 10, fx is 0.5 and each border becomes 5, so
    // the inner edges meet instead of crossing.
    const float fx = (b.x + b.z) > size.x ? size.x / (b.x + b.z) : 1,
                fy = (b.y + b.w) > size.y ? size.y / (b.y + b.w) : 1;
    b.x *= fx, b.z *= fx, b.y *= fy, b.w *= fy;
    const std::array<float, 4> xs = {r.min.x, r.min.x + b.x, r.max.x - b.z, r.max.x};
    const std::array<float, 4> ys = {r.min.y, r.min.y + b.y, r.max.y - b.w, r.max.y};
    const Vector2 uvSize = s.uvMax - s.uvMin;
    // Texture cuts use the unscaled border as a share of the sprite's size. Shrinking the border
    // on screen therefore squeezes its picture rather than cropping it.
    const std::array<float, 4> us = {s.uvMin.x, s.uvMin.x + uvSize.x * s.border.x / s.size.x,
                                     s.uvMax.x - uvSize.x * s.border.z / s.size.x, s.uvMax.x};
    // v runs down: the bottom row of the rectangle is the bottom of the sprite.
    const std::array<float, 4> vs = {s.uvMax.y, s.uvMax.y - uvSize.y * s.border.y / s.size.y,
                                     s.uvMin.y + uvSize.y * s.border.w / s.size.y, s.uvMin.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Parts without area are skipped, such as the side columns of a sprite with only top
            // and bottom borders.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            PaintQuad(painter, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}, {us[col], vs[row + 1]},
                      {us[col + 1], vs[row]}, c, s.texture.get());
        }
}

void Image::PaintFilled(UiPainter& painter, const UiRect& r, Vector2 uvMin, Vector2 uvMax, const Color& c,
                        const Texture* tex) const {
    const RectTransform* rt = rectTransform();
    const auto toLocal = [&](Vector2 unit) { return r.min + unit * r.size(); };
    const auto toUv = [&](Vector2 unit) {
        // Unit y runs up and v runs down, so unit y 0 maps to uvMax.y.
        return Vector2(uvMin.x + unit.x * (uvMax.x - uvMin.x), uvMax.y - unit.y * (uvMax.y - uvMin.y));
    };
    if (fillMethod == FillMethod::Radial360) {
        const auto poly = FillGeometry::Radial360(fillOrigin, fillClockwise, fillAmount);
        if (poly.size() < 3) return;
        std::vector<Vector2> points, uvs;
        // Each point gets its texture position from the same unit point, so the picture stays in
        // place and is uncovered rather than stretched as the amount grows.
        for (const Vector2& p : poly) {
            points.push_back(rt->PaintToScreen(toLocal(p)));
            uvs.push_back(toUv(p));
        }
        painter.Fan(points, uvs, c, tex);
        return;
    }
    const UiRect unit = FillGeometry::Linear(fillMethod == FillMethod::Horizontal, fillOrigin, fillAmount);
    if (unit.width() <= 0 || unit.height() <= 0) return;
    // lo is the lower left corner and so has the larger v; the y values are swapped below to give
    // PaintQuad its min and max. A horizontal fill of 0.25 over the full texture passes (0, 0) and
    // (0.25, 1).
    const Vector2 lo = toUv(unit.min), hi = toUv(unit.max);
    PaintQuad(painter, {toLocal(unit.min), toLocal(unit.max)}, {lo.x, hi.y}, {hi.x, lo.y}, c, tex);
}

}  // namespace platform
