#pragma once

#include "engine/Backend.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// How wide text is, so UI texts can be measured and laid out the same way
// by the layout code and by the backend that draws them. Headless (and
// until a backend with a font sets its own) every code point is 0.55 em
// wide, 1 em for wide scripts (CJK, kana, hangul, full-width forms); a
// line is 1.2 em high.
class TextMetrics {
public:
    using Measurer = std::function<float(const std::string& text, int fontSize, bool bold, bool italic)>;
    static void SetMeasurer(Measurer measurer); // none: the headless one
    static float Width(const std::string& text, int fontSize, bool bold = false, bool italic = false);
    static float LineHeight(int fontSize) { return static_cast<float>(fontSize) * 1.2f; }
    static float HeadlessWidth(const std::string& text, int fontSize);

    // One laid-out line: its runs, width and height.
    struct Line {
        std::vector<TextRun> runs;
        float width = 0.0f;
        float height = 0.0f;
    };
    // Breaks runs into lines at new lines and, when wrapping, before the
    // word (or, for a word longer than the width, the character) that would
    // pass `width`. CJK characters break anywhere.
    static std::vector<Line> Layout(const std::vector<TextRun>& runs, float width, bool wrap, float lineSpacing = 1.0f);
};

} // namespace Engine
