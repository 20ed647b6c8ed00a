#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RichText.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places styled runs in a box: word wrapping (or not), explicit line breaks, line spacing and the
// nine alignments. Positions are from the box's upper-left corner with y down.
class TextLayout {
public:
    struct Settings {
        Vector2 box{100, 30};
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        bool truncate = false;  // drop lines that do not fit the box's height
        float lineSpacing = 1;
    };
    struct Placed {
        std::string text;
        Vector2 position;  // upper-left corner of the run's line box
        float width = 0;
        float size = 14;
        bool bold = false;
        Color color;
        std::size_t offset = 0;  // where the run starts in the concatenated run texts
        int line = 0;
    };
    struct Result {
        std::vector<Placed> runs;
        std::vector<float> lineTops, lineHeights;
        Vector2 extent{0, 0};  // the widest line and the height of all lines
    };

    static Result Build(const std::vector<TextRun>& runs, const Settings& settings);
};

}  // namespace platform
