#pragma once

#include "engine/Backend.h"

#include <string>
#include <vector>

namespace Engine {

// The rich-text tags of UI texts: <b>, <i>, <color=...> (a name such as
// red, or #rrggbb / #rrggbbaa, quoted or not) and <size=n>, each closed by
// its </tag>. A tag that is not one of them, or is malformed, stays text.
// Texts with rich text off are one run.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, const TextRun& style, bool rich = true);
    // The text without its tags.
    static std::string Strip(const std::string& text);
    // "#rrggbb", "#rrggbbaa" or a colour name; false when it is none of them.
    static bool ParseColor(const std::string& value, Color& out);
};

} // namespace Engine
