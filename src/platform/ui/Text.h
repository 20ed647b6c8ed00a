#pragma once
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// A label: DejaVu Sans at fontSize canvas units (bold with fontStyle Bold), aligned in its rectangle,
// wrapped at words or left to overflow, with rich-text tags when supportRichText is on.
// bestFit picks the largest size between resizeTextMinSize and resizeTextMaxSize that fits.
class Text final : public Graphic {
    ZINTRA_COMPONENT(Text)
public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text() { raycastTarget = false; }
    Text(const Text& other);
    void Fields(FieldVisitor& v) override;
    void Paint(UiPainter& painter, const UiElement& element) override;

    // The layout for the current text and rectangle (cached until either changes).
    const TextLayout::Result& Layout() const;
    // The size the text is drawn at (differs from fontSize with bestFit).
    float drawnSize() const;
    // Width and height the text wants, unwrapped (for sizing to content).
    Vector2 PreferredSize() const;
    // Caret position of a byte offset of plain text (local units, the line's top) and its line height.
    Vector2 CaretPosition(std::size_t offset, float* lineHeight = nullptr) const;
    // The byte offset nearest to a local point (plain text).
    std::size_t OffsetAt(Vector2 local) const;

private:
    TextLayout::Result Build(float size) const;
    struct Key {
        std::string text;
        int fontSize, minSize, maxSize;
        FontStyle style;
        TextAnchor alignment;
        HorizontalWrapMode h;
        VerticalWrapMode v;
        float lineSpacing;
        bool rich, bestFit;
        Vector2 box;
        Color color;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(Vector2 box) const;
    bool Unchanged(Vector2 box) const;

    mutable Key key_{};
    mutable bool cached_ = false;
    mutable TextLayout::Result layout_;
    mutable float drawnSize_ = 14;
};

}  // namespace platform

ZINTRA_ENUM(platform::Text::FontStyle, {"Normal", 0}, {"Bold", 1});
ZINTRA_ENUM(platform::Text::HorizontalWrapMode, {"Wrap", 0}, {"Overflow", 1});
ZINTRA_ENUM(platform::Text::VerticalWrapMode, {"Truncate", 0}, {"Overflow", 1});
ZINTRA_ENUM(platform::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
            {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8});
