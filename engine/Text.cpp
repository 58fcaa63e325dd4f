/*
 * Turns the string and the style fields into styled runs, from which both measuring and drawing
 * start, so tags affect the two alike. The runs are parsed anew on each call, so changed fields
 * need no refresh.
 */
#include "engine/Text.h"

#include "engine/RectTransform.h"
#include "engine/RichText.h"
#include "engine/TextMetrics.h"

#include <algorithm>

namespace Engine {

std::vector<TextRun> Text::Runs() const
{
    TextRun style;
    style.color = GetColor();
    style.fontSize = FontSize;
    style.bold = Style == FontStyle::Bold || Style == FontStyle::BoldAndItalic;
    style.italic = Style == FontStyle::Italic || Style == FontStyle::BoldAndItalic;
    return RichText::Parse(text_, style, SupportRichText);
}

float Text::PreferredWidth() const
{
    float widest = 0.0f;
    // Without wrapping only new lines end a line, so the current rectangle has no influence.
    for (const auto& line : TextMetrics::Layout(Runs(), 0.0f, false, LineSpacing))
        widest = std::max(widest, line.width);
    return widest;
}

float Text::PreferredHeight() const
{
    const RectTransform* rect = rectTransform();
    float width = rect != nullptr ? rect->Size().x : 0.0f;
    float height = 0.0f;
    for (const auto& line : TextMetrics::Layout(Runs(), width, HorizontalOverflow == Overflow::Wrap, LineSpacing))
        height += line.height;
    return height;
}

bool Text::Describe(UiDraw& item) const
{
    if (text_.empty())
        return false;
    item.kind = UiDraw::Kind::Text;
    item.runs = Runs();
    int a = static_cast<int>(Alignment);
    // The anchors count row by row in threes: MiddleRight is 5, so 5 % 3 = 2 is the column and 5 /
    // 3 = 1 the row.
    item.align = static_cast<UiDraw::Align>(a % 3);
    item.valign = static_cast<UiDraw::VAlign>(a / 3);
    item.wrap = HorizontalOverflow == Overflow::Wrap;
    item.lineSpacing = LineSpacing;
    return true;
}

} // namespace Engine
