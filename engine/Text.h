#pragma once

#include "engine/Graphic.h"

#include <string>

namespace Engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UI text: rich-text tags (<b>, <i>, <color=...>, <size=n>), alignment,
// wrapping at its width (or overflowing it), measured through TextMetrics
// so layouts and screens can tell how long a text is.
class Text : public Graphic {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class Overflow { Wrap = 0, Overflow = 1 };

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    int FontSize = 14;
    FontStyle Style = FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool SupportRichText = true;
    Overflow HorizontalOverflow = Overflow::Wrap;
    float LineSpacing = 1.0f;

    // Widest line without wrapping, and the height of the lines wrapped at
    // the current width, in canvas units.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool Describe(UiDraw& item) const override;

    std::vector<TextRun> Runs() const;

private:
    std::string text_;
};

} // namespace Engine
